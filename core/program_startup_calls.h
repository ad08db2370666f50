// Operations of other parts of the player that the program's start-up calls by name. Where a
// part has not arrived yet, a stand-in named *_pending.cpp in that part's folder does nothing;
// the part's real definition replaces it (delete the stand-in file with it).
#pragma once

#include <QString>

namespace morvex {

// The skin module's start: registers the built-in default skin's resources.
void RegisterDefaultSkinResources();
// The BASS engine registers itself as engine 1 and fills the plug-in scan slot.
void RegisterBassEngine();
// Clears the playlist window's list and loads the default playlist (the program's name with
// ".VXL") into it.
void LoadDefaultPlaylistAtStart();
// Saves the playlist window's list to the default playlist at close.
void SaveDefaultPlaylistAtClose();
// Adds one file named on the command line to the playlist.
void OpenCommandLineFile(const QString& FileName);

} // namespace morvex
