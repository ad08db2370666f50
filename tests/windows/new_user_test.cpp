// A new user's first session with the real engine on the null audio device: the program starts
// on a fresh folder, the user adds a folder of songs through the playlist's add button (the
// folder dialog is answered here), plays, pauses, seeks, skips to the next song and turns the
// volume, all with the mouse; the artist and title windows follow the song, and closing writes
// settings and playlist that hold each change.
// Runs offscreen in the suite; under xvfb-run with QT_QPA_PLATFORM=xcb it runs on a display.
#include "core/ini_file.h"
#include "engine/audio_engine_interface.h"
#include "playlist/playlist_editor_form.h"
#include "playlist/playlist_state.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_table.h"
#include "skin/skin_geometry.h"
#include "skin/skin_window_operations.h"
#include "tests/platform/bass/audio_fixtures.h"
#include "tests/support/test_files.h"
#include "tests/windows/running_program.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace morvex;

namespace {

void Send(QWidget& window, QEvent::Type type, QPoint point, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(point), QPointF(window.mapToGlobal(point)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
}

// A press and release at a fraction of the control's rectangle, as a user clicks a slider.
void ClickInside(QWidget& window, int id, double fx)
{
    const SkinRect r = ControlWindowRect(LiveSkinLayout(), id);
    const QPoint point(r.x + int(r.width * fx), r.y + r.height / 2);
    Send(window, QEvent::MouseButtonPress, point, Qt::LeftButton);
    Send(window, QEvent::MouseButtonRelease, point, {});
}

MORVEX_AUDIOVIDEO_API_CurrentAudioPlayerStateOptions State()
{
    return MORVEX_AUDIOVIDEO_API_PlayerState;
}

} // namespace

TEST(NewUser, AddsAFolderPlaysAndFindsEveryChangeSavedAtClose)
{
    test::RunningProgram program(test::RunningProgram::Real);
    const QString music = program.folder.File("music");
    ASSERT_TRUE(QDir().mkpath(music));
    for (const char* name : {"one", "two", "three"})
        test::WriteWav((music + "/" + name + ".wav").toStdString(), 8000, 2, 8000 * 4, test::Sine(440, 8000, 0.3));

    // The playlist's add button opens its panel; the panel's folder button asks for the folder.
    ASSERT_TRUE(PlaylistEditorForm->isVisible());
    ClickSkinControl(PlayListEditorForm_PLMenu1Buttons, PlaylistEditorForm);
    ASSERT_TRUE(PlaylistEditorForm->PanelForButtons->isVisible());
    program.ui->folderAnswers.push_back(music);
    ClickSkinControlInPanel(PlayListEditorForm_PLAddDirButton, PlaylistEditorForm->PanelForButtonsPaintBox);
    EXPECT_FALSE(PlaylistEditorForm->PanelForButtons->isVisible());
    ASSERT_EQ(PlayListBox().Count(), 3);

    ClickSkinControl(DeckForm_PlayButton, DeckForm);
    EXPECT_EQ(State(), MORVEX_AUDIOVIDEO_API_psPlaying);
    EXPECT_EQ(CurrentPlaylistIndex, 0);
    EXPECT_EQ(GetControlText(DeckForm_PlayerStatusWindow), "Playing");
    // The artist and title windows name the song now, no longer the welcome text.
    const auto showsSong = [](int row) {
        const TPlayListBoxItem& song = PlayListBox().Item(row);
        EXPECT_FALSE(song.TitleName.isEmpty());
        EXPECT_EQ(SkinControlTable[DeckForm_SongTitleWindow].Hint, song.TitleName);
        EXPECT_EQ(SkinControlTable[DeckForm_SongArtistWindow].Hint, song.ArtistName);
    };
    showsSong(0);

    ClickSkinControl(DeckForm_PauseButton, DeckForm);
    EXPECT_EQ(State(), MORVEX_AUDIOVIDEO_API_psPaused);
    EXPECT_EQ(GetControlText(DeckForm_PlayerStatusWindow), "Paused");

    // Half way along the position bar: two seconds into the four, still paused.
    ClickInside(*DeckForm, DeckForm_PosBarImage, 0.5);
    EXPECT_EQ(State(), MORVEX_AUDIOVIDEO_API_psPaused);
    MORVEX_AUDIOVIDEO_API_GetPosition();
    EXPECT_NEAR(double(MORVEX_AUDIOVIDEO_API_Position), 2.0, 1.0);

    ClickSkinControl(DeckForm_ForwardButton, DeckForm);
    EXPECT_EQ(State(), MORVEX_AUDIOVIDEO_API_psPlaying);
    EXPECT_EQ(CurrentPlaylistIndex, 1);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_CurrentFileName, PlayListBox().Text(1));
    showsSong(1);

    ClickInside(*DeckForm, DeckForm_VolumeImage, 0.3);
    const int volume = GetControlValue(DeckForm_VolumeImage);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_VolumeValue, volume);
    const QStringList rows{PlayListBox().Text(0), PlayListBox().Text(1), PlayListBox().Text(2)};

    program.Close();
    const IniFile ini(program.folder.File("morvex4.ini"));
    const auto read = [&](const char* key) { return ini.ReadString("Settings", key, "?"); };
    EXPECT_EQ(read("Options_VolumeButtonCurrValue"), QString::number(volume));
    EXPECT_EQ(read("Options_PlayListBoxCurrentSongIndex"), "1");
    EXPECT_EQ(QDir(read("Options_SongsDir")), QDir(music));
    const QString playlist = QString::fromUtf8(test::ReadAll(program.folder.File("morvex4.VXL")));
    for (const QString& row : rows)
        EXPECT_TRUE(playlist.contains(row)) << row.toStdString();
}
