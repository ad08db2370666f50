// The main window's look once a song plays: the status, the time window and the player-state
// glyph. The transport click procedures call it after the play routine.
#pragma once

namespace morvex {

// An item the engine could not open, or an engine left stopped (the end of the list without
// repeat, an empty list), shows the stopped player (the stop button's procedure); otherwise
// the status reads "Playing", the time window gets its saved text back, the player-state glyph
// shows playing and the player no longer counts as paused.
void ShowPlayingState();

} // namespace morvex
