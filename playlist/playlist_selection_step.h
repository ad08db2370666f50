// Moving the playlist's selection one row with the playlist window's up and down buttons.
#pragma once

#include "playlist/playlist_model.h"

namespace morvex {

// Step -1 (up) or +1 (down): the first selected row is deselected and the row beside it
// selected, wrapping from the first row to the last and back. With no row selected, up selects
// the last row and down the first. An empty list is left alone.
void StepPlaylistSelection(PlaylistModel& list, int step);

} // namespace morvex
