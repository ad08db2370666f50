// Filters of the open-files and playlist dialogs, built from the supported file-type table in
// the player's own "caption|patterns|" form (the dialog converts them to Qt's form itself).
#pragma once

#include "engine/audio_engine_interface.h"

#include <QString>

namespace morvex {

// For every row of MediaType, in table order: FilterItems gets "Description|*.ext;*.EXT|" and
// Patterns gets "*.ext;*.EXT;". Both are appended to.
void BuildMediaTypeFilter(MORVEX_AUDIOVIDEO_API_MediaFileType MediaType, QString& Patterns, QString& FilterItems);
// The open-files dialog: the "All supported ..." groups, then every row's own entry, then
// "All Files (*)|*|". Playlists are left out.
void BuildOpenDialogFilter(QString& Filter);
// The playlist dialogs: the playlist rows, with an "All supported Playlist files" group and
// "All Files" around them when WithAllFiles.
void BuildPlaylistDialogFilter(bool WithAllFiles, QString& Filter);

} // namespace morvex
