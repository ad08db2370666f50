// The list's item index: the row Play starts and, on the playlist, the row the window's keys
// and file menu work on.
#pragma once

#include "playlist/playlist_model.h"

namespace morvex {

// Makes a row the list's item index: its one selected row (Play starts the first selected row,
// so it starts this one again) and, on the playlist window, the row the keys and the file menu
// work on, scrolled into view. A row outside the list changes nothing.
void MakePlaylistItemIndex(PlaylistModel& List, int Row);

} // namespace morvex
