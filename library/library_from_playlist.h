// Playlist items into the library (the playlist's command that adds its selected items): the
// item's tags, positions, length, size, date and path, rating 0, and the disc id of the CD in
// the drive for a CD track.
#pragma once

#include "library/library_model.h"
#include "playlist/playlist_item.h"
#include "playlist/playlist_model.h"

namespace morvex {

TLibraryForSongsItem LibraryItemFromPlaylistItem(const TPlayListBoxItem& Item, const QString& CDDB_ID);
// Adds the item unless the library holds its path and disc id already; true when added.
bool AddPlaylistItemToLibrary(LibraryModel& Library, const TPlayListBoxItem& Item, const QString& CDDB_ID);
// Adds the list's selected rows, first to last, to the program's library (opened when it is not),
// a CD track with the disc id the engine computes from the row's path.
void AddSelectedPlaylistRowsToLibrary(const PlaylistModel& List);

} // namespace morvex
