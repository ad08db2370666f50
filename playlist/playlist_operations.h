// The list operations of the playlist, as the playlist window, its menus, the play routine and
// the playlist file call them. All run on the main thread.
#pragma once

#include "playlist/playlist_model.h"
#include "playlist/sorting_options.h"

#include <cstdint>
#include <vector>

namespace morvex {

// Appends a row holding every field of `item`; its length joins the total time.
void AddPlaylistItem(PlaylistModel& list, TPlayListBoxItem item);
void DeletePlaylistItem(PlaylistModel& list, int index);
void ClearPlaylist(PlaylistModel& list);
void DeleteSelectedPlaylistItems(PlaylistModel& list);
void KeepOnlySelectedPlaylistItems(PlaylistModel& list);
void SelectAllPlaylistItems(PlaylistModel& list);
void SelectNoPlaylistItems(PlaylistModel& list);
void InvertPlaylistSelection(PlaylistModel& list);

// Sorts by PlaylistSortOption; randomize and reverse take their own routines. The current row
// follows its item.
void SortPlaylist(PlaylistModel& list);
void SortPlaylist(PlaylistModel& list, SortingOptions option);
// As many exchanges of two rows chosen at random (possibly the same) as there are rows.
void RandomizePlaylist(PlaylistModel& list);
void RandomizePlaylist(PlaylistModel& list, uint32_t seed);
void ReversePlaylist(PlaylistModel& list);

// Moves every selected row by delta rows; a block stops as soon as its leading row would leave
// the list. The current row follows its item.
void MoveSelectedPlaylistItems(PlaylistModel& list, int delta);

// Puts the top row at the position of a vertical slider (0..100, 100 at the top).
void ScrollPlaylistToSliderValue(PlaylistModel& list, int sliderValue);
// The slider position that shows the list's top row, for the slider to follow a list scrolled
// by the wheel or the keys: 100 at the top, 0 once the last page shows, and in between a value
// that scrolls back to the same top row.
int PlaylistScrollSliderValue(const PlaylistModel& list);

} // namespace morvex
