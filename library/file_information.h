// File information of a playlist row or a library entry: for a CD track the disc's entry in the
// CD entry editor (read from the local CD database, or looked up online when unknown there), for
// anything else the tag dialog, after which "Update Playlist" refreshes the row.
#pragma once

#include "playlist/playlist_model.h"

#include <QString>

namespace morvex {

// FileName's information. List and Row name the playlist row shown (Row -1: none). From the
// library a CD track comes with its DiscID; from the playlist the disc is asked for its own.
void ShowFileInfo(PlaylistModel& List, int Row, const QString& FileName, bool OnlineLookup, bool FromLibrary,
                  const QString& DiscID);

// Puts the file information and the artwork behind the playlist's and the library's buttons
// and menu entries, and the artwork behind the CD entry editor's panel (program start).
void InstallFileInformation();

} // namespace morvex
