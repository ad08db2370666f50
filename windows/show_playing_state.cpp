// The main window's playing look; see show_playing_state.h.
#include "windows/show_playing_state.h"

#include "engine/audio_engine_interface.h"
#include "skin/player_display_state.h"
#include "skin/skin_control_accessors.h"

namespace morvex {

void ShowPlayingState()
{
    // An item that did not open, or the first row loaded and left stopped after the last one
    // (repeat off) or nothing to play: the player shows what the engine does, stopped.
    if (MORVEX_AUDIOVIDEO_API_MediaType == MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE
        || MORVEX_AUDIOVIDEO_API_PlayerState == MORVEX_AUDIOVIDEO_API_psStopped) {
        RunControlClickProcedure(DeckForm_StopButton);
        return;
    }
    SetControlText(DeckForm_PlayerStatusWindow, QStringLiteral("Playing"));
    SetControlText(DeckForm_SongCurrectPlayingTimeWindow, SavedTimeText);
    SetControlMouseState(DeckForm_PlayPauseStateImage, meMouseDown);
    PlayerPausedFlag = false;
}

} // namespace morvex
