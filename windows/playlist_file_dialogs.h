// The playlist window's load and save dialogs. Both go through the user-interface service.
#pragma once

#include "playlist/playlist_model.h"

#include <QString>

namespace morvex {

// "Load PlayList": the chosen file replaces the list (own format, a playlist plug-in's, or an
// address downloaded first).
void LoadPlaylistWithDialog(PlaylistModel& list);
// "Save PlayList": the list is written under the chosen name, its extension replaced by the
// chosen filter's.
void SavePlaylistWithDialog(const PlaylistModel& list);

// FileName with its extension replaced by that of the first pattern of filter FilterIndex of
// Filter; unchanged when the filter names no extension ("*").
QString NameWithFilterExtension(const QString& FileName, const QString& Filter, int FilterIndex);

} // namespace morvex
