// The general plug-in host: loading all of "genplugins" with what it refuses, Init with the
// folder, Configure, Quit from the last to the first; the wrappers with missing and throwing
// parts; and the main window's first show and close query driving both hosts.
#include "core/settings_records.h"
#include "engine/engine_registry.h"
#include "plugins/dsp_plugin_activation.h"
#include "plugins/gen_plugin_host.h"
#include "program/program_body.h"
#include "tests/plugins/plugin_test_support.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "windows/deck_form.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace morvex;
using namespace morvex::test;

namespace {

using Record = tMORVEX_gen_PLUGIN_API_LOADED_DLL_Structure;

// The file name without folder of a table entry.
QString EntryName(int32_t index)
{
    return QFileInfo(GenPluginTable.Entry(index)->FileName).fileName();
}

TEST(GenPluginHost, LoadsAllThatMayLoadInitialisesThemAndQuitsThemLastToFirst)
{
    TempProgramFolder program;
    UiRecorder ui;
    QTemporaryDir outside;
    for (const char* name : {"libvxgen_testa.so", "libvxgen_testb.so"})
        ASSERT_TRUE(InstallPluginFile(TestPluginPath(name), GenPluginFolder() + name));
    const QStringList refused =
        InstallRefusedPlugins(GenPluginFolder(), "libvxgen_", TestPluginPath("libvxgen_testa.so"), outside.path());
    ASSERT_TRUE(InstallPluginFile(TestPluginPath("libvxgen_testb.so"), GenPluginFolder() + "testc.so"));

    LoadAllGenPlugins();
    QStringList messages = ui->MessageTexts();
    messages.sort();
    EXPECT_EQ(messages,
              QStringList({"Error Loading gen plugin: " + refused[3], "Error Loading gen plugin: " + refused[2],
                           "Error Loading gen plugin: " + refused[0], "Error Loading gen plugin: " + refused[1]}));
    ASSERT_EQ(GenPluginTable.Count, 2);
    // The table keeps the folder's order; the log shows each one's Init in that order.
    const QString first = EntryName(0) == "libvxgen_testa.so" ? "a" : "b";
    const QString second = first == "a" ? "b" : "a";
    EXPECT_EQ(EntryName(1), "libvxgen_test" + second + ".so");
    ConfigureGenPlugin(GenPluginTable.Entry(1));

    UnloadAllGenPlugins();
    EXPECT_EQ(GenPluginTable.Count, 0);
    const QString init = " Init " + GenPluginFolder() + " with handle";
    EXPECT_EQ(LogLines(GenPluginFolder() + "gen_calls.log"),
              QStringList({first + init, second + init, second + " Configure", second + " Quit", first + " Quit"}));
}

QStringList g_calls;

TEST(GenPluginWrappers, SkipMissingPartsAndSwallowThrows)
{
    Tvxgen_plugin_structure complete{};
    complete.Init = [](const char* folder) {
        g_calls << "init " + QString::fromUtf8(folder);
        return 3;
    };
    complete.Quit = [] { g_calls << "quit"; };
    Tvxgen_plugin_structure throwing{};
    throwing.Init = [](const char*) -> int32_t { throw std::runtime_error("init"); };
    throwing.Configure = [] { throw 1; };
    throwing.Quit = [] { throw std::bad_alloc(); };
    Tvxgen_plugin_structure empty{};

    g_calls.clear();
    for (auto [plugin, loaded] :
         {std::pair{&complete, false}, std::pair{static_cast<Tvxgen_plugin_structure*>(nullptr), true},
          std::pair{&empty, true}, std::pair{&throwing, true}}) {
        Record record;
        record.Plugin = plugin;
        record.Loaded = loaded;
        EXPECT_EQ(InitGenPlugin(&record, "/g/"), 65535);
        ConfigureGenPlugin(&record);
        QuitGenPlugin(&record);
        EXPECT_EQ(record.Loaded, loaded); // a failed Init leaves the plug-in loaded
    }
    EXPECT_EQ(InitGenPlugin(nullptr, "/g/"), 65535);
    EXPECT_TRUE(g_calls.isEmpty());

    Record record;
    record.Plugin = &complete;
    record.Loaded = true;
    EXPECT_EQ(InitGenPlugin(&record, ""), 3);
    ConfigureGenPlugin(&record); // no Configure slot
    QuitGenPlugin(&record);
    EXPECT_EQ(g_calls, QStringList({"init ", "quit"}));
}

// The main window's first show starts the DSP plug-in named in the settings and loads the
// general plug-ins; its close query shuts them all down again.
TEST(PluginHostsInTheProgram, FirstShowStartsThemAndTheCloseQueryStopsThem)
{
    TempProgramFolder program;
    UiRecorder ui;
    WriteAll(program.File("morvex4.ini"),
             "[Settings]\nOptions_VXDSPCurrentPluginName=libvxdsp_test.so\n"
             "Options_ShowSplashScreen=0\n");
    WriteAll(program.File("morvex4encoders.ini"), ""); // the two lists load without a message
    WriteAll(program.File("morvex4freedbservers.ini"), "");
    ASSERT_TRUE(InstallPluginFile(TestPluginPath("libvxdsp_test.so"), program.File("dspplugins/libvxdsp_test.so")));
    for (const char* name : {"libvxgen_testa.so", "libvxgen_testb.so"})
        ASSERT_TRUE(InstallPluginFile(TestPluginPath(name), program.File(QStringLiteral("genplugins/") + name)));
    InitialiseProgramModules();
    ClearAudioAPIRegistry(); // no engine: the hosts do not need one
    StartProgram({});

    bool runningWell = false;
    QTimer::singleShot(0, DeckForm, [&] {
        runningWell = DSPPluginTable.Count == 1 && GenPluginTable.Count == 2 && Options_LastVXDSPState.Value;
        DeckForm->close();
    });
    EXPECT_EQ(RunProgram(), 0);
    FinishProgram();

    EXPECT_TRUE(runningWell);
    EXPECT_EQ(DSPPluginTable.Count, 0);
    EXPECT_EQ(GenPluginTable.Count, 0);
    EXPECT_EQ(LogLines(program.File("dspplugins/dsp_calls.log")),
              QStringList({"Init " + program.File("dspplugins/") + " with handle", "Start", "Stop", "Quit"}));
    const QStringList gen = LogLines(program.File("genplugins/gen_calls.log"));
    ASSERT_EQ(gen.size(), 4);
    EXPECT_TRUE(gen[0].contains(" Init ") && gen[1].contains(" Init "));
    EXPECT_EQ(gen[2], gen[1].left(1) + " Quit");
    EXPECT_EQ(gen[3], gen[0].left(1) + " Quit");
    // A first start finds no default playlist and no library; this test engine loads no audio
    // library.
    EXPECT_EQ(ui->MessageTexts(),
              QStringList({"Loading Playlist Failed...", "Error Loading Audio API", "Loading CDDatabase Failed..."}));
}

} // namespace
