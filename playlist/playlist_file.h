// The player's own playlist file (.VXL): the item stream in a file, read whole and written
// whole; and the default playlist beside the program, loaded at start and saved at close.
#pragma once

#include "playlist/playlist_model.h"

#include <QString>

namespace morvex {

enum class PlaylistFileLoad {
    Failed, // missing or unreadable: "Loading Playlist Failed..." was shown, nothing changed
    Loaded,
    Damaged, // the whole records before the damage were loaded
};

// Reads a .VXL file into the playlist, clearing it first when asked.
PlaylistFileLoad LoadPlaylistFile(PlaylistModel& list, const QString& FileName, bool ClearFirst);
// Writes the playlist to a .VXL file through a temporary file renamed over it, so a failed
// save leaves the old file whole; shows "Saving Playlist Failed..." and gives false then.
bool SavePlaylistFile(const PlaylistModel& list, const QString& FileName);

// The program's name with ".VXL", in the program's folder. Loaded at start and saved at close.
QString DefaultPlaylistFileName();
// Clears the playlist window's list and loads the default playlist into it. A damaged one is
// kept beside it and "Loading Playlist Failed..." names the copy.
void LoadDefaultPlaylistAtStart();
// Saves the playlist window's list to the default playlist at close.
void SaveDefaultPlaylistAtClose();

} // namespace morvex
