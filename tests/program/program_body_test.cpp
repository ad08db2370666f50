// The program's start-up order, its windows, the main window's first show and the shut-down,
// run in the test process against a temporary program folder.
#include "core/byte_strings.h"
#include "core/drag_full_windows.h"
#include "core/ini_file.h"
#include "core/program_globals.h"
#include "core/program_title.h"
#include "core/program_windows.h"
#include "core/qt_ui_service.h"
#include "core/quit_request.h"
#include "core/settings_store.h"
#include "core/startup_trace.h"
#include "core/ui_service.h"
#include "engine/audio_engine_interface.h"
#include "engine/engine_registry.h"
#include "playlist/playlist_find_dialog_form.h"
#include "playlist/playlist_hooks.h"
#include "playlist/playlist_state.h"
#include "program/program_body.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_files.h"
#include "tests/support/peak_memory.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"
#include "tests/support/typing.h"
#include "windows/deck_form.h"
#include "windows/program_folders.h"
#include "windows/splash_screen_form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace morvex;
using morvex::test::ExpectPeakGrowthBelow;
using morvex::test::RecordingUiService;
using morvex::test::TempProgramFolder;
using morvex::test::UiRecorder;
using morvex::test::WriteAll;

namespace {

QStringList WindowNames()
{
    QStringList names;
    for (QWidget* w : ProgramWindows().Windows())
        names << w->objectName();
    return names;
}

const QStringList kOtherWindows = {
    "PreferencesDialogForm",   "EqualizerForm",          "PlaylistEditorForm",   "VisualsScreenForm",
    "MORVEX_DatabaseForm",     "FullScreenControlsForm", "SkinUnitTemplateForm", "SortDialogForm",
    "LibraryDisplayItemsForm", "TAGDialogForm",          "SystemInfoForm",       "EqualizerPresetsForm",
    "RecordDialogForm",        "FreeDBInterfaceForm",    "velmoraplayerapi",     "PlaylistFindDialogForm",
    "FindDialogForm1",         "OpenURLDialogForm",      "RecordingDialogForm"};

// Closes the main window as soon as the event loop runs.
int RunUntilMainWindowCloses()
{
    QTimer::singleShot(0, DeckForm, [] { DeckForm->close(); });
    return RunProgram();
}

void WriteSettings(const TempProgramFolder& folder, const QByteArray& text)
{
    WriteAll(folder.File("morvex4.ini"), text);
}

} // namespace

TEST(ProgramBody, StartsInOrderRunsFirstShowAndQuitsWhenTheMainWindowCloses)
{
    TempProgramFolder folder;
    UiRecorder ui;
    InitialiseProgramModules();
    ClearAudioAPIRegistry(); // whatever engine registered itself: here none is there to load
    SetDragFullWindows(false);
    StartProgram({"/music/a.mp3"});

    EXPECT_EQ(ProgramTitleText, "Velmora Audio Player v4.0     ");
    EXPECT_EQ(ProgramTitle(), ProgramTitleText);
    EXPECT_TRUE(GetDragFullWindows());
    EXPECT_FALSE(SavedDragFullWindows);
    // No settings file: the splash window is made, right after the main window.
    EXPECT_EQ(WindowNames(), QStringList({"DeckForm", "SplashScreenForm"}) + kOtherWindows);
    ASSERT_NE(DeckForm, nullptr);
    EXPECT_FALSE(DeckForm->isVisible());
    EXPECT_TRUE(SplashScreenForm->isVisible());
    EXPECT_EQ(SplashScreenForm->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MainWindowHandle, DeckForm);
    for (const QString& name : ProgramFolderNames())
        EXPECT_TRUE(QDir(folder.File(name)).exists()) << name.toStdString();
    EXPECT_TRUE(DeckFirstShowPending);
    // The settings are at their defaults until the first show reads the file.
    EXPECT_EQ(Options_SkinToBeLoaded.Value, "");
    // The play routine's equalizer switch hands the equalizer's sliders to the engine.
    ASSERT_TRUE(PlaylistHooks.HandEqualizerValuesToEngine);
    SetControlValue(EqualizerForm_EQBand10Image, 90);
    PlaylistHooks.HandEqualizerValuesToEngine();
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_EqualizerSliderValues[11], 90);

    for (const char* name : {"tempunzipped/member.mp3", "tempunzipped/info/a.ogg", "tempunzipped/skins/morvexskin.ini",
                             "tempunzipped/extracted/keep.wav"})
        WriteAll(folder.File(name), "x");

    EXPECT_EQ(RunUntilMainWindowCloses(), 0);
    EXPECT_FALSE(DeckFirstShowPending);
    // The close query empties the temporary folders but leaves the extracted files.
    EXPECT_FALSE(QFile::exists(folder.File("tempunzipped/member.mp3")));
    EXPECT_FALSE(QFile::exists(folder.File("tempunzipped/info/a.ogg")));
    EXPECT_FALSE(QFile::exists(folder.File("tempunzipped/skins/morvexskin.ini")));
    EXPECT_TRUE(QFile::exists(folder.File("tempunzipped/extracted/keep.wav")));
    EXPECT_TRUE(QDir(folder.File("tempunzipped/info")).exists());
    EXPECT_EQ(Options_SkinToBeLoaded.Value, "Default");
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ProgramFolder, folder.Path());
    EXPECT_EQ(SplashScreenForm, nullptr); // closed at the end of the first show
    // The very first start has no default playlist, no library and no list files yet (the library
    // window is shown by default); with no engine to select, the first show says so and the program
    // goes on. The two lists are written at exit.
    EXPECT_EQ(ui->MessageTexts(),
              QStringList({"Loading Playlist Failed...", "Error Loading Audio API", "Loading CDDatabase Failed...",
                           "File with Server List (morvex4freedbservers.ini) is damaged\rPress OK to Load Default "
                           "Server List",
                           "File with Encoders (morvex4encoders.ini) is damaged\rPress OK to Load Default Encoders "
                           "List"}));
    EXPECT_TRUE(QFile::exists(folder.File("morvex4freedbservers.ini")));
    EXPECT_TRUE(QFile::exists(folder.File("morvex4encoders.ini")));
    EXPECT_EQ(ui->messages.at(1).caption, "Audio API Message");
    // The close query saved the (empty) playlist as the default playlist, and the library.
    EXPECT_TRUE(QFile::exists(folder.File("morvex4.VXL")));
    EXPECT_TRUE(QFile::exists(folder.File("morvex4.SDB")));

    FinishProgram();
    EXPECT_FALSE(GetDragFullWindows());
    EXPECT_EQ(DeckForm, nullptr);
    EXPECT_TRUE(ProgramWindows().Windows().empty());
}

TEST(ProgramBody, SplashWindowOnlyWhenTheSettingsAskForIt)
{
    TempProgramFolder folder;
    UiRecorder ui;
    WriteSettings(folder, "[Settings]\nOptions_ShowSplashScreen=0\n");
    InitialiseProgramModules();
    StartProgram({});
    EXPECT_EQ(SplashScreenForm, nullptr);
    EXPECT_EQ(WindowNames(), QStringList{"DeckForm"} + kOtherWindows);
    FinishProgram();
}

namespace {
bool g_loadResult = true;
int g_loads = 0, g_frees = 0;
bool FakeLoad()
{
    ++g_loads;
    MORVEX_AUDIOVIDEO_API_FreeAudioAPI = [] { ++g_frees; };
    return g_loadResult;
}
// The files an earlier run left: an empty default playlist and library and the two lists, all
// loading without a box.
void WriteEarlierRunFiles(const TempProgramFolder& folder)
{
    WriteAll(folder.File("morvex4.VXL"), "");
    WriteAll(folder.File("morvex4.SDB"), "");
    WriteAll(folder.File("morvex4encoders.ini"),
             "EncName=WAV Writer;EncCmdLine=%outputfile%;"
             "EncOutputFileExt=.wav;EncInputBits=16;\n");
    WriteAll(folder.File("morvex4freedbservers.ini"), "gnudb.gnudb.org http 80 /~cddb/cddb.cgi N0 W0 Any\n");
}
} // namespace

TEST(ProgramBody, FirstShowLoadsTheRegisteredEngineWithTheSettingsAndTheCloseQueryFreesIt)
{
    for (bool loadResult : {true, false}) {
        TempProgramFolder folder;
        UiRecorder ui;
        WriteSettings(folder,
                      "[Settings]\nOptions_DSPSamplingRate=22050\nOptions_BufferLength=1200\n"
                      "Options_MODPanSeperationLevel=80\nOptions_CDPlaybackMethod=1\n");
        WriteEarlierRunFiles(folder);
        InitialiseProgramModules();
        MORVEX_AUDIOVIDEO_API_AudioAPIRegistry[1] = {&FakeLoad, "d", "n", "v", "libbass.so"};
        g_loadResult = loadResult;
        g_loads = g_frees = 0;
        StartProgram({});
        RestoreDefaultsAtExit = true;
        EXPECT_EQ(RunUntilMainWindowCloses(), 0);
        RestoreDefaultsAtExit = false;

        EXPECT_EQ(g_loads, 1);
        EXPECT_EQ(g_frees, 1);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_DSPOutputInfo.Frequency, 22050u);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_BufferLength, 1200);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MODPanSeparation, 80);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_CDPlaybackMethod, 1);
        // Restoring the defaults leaves no settings file behind.
        EXPECT_FALSE(QFile::exists(folder.File("morvex4.ini")));
        if (loadResult) {
            EXPECT_TRUE(ui->messages.empty());
        } else {
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_EQ(ui->messages[0].text,
                      "Error : BASS Version Conflict (bass.dll)." + QString(39, ' ') + "\r        "
                      "There is NO guarantee that Velmora Audio Player will work normally with \r        "
                      "this version of BASS. It is suggested to use the DEFAULT bass.dll which \r        "
                      "is included in the Velmora Audio Player package." + QString(24, ' '));
        }
        FinishProgram();
    }
}

namespace {
// A user closing the main window through the window manager while the first start's box waits.
class ClosingDuringBoxUi : public RecordingUiService {
public:
    MessageButton Message(const MessageRequest& request) override
    {
        const MessageButton answer = RecordingUiService::Message(request);
        if (request.text == "Loading Playlist Failed..." && DeckForm) {
            freesInBox = g_frees;
            DeckForm->close();
        }
        return answer;
    }
    int freesInBox = -1;
};
} // namespace

TEST(ProgramBody, MainWindowClosedWhileAStartUpBoxWaitsEndsTheProgramAfterTheStartUp)
{
    TempProgramFolder folder;
    auto service = std::make_unique<ClosingDuringBoxUi>();
    ClosingDuringBoxUi& ui = *service;
    ScopedUiService scoped(std::move(service));
    InitialiseProgramModules();
    MORVEX_AUDIOVIDEO_API_AudioAPIRegistry[1] = {&FakeLoad, "d", "n", "v", "libbass.so"};
    g_loadResult = true;
    g_loads = g_frees = 0;

    BeginProgramStartUp();
    StartProgram({}); // no default playlist yet: the box, and the close, come here
    ASSERT_EQ(ui.freesInBox, 0);
    ASSERT_NE(DeckForm, nullptr);
    EXPECT_FALSE(QFile::exists(folder.File("morvex4.ini"))); // no close query inside the box

    QTimer stuck; // a program left running after its close would hang the test
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(20000);
    EXPECT_EQ(RunProgram(), 0);
    stuck.stop();
    EXPECT_FALSE(DeckFirstShowPending); // the start-up ran to its end
    EXPECT_EQ(g_loads, 1);
    EXPECT_EQ(g_frees, 1); // then the close query, once
    EXPECT_TRUE(QFile::exists(folder.File("morvex4.ini")));
    EXPECT_TRUE(QFile::exists(folder.File("morvex4.VXL")));
    EXPECT_EQ(ui.MessageTexts().first(), "Loading Playlist Failed...");
    FinishProgram();
    BeginStartUp(); // the next program starts afresh
    EndStartUp();
}

TEST(ProgramBody, StartUpTraceListsTheStepsInOrderOnlyWhenAskedFor)
{
    const QByteArray previous = qgetenv("MORVEX_STARTUP_TRACE");
    for (bool traced : {false, true}) {
        TempProgramFolder folder;
        UiRecorder ui;
        WriteAll(folder.File("morvex4.VXL"), "");
        WriteAll(folder.File("morvex4.SDB"), "");
        traced ? qputenv("MORVEX_STARTUP_TRACE", "1") : qunsetenv("MORVEX_STARTUP_TRACE");
        ReadStartupTraceSetting();
        QStringList steps;
        SetStartupTraceSink([&steps](const QByteArray& line) {
            // "startup-trace <ms> ms (cpu <ms> ms) <step>"
            steps << QString::fromUtf8(line.mid(line.indexOf(") ") + 2).trimmed());
        });
        InitialiseProgramModules();
        StartProgram({"/music/a.mp3"});
        EXPECT_EQ(RunUntilMainWindowCloses(), 0);
        FinishProgram();
        SetStartupTraceSink({});

        if (!traced) {
            EXPECT_TRUE(steps.isEmpty()) << steps.join(", ").toStdString();
            continue;
        }
        // The splash comes before the other windows; the first show (settings, engine, skin,
        // lists and plug-ins) runs inside the main window's show.
        const QStringList expected = {"settings defaults",
                                      "main window created",
                                      "splash shown",
                                      "other windows created",
                                      "working folders",
                                      "default playlist loaded",
                                      "plug-in scan",
                                      "command-line files",
                                      "settings read",
                                      "engine started",
                                      "skin loaded",
                                      "playlist repainted",
                                      "freedb servers and encoders loaded",
                                      "DSP and general plug-ins started",
                                      "first show done",
                                      "main window shown"};
        QStringList seen;
        for (const QString& step : steps)
            if (expected.contains(step))
                seen << step;
        EXPECT_EQ(seen, expected);
    }
    previous.isNull() ? qunsetenv("MORVEX_STARTUP_TRACE") : qputenv("MORVEX_STARTUP_TRACE", previous);
    ReadStartupTraceSetting();
}

TEST(ProgramBody, ACommandLineFileWhoseNameIsNotUtf8ReachesThePlaylistUnderItsOwnBytes)
{
    TempProgramFolder folder;
    UiRecorder ui;
    WriteAll(folder.File("morvex4.VXL"), "");
    WriteAll(folder.File("morvex4.SDB"), "");
    // "café.wav" named in Latin-1: the bytes of its name are no UTF-8.
    QByteArray name = QFile::encodeName(folder.Path()) + "caf\xe9.wav";
    const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    char program[] = "morvex4";
    char* argv[] = {program, name.data(), nullptr};

    InitialiseProgramModules();
    StartProgram(CommandLineArguments(2, argv));
    ASSERT_EQ(PlayListBox().Count(), 1);
    EXPECT_EQ(LocalFileName(PlayListBox().Text(0)), name);
    EXPECT_EQ(LocalFileSize(PlayListBox().Text(0)), 0);
    FinishProgram();
}

TEST(ProgramBody, EverySaveThatFailsAtCloseShowsItsBoxBeforeTheProgramEnds)
{
    TempProgramFolder folder;
    // Real boxes, each answered as a user would a moment after it shows.
    ScopedUiService ui(std::make_unique<QtUiService>());
    QStringList shown;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown << box->text();
            box->accept();
        }
    });
    answer.start(20);
    WriteEarlierRunFiles(folder);
    InitialiseProgramModules();
    MORVEX_AUDIOVIDEO_API_AudioAPIRegistry[1] = {&FakeLoad, "d", "n", "v", "libbass.so"};
    g_loadResult = true;
    StartProgram({});
    // No file can be replaced at close, as on a full disk: a folder stands where each goes.
    QTimer::singleShot(0, DeckForm, [&] {
        for (const char* name : {"morvex4.VXL", "morvex4.SDB", "morvex4encoders.ini", "morvex4freedbservers.ini"}) {
            QFile::remove(folder.File(name));
            QDir().mkpath(folder.File(name));
        }
        shown.clear();
    });
    EXPECT_EQ(RunUntilMainWindowCloses(), 0);
    FinishProgram();
    for (const char* failure : {"Error While Saving morvex4freedbservers.ini", "Error While Saving morvex4encoders.ini",
                                "Saving Playlist Failed...", "Saving CDDatabase Failed..."})
        EXPECT_TRUE(shown.contains(failure)) << failure << " in " << shown.join(" | ").toStdString();
}

namespace {
// Counts the opens of one file of a folder from now on, as the file system reports them: every
// way of reading the file opens it, whichever file stands under the name at the time.
class FileOpens {
public:
    FileOpens(const QString& folder, const QByteArray& name)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_name(name)
    {
        EXPECT_GE(::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN), 0);
    }
    ~FileOpens()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileOpens(const FileOpens&) = delete;
    FileOpens& operator=(const FileOpens&) = delete;

    // The opens reported so far (the system reports each as it happens).
    int Count()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (const char* p = buffer; p < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->len > 0 && m_name == event->name)
                    ++m_count;
                p += sizeof(inotify_event) + event->len;
            }
        }
        return m_count;
    }

private:
    int m_fd;
    QByteArray m_name;
    int m_count = 0;
};
} // namespace

TEST(ProgramBody, OneRunReadsTheSettingsFileOnce)
{
    TempProgramFolder folder;
    UiRecorder ui;
    WriteSettings(folder,
                  "[Settings]\nOptions_ShowSplashScreen=1\nOptions_ShowTimeMode=1\n\n"
                  "[PLSearchHistory]\nH0=beat\n");
    WriteEarlierRunFiles(folder);
    FileOpens reads(folder.Path(), "morvex4.ini");
    InitialiseProgramModules();
    ClearAudioAPIRegistry();
    StartProgram({});
    ASSERT_NE(SplashScreenForm, nullptr);
    // The first show reads the options, loads the skin (which reads them again) and reads the
    // splash switch once more; the search dialog reads its history and writes it between them.
    DeckForm->show();
    EXPECT_EQ(SplashScreenForm, nullptr);
    EXPECT_EQ(Options_ShowTimeMode.Value, 1);
    ShowPlaylistFindDialog();
    EXPECT_EQ(PlaylistFindDialogForm->ComboBoxWithMemory->itemText(0), "beat");
    test::TypeAndPressEnter(*PlaylistFindDialogForm->ComboBoxWithMemory, "nuts");
    PlaylistFindDialogForm->hide();
    QString loaded;
    DeckForm->LoadMORVEXSkin(DefaultSkinName, loaded); // a skin chosen: the options are read again
    DeckForm->close();
    EXPECT_EQ(reads.Count(), 1);
    FinishProgram();

    // The settings and the history, written at different times, are both in the file.
    const IniFile saved(folder.File("morvex4.ini"));
    EXPECT_EQ(saved.ReadString("Settings", "Options_ShowTimeMode", ""), "1");
    EXPECT_EQ(saved.ReadString("PLSearchHistory", "H0", ""), "nuts");
    EXPECT_EQ(saved.ReadString("PLSearchHistory", "H1", ""), "beat");
}

TEST(ProgramBody, StartsOnTheDefaultsWhenTheSettingsFileIsDamaged)
{
    // The two files of a report: gigabytes of zeros after a crash, and a folder value of 100 MB.
    const std::function<void(QFile&)> damages[] = {
        [](QFile& file) {
            file.write("[Settings]\nOptions_ShowTimeMode=1\n");
            ASSERT_TRUE(file.resize(qint64(2) << 30));
        },
        [](QFile& file) {
            file.write("[Settings]\nOptions_ShowTimeMode=1\nOptions_SongsDir=");
            const QByteArray block(1 << 20, 'a');
            for (int i = 0; i < 100; ++i)
                ASSERT_EQ(file.write(block), block.size());
            file.write("\n");
        },
    };
    ExpectPeakGrowthBelow(200, [&] {
        for (const auto& damage : damages) {
            TempProgramFolder folder;
            UiRecorder ui;
            WriteEarlierRunFiles(folder);
            const QString settings = folder.File("morvex4.ini");
            {
                QFile file(settings);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                damage(file);
            }
            const qint64 size = QFileInfo(settings).size();
            InitialiseProgramModules();
            ClearAudioAPIRegistry();
            StartProgram({});
            EXPECT_EQ(RunUntilMainWindowCloses(), 0);
            FinishProgram();
            EXPECT_EQ(Options_ShowTimeMode.Value, 0);
            EXPECT_EQ(ui->MessageTexts(),
                      QStringList({"File with Settings (morvex4.ini) is damaged\rPress OK to Load Default Settings\n"
                                   "The damaged file was kept as "
                                       + settings + ".damaged",
                                   "Error Loading Audio API"}));
            EXPECT_EQ(QFileInfo(settings + ".damaged").size(), size);
            // The close wrote a whole settings file in its place.
            EXPECT_EQ(IniFile(settings).ReadString("Settings", "Options_ShowTimeMode", ""), "0");
        }
    });
}
