// The main window's playing look; see show_playing_state.h.
#include "windows/show_playing_state.h"

#include "engine/audio_engine_interface.h"
#include "skin/player_display_state.h"
#include "skin/skin_control_accessors.h"

namespace morvex {

void ShowPlayingState()
{
    if (MORVEX_AUDIOVIDEO_API_MediaType == MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE) {
        RunControlClickProcedure(DeckForm_StopButton);
        return;
    }
    SetControlText(DeckForm_PlayerStatusWindow, QStringLiteral("Playing"));
    SetControlText(DeckForm_SongCurrectPlayingTimeWindow, SavedTimeText);
    SetControlMouseState(DeckForm_PlayPauseStateImage, meMouseDown);
    PlayerPausedFlag = false;
}

} // namespace morvex
