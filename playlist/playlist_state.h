// The player's playlist and the state around it that other windows read: the current row
// (kept in its setting), the copy of the song playing and the total time. The flags that tell
// the tag reader to keep still stand with the model (playlist_model.h), which raises one.
#pragma once

#include "core/settings_records.h"
#include "playlist/playlist_item.h"
#include "playlist/playlist_model.h"

#include <cstdint>

namespace morvex {

// The playlist the playlist window shows.
PlaylistModel& PlayListBox();

// Row of the current song, -1 = none; it is the value of its setting, so it is saved between
// runs.
inline int32_t& CurrentPlaylistIndex = Options_PlayListBoxCurrentSongIndex.Value;
// Copy of the item being played (written by the play routine).
inline TPlayListBoxItem CurrentSong;
// The row id (PlaylistModel::RowId) of that item in PlayListBox(), 0 when none: unlike the row
// number it follows the item through sorts and shuffles, and finds no row once the item is gone,
// so late news about the song (a station name) reaches the right row or none.
inline uint64_t CurrentSongRowId = 0;
// Sum of the known lengths of the playlist's rows.
inline int64_t TotalPlaylistSeconds()
{
    return PlayListBox().TotalSeconds();
}

// The playlist's start, run once by the program's start-up: sorting by file name, the flags
// down, and the playing item's copy greeting the user until the first song plays.
void InitialisePlaylistState();

} // namespace morvex
