// The main window's artist and title windows showing the playing song.
#pragma once

#include "playlist/playlist_item.h"

#include <cstdint>

namespace morvex {

// The artist and title windows from the song with the skin's title templates and the song's
// number in the list, both scrolling from their start again.
void ShowSongTitles(const TPlayListBoxItem& Song, int32_t Number);

} // namespace morvex
