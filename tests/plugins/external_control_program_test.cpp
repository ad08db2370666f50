// The running program driven through its external-control socket by a client on another
// thread, as another program would drive it: the same program start as a user's, the buttons
// and sliders reached through the messages, dialogs answered by the recording service.
#include "core/byte_strings.h"
#include "core/command_line_options.h"
#include "core/command_line_paths.h"
#include "core/ini_file.h"
#include "engine/audio_engine_interface.h"
#include "playlist/playlist_editor_form.h"
#include "playlist/playlist_state.h"
#include "plugins/control_client.h"
#include "plugins/control_protocol.h"
#include "plugins/control_socket_path.h"
#include "plugins/now_playing_record.h"
#include "plugins/second_start.h"
#include "program/command_line_files.h"
#include "program/program_body.h"
#include "skin/player_display_state.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_slider_values.h"
#include "skin/skin_text_settings.h"
#include "tests/platform/bass/audio_fixtures.h"
#include "tests/playlist/playlist_fixtures.h"
#include "tests/windows/running_program.h"
#include "windows/deck_timer.h"
#include "windows/external_control_dispatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace morvex;

namespace {

// Sends one request from another thread and runs the program's events until it is answered.
std::optional<int32_t> Ask(int32_t message, int32_t lParam = 0)
{
    const QString path = ControlSocketPath();
    auto answer = std::async(std::launch::async, [&] {
        ControlClientConnection client;
        return client.Connect(path.toStdString()) ? client.Request(message, 0, lParam) : std::nullopt;
    });
    while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return answer.get();
}

// Runs the program's events until `done` or 10 s.
template <class Fn>
bool RunUntil(Fn done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

MORVEX_AUDIOVIDEO_API_CurrentAudioPlayerStateOptions State()
{
    return MORVEX_AUDIOVIDEO_API_PlayerState;
}

} // namespace

TEST(ExternalControl, DrivesThePlayerAsItsButtonsAndSlidersDo)
{
    test::RunningProgram program(test::RunningProgram::Real);
    ASSERT_NE(velmoraplayerapi->Server(), nullptr);
    ASSERT_TRUE(velmoraplayerapi->Server()->IsListening());
    const QString music = program.folder.File("music");
    ASSERT_TRUE(QDir().mkpath(music));
    for (const char* name : {"one", "two"})
        test::WriteWav((music + "/" + name + ".wav").toStdString(), 8000, 2, 8000 * 6, test::Sine(440, 8000, 0.3));

    // 6196: the first playlist panel's folder button; the folder dialog is answered here.
    program.ui->folderAnswers.push_back(music);
    EXPECT_EQ(Ask(6196), 0);
    EXPECT_EQ(program.ui->folderDialogs.size(), 1u);
    EXPECT_FALSE(PlaylistEditorForm->PanelForButtons->isVisible());
    ASSERT_EQ(PlayListBox().Count(), 2);

    // 6125 plays the first row, and the time runs.
    EXPECT_EQ(Ask(6125), 0);
    EXPECT_EQ(State(), MORVEX_AUDIOVIDEO_API_psPlaying);
    EXPECT_EQ(CurrentPlaylistIndex, 0);
    const QString started = PlayingTimeText;
    EXPECT_TRUE(RunUntil([&] { return PlayingTimeText != started; })) << started.toStdString();

    EXPECT_EQ(Ask(6126), 0);
    EXPECT_EQ(State(), MORVEX_AUDIOVIDEO_API_psPaused);
    EXPECT_EQ(GetControlText(DeckForm_PlayerStatusWindow), "Paused");

    // 6138 sets the volume slider (its knob moves) and the engine's volume; 6137 reads it back.
    // (The knob stands on whole pixels: its position gives the value back within one.)
    EXPECT_EQ(Ask(6138, 30), 0);
    EXPECT_EQ(GetControlValue(DeckForm_VolumeImage), 30);
    EXPECT_NEAR(GetSliderValueFromPosition(DeckForm_VolumeImage), 30, 1);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_VolumeValue, 30);
    EXPECT_EQ(Ask(6137), 30);

    // 6165 sets band 3 of the equalizer.
    EXPECT_EQ(Ask(6165, 80), 0);
    EXPECT_EQ(GetControlValue(EqualizerForm_EQBand3Image), 80);
    EXPECT_NEAR(GetSliderValueFromPosition(EqualizerForm_EQBand3Image), 80, 1);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_EqualizerSliderValues[4], 80);
    EXPECT_EQ(Ask(6164), 80);

    // A set takes only 0..100: the ends and beyond them.
    for (const auto& [lParam, value] :
         {std::pair{0, 0}, {100, 100}, {150, 100}, {-1, 0}, {INT_MIN, 0}, {INT_MAX, 100}}) {
        SCOPED_TRACE(lParam);
        EXPECT_EQ(Ask(6138, lParam), 0);
        EXPECT_EQ(Ask(6137), value);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_VolumeValue, value);
    }
}

TEST(ExternalControl, DoesNothingOutsideTheTableOrBeforeTheFirstShow)
{
    test::RunningProgram program;
    EXPECT_EQ(Ask(6138, 40), 0);
    const size_t engineCalls = program.fake->calls.size();
    // Over the socket such a number ends the connection unanswered; within the program it is 0.
    for (int32_t number : {0, -1, 6120, 6221, INT_MIN, INT_MAX}) {
        EXPECT_EQ(Ask(number, 77), std::nullopt) << number;
        EXPECT_EQ(velmoraplayerapi->HandleRequest(number, 0, 77), 0) << number;
    }
    EXPECT_EQ(GetControlValue(DeckForm_VolumeImage), 40);

    // Before the first show has bound the click procedures.
    DeckFirstShowPending = true;
    EXPECT_EQ(Ask(6137), 0);
    EXPECT_EQ(Ask(6138, 90), 0);
    EXPECT_EQ(Ask(6125), 0);
    DeckFirstShowPending = false;
    EXPECT_EQ(GetControlValue(DeckForm_VolumeImage), 40);
    EXPECT_EQ(program.fake->calls.size(), engineCalls);
    EXPECT_EQ(Ask(6137), 40);
}

TEST(ExternalControl, ScrollSlidersAnswerWhereTheirKnobsAreDrawn)
{
    test::RunningProgram program;
    // Right after the start both lists show their top, and the knobs stand there.
    for (const auto& [message, track] :
         {std::pair{6186, PlayListEditorForm_PLScrollImage}, std::pair{6214, CDDatabaseForm_DBScrollImage}}) {
        SCOPED_TRACE(message);
        EXPECT_EQ(GetSliderValueFromPosition(track), 100);
        EXPECT_EQ(Ask(message), 100);
    }
}

TEST(ExternalControl, AHandOverAddsItsFilesOrBringsThePlayerToTheFront)
{
    test::RunningProgram program(test::RunningProgram::Real);
    const QString song = program.folder.File("one.wav");
    test::WriteWav(song.toStdString(), 8000, 2, 8000 * 2, test::Sine(440, 8000, 0.3));
    const auto handOver = [](const std::vector<std::string>& files) {
        const QString path = ControlSocketPath();
        auto answer = std::async(std::launch::async, [&] {
            ControlClientConnection client;
            const std::string request = EncodeHandOver(files);
            return client.Connect(path.toStdString()) && client.SendBytes(request.data(), request.size())
                       ? client.ReadAnswer()
                       : std::nullopt;
        });
        return RunUntil([&] { return answer.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; })
                   ? answer.get()
                   : std::nullopt;
    };

    // Added as the command line's files are at a start (which plays none of them).
    ASSERT_EQ(handOver({song.toStdString()}), 1);
    EXPECT_TRUE(RunUntil([] { return PlayListBox().Count() == 1; }));
    EXPECT_EQ(PlayListBox().Item(0).FullPathAndFilename, song);

    // No files: the minimized player comes back.
    DeckForm->setWindowState(DeckForm->windowState() | Qt::WindowMinimized);
    ASSERT_TRUE(DeckForm->windowState().testFlag(Qt::WindowMinimized));
    ASSERT_EQ(handOver({}), 0);
    EXPECT_TRUE(RunUntil([] { return !DeckForm->windowState().testFlag(Qt::WindowMinimized); }));
    EXPECT_TRUE(DeckForm->isVisible());
    EXPECT_EQ(PlayListBox().Count(), 1);
}

// A second start's names are bytes: Latin-1, bytes no UTF-8 has, one named from the second
// start's own folder (itself no UTF-8) and one naming no file. Handed over through the client
// and the socket, each becomes the row this start's own command line makes of it.
TEST(ExternalControl, AHandedOverNameKeepsItsBytesAndBecomesTheRowACommandLineMakes)
{
    test::RunningProgram program(test::RunningProgram::Real);
    const QByteArray folder = LocalFileName(program.folder.Path()) + "m\xf6sic";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    QByteArray latin1 = folder + "/caf\xe9.wav", noUtf8 = "bad\xff\xfe.wav", missing = folder + "/gone\xe9.wav";
    for (const QByteArray& name : {latin1, folder + '/' + noUtf8})
        test::WriteWav(name.toStdString(), 8000, 2, 8000, test::Sine(440, 8000, 0.3));
    char programName[] = "morvex4";
    std::vector<char*> argv{programName, latin1.data(), noUtf8.data(), missing.data()};
    const QStringList rows{FileNameFromLocal(latin1), FileNameFromLocal(folder + '/' + noUtf8)};

    const std::vector<std::string> files =
        CommandLinePaths(ReadCommandLine(int(argv.size()), argv.data()).files, folder.toStdString());
    auto handedOver = std::async(
        std::launch::async, [&] { return HandOverToRunningPlayer(ControlSocketPath().toStdString(), files, 5000); });
    EXPECT_TRUE(RunUntil([&] {
        return handedOver.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready
               && PlayListBox().Count() == rows.size();
    }));
    EXPECT_EQ(handedOver.get(), HandOverResult::Taken);
    EXPECT_EQ(test::RowTexts(PlayListBox()), rows);
    ASSERT_EQ(PlayListBox().Count(), 2);
    EXPECT_EQ(LocalFileName(PlayListBox().Text(1)), folder + '/' + noUtf8);
    EXPECT_GT(LocalFileSize(PlayListBox().Text(1)), 0); // the row opens its file

    // The same files given to a start of the player, which the front passes on to it after the
    // program's name.
    PlayListBox().Clear();
    std::vector<std::string> paths = files;
    std::vector<char*> playerArgv{programName};
    for (std::string& path : paths)
        playerArgv.push_back(path.data());
    ForwardCommandLineFiles(CommandLineArguments(int(playerArgv.size()), playerArgv.data()));
    EXPECT_EQ(test::RowTexts(PlayListBox()), rows);
}

TEST(ExternalControl, CloseMessageEndsTheProgramThroughItsCloseQuery)
{
    test::RunningProgram program;
    EXPECT_EQ(Ask(6138, 30), 0);
    EXPECT_EQ(Ask(6123), 0);
    EXPECT_FALSE(DeckForm->isVisible());
    const IniFile ini(program.folder.File("morvex4.ini"));
    EXPECT_EQ(ini.ReadString("Settings", "Options_VolumeButtonCurrValue", "?"), "30");
    EXPECT_TRUE(QFile::exists(program.folder.File("morvex4.VXL")));
}

TEST(ExternalControl, NowPlayingRecordIsKeptOnlyWhileSharing)
{
    test::RunningProgram program;
    EXPECT_FALSE(PlayerApiShare.ShareActive) << "sharing is off from the start";
    MORVEX_TimerTimer();
    EXPECT_EQ(NowPlayingRecord(), nullptr) << "not even allocated while off";

    PlayerApiShare.ShareActive = true;
    PlayerApiShare.ShareClearRequest = true;
    MORVEX_TimerTimer(); // empties it once
    ASSERT_NE(NowPlayingRecord(), nullptr);
    EXPECT_FALSE(PlayerApiShare.ShareClearRequest);
    EXPECT_EQ(MorvexApiShortString(*NowPlayingRecord(), MorvexApiInformationOffset::ProgramVersion), "");

    CurrentSong.TitleName = QStringLiteral("Título");
    CurrentPlaylistIndex = 4;
    MORVEX_TimerTimer();
    const TMorvexApi_Information& record = *NowPlayingRecord();
    namespace Off = MorvexApiInformationOffset;
    EXPECT_EQ(MorvexApiShortString(record, Off::ProgramPath), program.folder.File("morvex4"));
    EXPECT_EQ(MorvexApiShortString(record, Off::ProgramVersion), "4.0");
    EXPECT_EQ(MorvexApiShortString(record, Off::Title), "Título");
    EXPECT_EQ(MorvexApiShortString(record, Off::PlaylistNumber), "5");
    EXPECT_EQ(MorvexApiShortString(record, Off::PlayerStatus), GetControlText(DeckForm_PlayerStatusWindow));
    EXPECT_EQ(MorvexApiShortString(record, Off::PlayingTime), PlayingTimeText);
    EXPECT_EQ(MorvexApiInteger(record, Off::PlaylistBackground), PlaylistTextSettings.NormalBG);
    EXPECT_EQ(MorvexApiInteger(record, Off::PlaylistText), PlaylistTextSettings.Normal);

    PlayerApiShare.ShareClearRequest = true;
    MORVEX_TimerTimer();
    EXPECT_EQ(MorvexApiShortString(*NowPlayingRecord(), Off::Title), "");
    EXPECT_EQ(MorvexApiInteger(*NowPlayingRecord(), Off::PlaylistText), 0);
    PlayerApiShare = {};
    CurrentSong = {};
}
