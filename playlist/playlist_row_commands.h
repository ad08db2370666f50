// What the playlist window's file menu does with its rows, free of the window: file
// information, the containing folder and the Add-URL favourites.
#pragma once

#include "playlist/playlist_model.h"

namespace morvex {

// The row's file information (PlaylistMenuActions.ShowFileInfo), not from the library; a record
// refreshed there goes back into the row, if the row is still in the list.
void ShowPlaylistRowFileInfo(PlaylistModel& List, int Row, bool OnlineLookup);

// Hands the folder holding the row's file (for an archive member, the archive's folder) to the
// desktop. Only an existing local folder is opened; an address or a missing folder gets a
// plain message instead.
void OpenPlaylistRowFolder(const PlaylistModel& List, int Row);

// Shows the Add-URL dialog and appends the selected rows that are internet addresses, each
// with its artist as description, to its favourites.
void AddSelectedURLsToFavourites(const PlaylistModel& List);

} // namespace morvex
