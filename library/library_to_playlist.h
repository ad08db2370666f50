// Sending library rows back to the playlist: a row's whole album (a double click) or the
// selected rows. CD tracks are never sent: their files exist only on a disc in the drive.
#pragma once

#include "library/library_model.h"

#include <QStringList>
#include <functional>

namespace morvex {

// Takes the collected paths into the playlist, online CD lookup allowed: by default the
// player's playlist adds them as files added any other way (tests install their own).
using LibraryPlaylistAdder = std::function<void(const QStringList& paths)>;
LibraryPlaylistAdder SetLibraryPlaylistAdder(LibraryPlaylistAdder adder);

// The paths of every item, in list order, with the artist and album of item `position`
// (any case) that is not a CD track.
QStringList LibraryAlbumPaths(const LibraryModel& Library, int position);

// The album of the row's item to the playlist; a CD track shows the CD-track message, an
// unreadable Index cell "Index Error".
void AddLibraryRowToPlaylist(const LibraryModel& Library, int GridRow);
// The files of data rows First..Last (0-based, grid rows First + 1 ..) to the playlist; each
// unreadable Index cell shows "Index Error", each CD track the CD-track message.
void AddSelectedLibraryRowsToPlaylist(const LibraryModel& Library, int First, int Last);

// True for a ".cda" item (any case).
bool IsLibraryCDTrack(const TLibraryForSongsItem& item);
QString LibraryCDTrackMessage();

} // namespace morvex
