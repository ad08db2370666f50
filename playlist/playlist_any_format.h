// Loading and saving a playlist in whatever format the user picked: the player's own .VXL, or
// a foreign format through the input plug-in (kind "playlist") that lists its extension.
// Playlists may be internet addresses; they are downloaded first.
#pragma once

#include "playlist/playlist_model.h"

#include <QString>

namespace morvex {

// How deep playlists that list playlists are followed.
constexpr int kMaxNestedPlaylists = 8;

// Loads a .VXL file (1), a playlist through a playlist plug-in (1), or nothing (0) when no
// playlist plug-in reads the extension. The rows a plug-in's list brought are searched for rows
// that are themselves playlists (2 when one is loaded); rows that were in the list before are
// never looked at. With ClearFirst the list replaces the rows and the first such row replaces
// them in turn (the playlist window's load). Without it the list's rows join the end and each
// such row gives its own rows in its place, so nothing that was there is lost. A playlist that
// lists itself, or playlists that list one another, are loaded once each, and nesting ends at
// kMaxNestedPlaylists.
int LoadPlaylistAny(PlaylistModel& list, const QString& FileName, bool ClearFirst);

// Saves to FileName through the playlist plug-in of its extension, or as .VXL (the extension
// replaced) when no plug-in lists it. False when a plug-in of another kind lists it (nothing is
// saved). A plug-in that cannot save shows " Saving is not supported for .EXT files".
bool SavePlaylistAny(const PlaylistModel& list, const QString& FileName);

// The extension of the first pattern of filter FilterIndex (1-based) of a dialog filter text
// "Description|*.a;*.b|...", or "" when there is none or it holds a wildcard after its dot.
void GetFilterExtension(const QString& Filter, int FilterIndex, QString& Extension);

} // namespace morvex
