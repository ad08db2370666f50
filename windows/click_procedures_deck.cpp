// The click procedures of the main window's controls other than the transport (see
// click_procedures_transport.cpp) and the visual-effect canvas (click_procedures_visuals.cpp):
// its window buttons, the toggles, the sliders and the text windows.
#include "windows/click_procedures.h"

#include "core/settings_records.h"
#include "core/ui_service.h"
#include "engine/audio_engine_interface.h"
#include "library/database_form.h"
#include "playlist/playlist_adding.h"
#include "playlist/playlist_editor_form.h"
#include "playlist/playlist_state.h"
#include "prefs/preferences_pages.h"
#include "skin/player_display_state.h"
#include "skin/skin_control_accessors.h"
#include "windows/deck_form.h"
#include "windows/equalizer_form.h"

namespace morvex {

namespace {

void MainMenuButtonClick()
{
    ShowPreferencesDialogAtPage(ppAbout);
}

// Does nothing while DeckForm is null; the minimized flag is added to the current state, so the
// other state flags stay set.
void MinimizeWindowButtonClick()
{
    // The window manager's minimizing: a show after it (showMinimized) would undo the hiding
    // that minimizing to the tray does.
    if (DeckForm)
        DeckForm->setWindowState(DeckForm->windowState() | Qt::WindowMinimized);
}

void CloseWindowButtonClick()
{
    if (DeckForm)
        DeckForm->close();
}

// Opens the file dialog, and the files picked are added to the playlist box.
void EjectButtonClick()
{
    AddFilesToPlayListWithOpenDialog(PlayListBox());
}

void RecordButtonClick()
{
    ShowMessage(QStringLiteral("NOT yet Available for Linux"));
}

// The setting follows the button's checked state as read when this procedure runs; Shuffle below
// works the same way.
void RepeatButtonClick()
{
    Options_RepeatButtonState.Value = IsControlChecked(DeckForm_RepeatButton);
}

void ShuffleButtonClick()
{
    Options_ShuffleButtonState.Value = IsControlChecked(DeckForm_ShuffleButton);
}

// EQ, PL and DB each show or hide their window to match their toggle; a window that is still null
// is left alone.
void EQButtonClick()
{
    ShowWindowByToggle(EqualizerForm, DeckForm_EQButton);
}

void PLButtonClick()
{
    ShowWindowByToggle(PlaylistEditorForm, DeckForm_PLButton);
}

void DBButtonClick()
{
    ShowWindowByToggle(MORVEX_DatabaseForm, DeckForm_DBButton);
}

// The slider's value is written into the engine's volume input first, then SetVolume applies it;
// Balance works the same way.
void VolumeImageClick()
{
    HandSliderValue(DeckForm_VolumeImage, MORVEX_AUDIOVIDEO_API_VolumeValue, MORVEX_AUDIOVIDEO_API_SetVolume);
}

void BalanceImageClick()
{
    HandSliderValue(DeckForm_BalanceImage, MORVEX_AUDIOVIDEO_API_BalanceValue, MORVEX_AUDIOVIDEO_API_SetBalance);
}

void PitchImageClick()
{
    // Pitch is stored as the playing row's own value before the engine gets it; the store is
    // skipped when that row lies outside the list.
    StoreValueInCurrentItem(DeckForm_PitchImage);
    HandSliderValue(DeckForm_PitchImage, MORVEX_AUDIOVIDEO_API_PitchValue, MORVEX_AUDIOVIDEO_API_SetPitch);
}

void SongCurrectPlayingTimeWindowClick()
{
    // Elapsed turns into remaining; remaining, or any other stored value, turns into elapsed.
    Options_ShowTimeMode.Value = Options_ShowTimeMode.Value == tsTimeElapsed ? tsTimeRemaining : tsTimeElapsed;
}

// The four text effects in turn; the window starts the new one from its beginning.
void NextTextEffect(SettingsVariableIntegerRecord& Effect, int32_t& ScrollStep)
{
    // With four effects, the last one, seScrollUntilEndAndReverse, gives (last + 1) % (last + 1) =
    // 0, so the cycle returns to the first; setting ScrollStep to 0 restarts the text.
    Effect.Value = (Effect.Value + 1) % (seScrollUntilEndAndReverse + 1);
    ScrollStep = 0;
}

void SongArtistWindowClick()
{
    NextTextEffect(Options_SongArtistWindowTextEffect, SongArtistScrollStep);
}

void SongTitleWindowClick()
{
    NextTextEffect(Options_SongTitleWindowTextEffect, SongTitleScrollStep);
}

} // namespace

std::span<const ClickBinding> DeckClickBindings()
{
    // Static storage keeps the returned span valid after the call; each entry binds a control ID
    // to its procedure.
    static constexpr ClickBinding bindings[] = {
        {DeckForm_MainMenuButton, &MainMenuButtonClick},
        {DeckForm_MinimizeWindowButton, &MinimizeWindowButtonClick},
        {DeckForm_CloseWindowButton, &CloseWindowButtonClick},
        {DeckForm_EjectButton, &EjectButtonClick},
        {DeckForm_RecordButton, &RecordButtonClick},
        {DeckForm_RepeatButton, &RepeatButtonClick},
        {DeckForm_ShuffleButton, &ShuffleButtonClick},
        {DeckForm_EQButton, &EQButtonClick},
        {DeckForm_PLButton, &PLButtonClick},
        {DeckForm_DBButton, &DBButtonClick},
        {DeckForm_VolumeImage, &VolumeImageClick},
        {DeckForm_BalanceImage, &BalanceImageClick},
        {DeckForm_PitchImage, &PitchImageClick},
        {DeckForm_SongCurrectPlayingTimeWindow, &SongCurrectPlayingTimeWindowClick},
        {DeckForm_SongArtistWindow, &SongArtistWindowClick},
        {DeckForm_SongTitleWindow, &SongTitleWindowClick},
    };
    return bindings;
}

} // namespace morvex
