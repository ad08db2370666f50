// The transport buttons and the position sliders of the main window and the full-screen bar.
// Every one leaves the status window, the time window and the player-state glyph consistent
// with what the engine does: Pause toggles, Play resumes a paused song, and a seek keeps a
// paused song paused.
#include "windows/click_procedures.h"

#include "engine/audio_engine_interface.h"
#include "playlist/play_routine.h"
#include "playlist/playlist_state.h"
#include "skin/player_display_state.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_mouse_state.h"
#include "windows/show_playing_state.h"

namespace morvex {

namespace {

void ShowStatus(const QString& Status)
{
    SetControlText(DeckForm_PlayerStatusWindow, Status);
}

// The time window stops blinking and shows the time again.
void EndBlink()
{
    SetControlText(DeckForm_SongCurrectPlayingTimeWindow, SavedTimeText);
    PlayerPausedFlag = false;
    TimeBlinkPhase = false;
}

void PlayOtherSong(MORVEX_AUDIOVIDEO_API_PlayingOption Option)
{
    EndBlink();
    PlaySong(PlayListBox(), Option);
    ShowPlayingState();
}

void SeekWith(int SliderId)
{
    const MORVEX_AUDIOVIDEO_API_CurrentAudioPlayerStateOptions state = MORVEX_AUDIOVIDEO_API_PlayerState;
    MORVEX_AUDIOVIDEO_API_PositionValue = state == MORVEX_AUDIOVIDEO_API_psStopped ? 0 : GetControlValue(SliderId);
    MORVEX_AUDIOVIDEO_API_SetPosition();
    if (state == MORVEX_AUDIOVIDEO_API_psPaused)
        MORVEX_AUDIOVIDEO_API_Pause();
    PositionBarSeeking = false;
}

} // namespace

void BackwardButtonClick()
{
    PlayOtherSong(MORVEX_AUDIOVIDEO_API_ofPlayPreviousSong);
}

void PlayButtonClick()
{
    ShowStatus(QStringLiteral("Playing"));
    SetControlMouseState(DeckForm_PlayPauseStateImage, meMouseDown);
    PlayOtherSong(MORVEX_AUDIOVIDEO_API_PlayerState == MORVEX_AUDIOVIDEO_API_psPaused
                      ? MORVEX_AUDIOVIDEO_API_ofPlayPausedCurrentSong
                      : MORVEX_AUDIOVIDEO_API_ofPlayCurrentSong);
}

void PauseButtonClick()
{
    if (PlayerPausedFlag) {
        PlaySong(PlayListBox(), MORVEX_AUDIOVIDEO_API_ofPlayPausedCurrentSong);
        ShowPlayingState();
        return;
    }
    MORVEX_AUDIOVIDEO_API_Pause();
    ShowStatus(QStringLiteral("Paused"));
    SetControlMouseState(DeckForm_PlayPauseStateImage, meMouseUp);
    PlayerPausedFlag = true;
    TimeBlinkPhase = false;
}

void StopButtonClick()
{
    ShowStatus(QStringLiteral("Stopped"));
    SetControlMouseState(DeckForm_PlayPauseStateImage, meMouseNOTClicked);
    EndBlink();
    // A station still connecting is given up by the engine's Stop; its play request ends too.
    EndWaitingPlayRequests();
    MORVEX_AUDIOVIDEO_API_Stop();
    PlayerStoppedFlag = true;
}

void ForwardButtonClick()
{
    PlayOtherSong(MORVEX_AUDIOVIDEO_API_ofPlayNextSong);
}

void PosBarImageClick()
{
    SeekWith(DeckForm_PosBarImage);
}

void FSPosBarImageClick()
{
    SeekWith(FullScreenForm_FSPosBarImage);
}

std::span<const ClickBinding> TransportClickBindings()
{
    static constexpr ClickBinding bindings[] = {
        {DeckForm_BackwardButton, &BackwardButtonClick},
        {DeckForm_PlayButton, &PlayButtonClick},
        {DeckForm_PauseButton, &PauseButtonClick},
        {DeckForm_StopButton, &StopButtonClick},
        {DeckForm_ForwardButton, &ForwardButtonClick},
        {DeckForm_PosBarImage, &PosBarImageClick},
        {FullScreenForm_FSBackwardButton, &BackwardButtonClick},
        {FullScreenForm_FSPlayButton, &PlayButtonClick},
        {FullScreenForm_FSPauseButton, &PauseButtonClick},
        {FullScreenForm_FSStopButton, &StopButtonClick},
        {FullScreenForm_FSForwardButton, &ForwardButtonClick},
        {FullScreenForm_FSPosBarImage, &FSPosBarImageClick},
    };
    return bindings;
}

} // namespace morvex
