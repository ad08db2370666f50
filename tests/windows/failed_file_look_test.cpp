// A file that fails to open, played after a song, shows its own (empty) figures and the stopped
// look on the main window, never the bit rate, sample rate and times of the song before.
#include "core/settings_records.h"
#include "engine/audio_engine_interface.h"
#include "playlist/playlist_state.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_window_operations.h"
#include "tests/platform/bass/audio_fixtures.h"
#include "tests/windows/running_program.h"
#include "windows/deck_timer.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace morvex;

TEST(FailedFileLook, ShowsNoFiguresOfTheSongBeforeAndTheStoppedLook)
{
    test::RunningProgram program(test::RunningProgram::Real);
    Options_PlaylistHaltOnDefectiveFile.Value = true; // the player stays on the failed row
    const QString good = program.folder.File("good.wav");
    test::WriteWav(good.toStdString(), 8000, 2, 8000 * 70, test::Sine(440, 8000, 0.3));
    const QString broken = program.folder.File("broken.wav");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF this is not audio at all");
    file.close();
    for (const QString& path : {good, broken}) {
        TPlayListBoxItem item;
        item.FullPathAndFilename = path;
        PlayListBox().Append(item);
    }

    ClickSkinControl(DeckForm_PlayButton, DeckForm);
    ASSERT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psPlaying);
    MORVEX_TimerTimer();
    EXPECT_EQ(GetControlText(DeckForm_KHzTextWindow), "8000");
    EXPECT_EQ(GetControlText(DeckForm_SongTotalTimeWindow), "01:10");

    program.ui->messages.clear();
    ClickSkinControl(DeckForm_ForwardButton, DeckForm);
    EXPECT_EQ(CurrentPlaylistIndex, 1);
    MORVEX_TimerTimer();
    EXPECT_EQ(GetControlText(DeckForm_PlayerStatusWindow), "Stopped");
    EXPECT_EQ(GetControlText(DeckForm_KbpsTextWindow), "0");
    EXPECT_EQ(GetControlText(DeckForm_KHzTextWindow), "0");
    EXPECT_EQ(GetControlText(DeckForm_SongTotalTimeWindow), "00:00");
    EXPECT_TRUE(GetControlText(DeckForm_SongCurrectPlayingTimeWindow).endsWith("00:00"))
        << GetControlText(DeckForm_SongCurrectPlayingTimeWindow).toStdString();
}
