// The DSP plug-in host: starting the plug-in named in the settings with every refusal and its
// messages, the order of the plug-in's calls, the wrappers with missing and throwing parts,
// the plug-in's rule on what a playing channel returns, and switching it off and on (and
// reloading it) while a file plays on the null device in real time.
#include "core/settings_records.h"
#include "engine/bass_engine_state.h"
#include "engine/dsp_plugin_bridge.h"
#include "platform/bass/null_device_clock.h"
#include "plugins/dsp_plugin_activation.h"
#include "plugins/plugins_hooks.h"
#include "tests/engine/bass_engine_fixture.h"
#include "tests/platform/bass/audio_fixtures.h"
#include "tests/plugins/plugin_test_support.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

using namespace morvex;
using namespace morvex::test;

namespace {

using Record = tMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure;

const QString DSPError = "Error: DSP Plugin Error. \rSelect new plugin :";

// Settings and the DSP page's state as a first show finds them; the active plug-in goes at
// the end.
class DSPPluginHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        Options_VXDSPCurrentPluginName.Value = "None";
        Options_LastVXDSPState.Value = false;
        MORVEX_AUDIOVIDEO_API_DSPPluginEnabled = false;
        PluginsHooks.ShowDSPPluginPreferencesPage = [this] { ++pagesShown; };
        ASSERT_TRUE(InstallPluginFile(TestPluginPath("libvxdsp_test.so"), DSPPluginFolder() + "libvxdsp_test.so"));
    }
    void TearDown() override
    {
        ShutdownDSPPlugin();
        PluginsHooks.ShowDSPPluginPreferencesPage = {};
    }

    QStringList Log() const { return LogLines(DSPPluginFolder() + "dsp_calls.log"); }
    QString InitLine() const { return "Init " + DSPPluginFolder() + " with handle"; }

    TempProgramFolder program;
    UiRecorder ui;
    int pagesShown = 0;
};

TEST_F(DSPPluginHost, NoneStartsNothingAndSaysNothing)
{
    for (const char* none : {"None", "nONE"}) {
        Options_VXDSPCurrentPluginName.Value = none;
        Options_LastVXDSPState.Value = true;
        DSPPluginInfo.PluginName = "stale";
        ShutdownDSPPlugin(); // as the first show does
        StartDSPPluginAtStartup();
        EXPECT_EQ(DSPPluginTable.Count, 0);
        EXPECT_TRUE(ui->messages.empty());
        EXPECT_EQ(pagesShown, 0);
        EXPECT_FALSE(Options_LastVXDSPState.Value);
        EXPECT_EQ(DSPPluginInfo.PluginName, "Info NOT available");
        EXPECT_EQ(DSPPluginInfo.PluginVersion, "0");
    }
}

TEST_F(DSPPluginHost, RefusedPluginsGiveTheMessagesAndThePreferencesPage)
{
    QTemporaryDir outside;
    InstallRefusedPlugins(DSPPluginFolder(), "libvxdsp_", TestPluginPath("libvxdsp_test.so"), outside.path());
    ASSERT_TRUE(InstallPluginFile(TestPluginPath("libvxdsp_test.so"), program.File("libvxdsp_up.so")));
    ASSERT_TRUE(InstallPluginFile(TestPluginPath("libvxdsp_test.so"), DSPPluginFolder() + "vxdsp_test.so"));

    struct Case {
        QString name;
        bool loadTried; // the name passes the prefix check, so the host reports the load
    };
    for (const Case& c :
         {Case{"vxdsp_test.so", false}, Case{"sub/test.so", false}, Case{"libvxdsp_nointerface.so", true},
          Case{"libvxdsp_writable.so", true}, Case{"libvxdsp_link.so", true}, Case{"libvxdsp_cut.so", true},
          Case{"../libvxdsp_up.so", true}, Case{"libvxdsp_missing.so", true}}) {
        ui->messages.clear();
        pagesShown = 0;
        Options_VXDSPCurrentPluginName.Value = c.name;
        StartDSPPluginAtStartup();
        QStringList expected{DSPError};
        if (c.loadTried)
            expected.prepend("Error Loading dsp plugin: " + DSPPluginFolder() + c.name);
        EXPECT_EQ(ui->MessageTexts(), expected) << c.name.toStdString();
        EXPECT_EQ(pagesShown, 1) << c.name.toStdString();
        EXPECT_EQ(DSPPluginTable.Count, 0);
        EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_DSPPluginEnabled);
        EXPECT_FALSE(Options_LastVXDSPState.Value);
        EXPECT_EQ(Options_VXDSPCurrentPluginName.Value, c.name); // the setting keeps its value
    }
    EXPECT_TRUE(Log().isEmpty()); // none of the good copies was ever initialised
}

TEST_F(DSPPluginHost, AFailedInitClosesThePluginWithoutStartingIt)
{
    ASSERT_TRUE(InstallPluginFile(TestPluginPath("libvxdsp_testfail.so"), DSPPluginFolder() + "libvxdsp_testfail.so"));
    Options_VXDSPCurrentPluginName.Value = "libvxdsp_testfail.so";
    StartDSPPluginAtStartup();
    EXPECT_EQ(ui->MessageTexts(),
              QStringList({"Error Loading dsp plugin: " + DSPPluginFolder() + "libvxdsp_testfail.so", DSPError}));
    EXPECT_EQ(DSPPluginTable.Count, 0);
    EXPECT_EQ(Log(), QStringList({InitLine()}));
}

TEST_F(DSPPluginHost, StartsConfiguresAndShutsDownInOrder)
{
    Options_VXDSPCurrentPluginName.Value = "libvxdsp_test.so";
    StartDSPPluginAtStartup();
    EXPECT_TRUE(ui->messages.empty());
    ASSERT_EQ(DSPPluginTable.Count, 1);
    EXPECT_TRUE(DSPPluginTable.Entry(0)->Loaded);
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_DSPPluginEnabled);
    EXPECT_TRUE(Options_LastVXDSPState.Value);
    EXPECT_TRUE(DSPPluginBridgeHasPlugin());
    ShowDSPPluginInfo();
    EXPECT_EQ(DSPPluginInfo.PluginName, "Test DSP: negate and halve");
    EXPECT_EQ(DSPPluginInfo.PluginVersion, "12");
    ConfigureDSPPlugin(DSPPluginTable.Entry(0));

    // A second start replaces the plug-in: the first one is stopped and quits first.
    StartDSPPluginAtStartup();
    ASSERT_EQ(DSPPluginTable.Count, 1);
    ShutdownDSPPlugin();
    EXPECT_EQ(DSPPluginTable.Count, 0);
    EXPECT_FALSE(DSPPluginBridgeHasPlugin());
    EXPECT_FALSE(Options_LastVXDSPState.Value);
    EXPECT_EQ(DSPPluginInfo.PluginName, "Info NOT available");
    EXPECT_EQ(Log(),
              QStringList({InitLine(), "Start", "Configure", "Stop", "Quit", InitLine(), "Start", "Stop", "Quit"}));
    EXPECT_TRUE(ui->messages.empty());
}

// What the fake plug-in of the wrapper test was asked.
QStringList g_calls;

TEST(DSPPluginWrappers, SkipMissingPartsAndSwallowThrows)
{
    Tvxdsp_plugin_structure complete{};
    complete.Init = [](const char* folder) {
        g_calls << "init " + QString::fromUtf8(folder);
        return 0;
    };
    complete.Process = [](void* buffer, uint32_t length, uint32_t rate, uint32_t channels, uint32_t bytes) {
        static_cast<float*>(buffer)[0] = float(length + rate + channels + bytes);
    };
    complete.ChannelAttached = [](uint32_t channel) { g_calls << QString("attached %1").arg(channel); };
    complete.Quit = [] { g_calls << "quit"; };
    Tvxdsp_plugin_structure throwing{};
    throwing.Init = [](const char*) -> int32_t { throw std::runtime_error("init"); };
    throwing.Configure = [] { throw 1; };
    throwing.Process = [](void*, uint32_t, uint32_t, uint32_t, uint32_t) { throw std::bad_alloc(); };
    throwing.ChannelAttached = [](uint32_t) { throw 2; };
    throwing.ChannelDetached = [](uint32_t) { throw 3; };
    throwing.Quit = [] { throw 4; };
    throwing.Stop = [] { throw 5; };
    throwing.Start = [] { throw 6; };
    Tvxdsp_plugin_structure empty{};

    g_calls.clear();
    float sample = 1;
    // Nothing is called without a record, a structure, a slot, or (past Init) Loaded.
    for (auto [plugin, loaded] :
         {std::pair{&complete, false}, std::pair{static_cast<Tvxdsp_plugin_structure*>(nullptr), true},
          std::pair{&empty, true}, std::pair{&throwing, true}}) {
        Record record;
        record.Plugin = plugin;
        record.Loaded = loaded;
        ConfigureDSPPlugin(&record);
        ProcessDSPPlugin(&record, &sample, 4, 44100, 1, 4);
        AttachDSPPluginChannel(&record, 7);
        DetachDSPPluginChannel(&record, 7);
        StopDSPPlugin(&record);
        StartDSPPlugin(&record);
        QuitDSPPlugin(&record);
        EXPECT_EQ(record.Loaded, loaded && plugin != &throwing); // Quit clears it when it is called
    }
    ProcessDSPPlugin(nullptr, &sample, 4, 44100, 1, 4);
    InitDSPPlugin(nullptr, "x");
    EXPECT_EQ(sample, 1.0f);
    EXPECT_TRUE(g_calls.isEmpty());

    Record failing;
    failing.Plugin = &throwing;
    InitDSPPlugin(&failing, "/f/");
    EXPECT_FALSE(failing.Loaded); // a throw counts as a failed Init

    Record record;
    record.Plugin = &complete;
    InitDSPPlugin(&record, "");
    EXPECT_TRUE(record.Loaded);
    InitDSPPlugin(&record, "again"); // only a record not yet Loaded is initialised
    ProcessDSPPlugin(&record, &sample, 4, 44100, 1, 4);
    EXPECT_EQ(sample, 44109.0f);
    AttachDSPPluginChannel(&record, 9);
    QuitDSPPlugin(&record);
    EXPECT_FALSE(record.Loaded);
    QuitDSPPlugin(&record);
    EXPECT_EQ(g_calls, QStringList({"init ", "attached 9", "quit"}));
}

// The plug-in on a channel the engine plays on the null device.
class DSPPluginPlayback : public BassEngineTest {
protected:
    void SetUp() override
    {
        BassEngineTest::SetUp();
        ASSERT_TRUE(InstallPluginFile(TestPluginPath("libvxdsp_test.so"), DSPPluginFolder() + "libvxdsp_test.so"));
        Options_VXDSPCurrentPluginName.Value = "libvxdsp_test.so";
        Options_LastVXDSPState.Value = false;
        MORVEX_AUDIOVIDEO_API_FadeInOutMsecs = 0;
    }
    void TearDown() override
    {
        ShutdownDSPPlugin();
        MORVEX_AUDIOVIDEO_API_Stop();
        MORVEX_AUDIOVIDEO_API_CloseFile();
        BassEngineTest::TearDown();
    }

    // Opens and plays the file as the play routine does, the plug-in switched in.
    void OpenAndPlay(const QString& path)
    {
        MORVEX_AUDIOVIDEO_API_CurrentFileName = path;
        ASSERT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
        MORVEX_AUDIOVIDEO_API_SwitchDSPPlugin();
        MORVEX_AUDIOVIDEO_API_VolumeValue = 100;
        MORVEX_AUDIOVIDEO_API_SetVolume();
        MORVEX_AUDIOVIDEO_API_Play();
    }

    QStringList Log() const { return LogLines(DSPPluginFolder() + "dsp_calls.log"); }
};

TEST_F(DSPPluginPlayback, ThePlayingChannelGivesExactlyThePluginsRule)
{
    ASSERT_TRUE(Load());
    StartDSPPluginAtStartup();
    ASSERT_TRUE(MORVEX_AUDIOVIDEO_API_DSPPluginEnabled);
    const QString path = folder.File("dc.wav");
    WriteWav(path.toStdString(), 44100, 2, 44100,
             [](uint64_t, uint32_t channel) { return (channel ? -8000 : 8000) / 32768.0; });
    OpenAndPlay(path);
    // The WAV writer sits last in the chain: it records what the channel gives after the plug-in.
    MORVEX_AUDIOVIDEO_API_WaveWriterFileName = folder.File("out.wav");
    MORVEX_AUDIOVIDEO_API_OpenWaveWriter(2, 44100, 16);
    MORVEX_AUDIOVIDEO_API_AttachWaveWriter();
    Advance(0.3);
    MORVEX_AUDIOVIDEO_API_DetachWaveWriter();
    MORVEX_AUDIOVIDEO_API_CloseWaveWriter();

    const QByteArray wav = ReadAll(folder.File("out.wav"));
    ASSERT_GT(wav.size(), 44 + 4 * 4410);
    for (qsizetype at = 44; at + 3 < wav.size(); at += 4) {
        ASSERT_EQ(qFromLittleEndian<int16_t>(wav.constData() + at), -4000) << at;
        ASSERT_EQ(qFromLittleEndian<int16_t>(wav.constData() + at + 2), 4000) << at;
    }

    const uint32_t channel = CurrentChannelHandle();
    ShutdownDSPPlugin();
    const QString folderLine = "Init " + DSPPluginFolder() + " with handle";
    EXPECT_EQ(Log(), QStringList({folderLine, "Start", QString("Attached %1").arg(channel),
                                  QString("Detached %1").arg(channel), "Processed 44100 2 4", "Stop", "Quit"}));
}

TEST_F(DSPPluginPlayback, SwitchingAndReloadingWhileAFilePlaysInRealTime)
{
    bass::SetNullDeviceManualClock(false);
    ASSERT_TRUE(Load());
    StartDSPPluginAtStartup();
    const QString path = folder.File("sine.wav");
    WriteWav(path.toStdString(), 44100, 2, 44100 * 3, Sine(440, 44100, 0.3));
    OpenAndPlay(path);
    for (int i = 0; i < 60; ++i) {
        MORVEX_AUDIOVIDEO_API_DSPPluginEnabled = i % 2 == 1;
        MORVEX_AUDIOVIDEO_API_SwitchDSPPlugin();
        if (i % 15 == 14) {
            if (i == 29) {
                // Both flags say "off" while the bridge's DSP still sits on the channel: the
                // unload must still wait until no block is inside the plug-in.
                MORVEX_AUDIOVIDEO_API_DSPPluginEnabled = true;
                MORVEX_AUDIOVIDEO_API_SwitchDSPPlugin();
                MORVEX_AUDIOVIDEO_API_DSPPluginEnabled = false;
                Options_LastVXDSPState.Value = false;
            }
            // Choosing "None" on the preferences page, and a little later the plug-in again.
            ShutdownDSPPlugin();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            StartDSPPluginAtStartup();
            MORVEX_AUDIOVIDEO_API_DSPPluginEnabled = true;
            MORVEX_AUDIOVIDEO_API_SwitchDSPPlugin();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    ShutdownDSPPlugin();
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psPlaying);

    const QStringList lines = Log();
    EXPECT_GE(lines.filter("Attached").size(), 20);
    EXPECT_EQ(lines.filter("Init").size(), 5);
    EXPECT_EQ(lines.filter("Quit").size(), 5);
    EXPECT_FALSE(lines.filter("Processed 44100 2 4").isEmpty());
    EXPECT_TRUE(ui->messages.size() <= 1u); // at most the silent-output notice of Load
}

} // namespace
