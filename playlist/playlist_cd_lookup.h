// Titles for CD track rows: the disc of the unread tracks is looked up in the local CD database
// and, when allowed and unknown there, online; the entry then names the disc's track rows. A
// disc nobody knows leaves its tracks with the display titles of their file names.
#pragma once

#include "cddb/current_cd_lookup.h"
#include "playlist/playlist_model.h"

#include <QString>

namespace morvex {

// Names the tracks of the disc whose track rows are still unread. Before an engine has started
// the rows stay unread: the disc cannot be told yet.
void LookupCDTrackInfo(PlaylistModel& list, bool onlineLookup);
// The folder (with a trailing "/") of the last unread CD track row; false when there is none.
bool FindCDFolderOfUnreadTracks(const PlaylistModel& list, QString& folder);
// Writes CurrentCDDBEntry into the unread track rows of that folder (all of them with force)
// and marks every CD track row read.
void WriteCDEntryToTracks(PlaylistModel& list, const QString& folder, bool force);
// Writes CurrentCDDBEntry into one track row's record.
void WriteCDEntryToTrackItem(TPlayListBoxItem& item);

// True for a CD track path ("....CDA").
bool IsCDTrackPath(const QString& path);

} // namespace morvex
