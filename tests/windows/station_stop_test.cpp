// Stop and the program's close while a station connects and never answers, on the running
// program with the real engine. The network time-out is set far away, so only giving the
// connection up can end the wait: Stop leaves the player stopped on the station's row with the
// row's titles where "Connecting to" stood, and the close ends the program without opening
// another row.
#include "core/settings_records.h"
#include "engine/audio_engine_interface.h"
#include "engine/bass_engine_url_opener.h"
#include "platform/bass/bass.h"
#include "playlist/playlist_state.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_window_operations.h"
#include "tests/platform/bass/audio_fixtures.h"
#include "tests/support/silent_station.h"
#include "tests/windows/running_program.h"
#include "windows/deck_timer.h"

#include <gtest/gtest.h>

using namespace morvex;

namespace {

void AddRow(const QString& path, const char* title, const char* artist)
{
    TPlayListBoxItem item;
    item.FullPathAndFilename = path;
    item.TitleName = QString::fromLatin1(title);
    item.ArtistName = QString::fromLatin1(artist);
    PlayListBox().Append(item);
}

} // namespace

TEST(StationStop, StopWhileConnectingGivesUpAndShowsTheRowsTitles)
{
    // Halting on a defective file or not, a stopped station is no failed row: nothing moves on.
    for (const bool halt : {true, false}) {
        SCOPED_TRACE(halt ? "halting on defective files" : "skipping defective files");
        test::RunningProgram program(test::RunningProgram::Real);
        Options_PlaylistHaltOnDefectiveFile.Value = halt;
        test::SilentStation station;
        ASSERT_TRUE(station.Listening());
        BASS_SetConfig(BASS_CONFIG_NET_TIMEOUT, 60000);
        AddRow(QString::fromStdString(station.Address()), "Evening Show", "Radio Nowhere");
        const QString song = program.folder.File("song.wav");
        test::WriteWav(song.toStdString(), 8000, 2, 8000 * 5, test::Sine(440, 8000, 0.3));
        AddRow(song, "Song", "Band");

        QString whileConnecting;
        const test::OnceConnected whenConnected(station, [&] {
            MORVEX_TimerTimer();
            whileConnecting = GetControlHint(DeckForm_SongArtistWindow);
            ClickSkinControl(DeckForm_StopButton, DeckForm);
        });
        program.ui->messages.clear(); // the fresh program folder's notices
        ClickSkinControl(DeckForm_PlayButton, DeckForm);
        MORVEX_TimerTimer();

        EXPECT_EQ(whileConnecting.toStdString(), "Connecting to " + station.Address());
        EXPECT_TRUE(station.WaitUntilClientLeft());
        EXPECT_FALSE(BassUrlStreamOpener().Busy());
        EXPECT_EQ(CurrentPlaylistIndex, 0);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psStopped);
        EXPECT_EQ(GetControlText(DeckForm_PlayerStatusWindow).toStdString(), "Stopped");
        // The skin's templates: the artist window "%02", the title window "%01".
        EXPECT_EQ(GetControlHint(DeckForm_SongArtistWindow).toStdString(), "Radio Nowhere");
        EXPECT_EQ(GetControlHint(DeckForm_SongTitleWindow).toStdString(), "Evening Show");
        EXPECT_TRUE(program.ui->messages.empty()) << program.ui->MessageTexts().join(" | ").toStdString();
    }
}

TEST(StationStop, CloseWhileConnectingEndsWithoutAnotherRow)
{
    test::RunningProgram program(test::RunningProgram::Real);
    Options_PlaylistHaltOnDefectiveFile.Value = false; // a failed row would move on to the next
    test::SilentStation station;
    ASSERT_TRUE(station.Listening());
    BASS_SetConfig(BASS_CONFIG_NET_TIMEOUT, 60000);
    AddRow(QString::fromStdString(station.Address("/first")), "First", "Radio");
    AddRow(QString::fromStdString(station.Address("/second")), "Second", "Radio");

    const test::OnceConnected whenConnected(station, [] { DeckForm->close(); });
    program.ui->messages.clear(); // the fresh program folder's notices
    ClickSkinControl(DeckForm_PlayButton, DeckForm);

    EXPECT_FALSE(DeckForm->isVisible());
    EXPECT_TRUE(station.WaitUntilClientLeft());
    EXPECT_FALSE(BassUrlStreamOpener().Busy());
    EXPECT_EQ(station.RequestedPaths(), std::vector<std::string>{"/first"});
    EXPECT_TRUE(program.ui->messages.empty()) << program.ui->MessageTexts().join(" | ").toStdString();
}
