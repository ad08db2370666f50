// The CD lookup of the playlist; see playlist_cd_lookup.h.
#include "playlist/playlist_cd_lookup.h"

#include "cddb/cddb_connect.h"
#include "cddb/freedb_interface_form.h"
#include "cddb/local_cddb.h"
#include "core/program_identity.h"
#include "core/program_paths.h"
#include "core/settings_records.h"
#include "core/text_utils.h"
#include "engine/audio_engine_interface.h"
#include "engine/bass_engine_cd_paths.h"
#include "playlist/online_cd_lookup.h"

namespace morvex {

namespace {

QString FolderOf(const QString& path)
{
    return CDTrackFolder(path);
}

// The entry as it stands before a lookup: only the disc's identity, every text empty, so that
// a disc nobody knows gives its tracks the display titles of their names.
void ResetEntry(TCDDBEntry& entry, const QString& discId, const QString& query)
{
    entry = TCDDBEntry{};
    entry.DiscID = discId;
    entry.QueryString = query;
}

} // namespace

bool IsCDTrackPath(const QString& path)
{
    return ExtractFileExt(path).toUpper() == QLatin1String(".CDA");
}

bool FindCDFolderOfUnreadTracks(const PlaylistModel& list, QString& folder)
{
    bool found = false;
    for (int row = 0; row < list.Count(); ++row) {
        const TPlayListBoxItem& item = list.Item(row);
        if (!item.TagsRead && IsCDTrackPath(item.FullPathAndFilename)) {
            folder = FolderOf(item.FullPathAndFilename);
            found = true;
        }
    }
    return found;
}

void LookupCDTrackInfo(PlaylistModel& list, bool onlineLookup)
{
    // Until the main window's first show has started the engine (the command-line files at
    // start), no disc can be told: the rows wait unread, and the first show names them then.
    if (!AudioAPISlotFilled(MORVEX_AUDIOVIDEO_API_GetCDDiscID))
        return;
    QString folder;
    if (!FindCDFolderOfUnreadTracks(list, folder))
        return;
    // The shared entry belongs to the lookup running; the rows wait for a later one.
    const CDLookupScope scope;
    if (scope.Refused())
        return;
    const bool online = onlineLookup && Options_UsefreedbSupportState.Value;
    MORVEX_AUDIOVIDEO_API_CDTrackFileName = folder + QStringLiteral("Track00.CDA");
    MORVEX_AUDIOVIDEO_API_CDDiscID.clear();
    MORVEX_AUDIOVIDEO_API_CDDBQuery.clear();
    MORVEX_AUDIOVIDEO_API_GetCDDiscID();
    const QString discId = MORVEX_AUDIOVIDEO_API_CDDiscID;
    const QString query = MORVEX_AUDIOVIDEO_API_CDDBQuery;
    ResetEntry(CurrentCDDBEntry, discId, query);

    TCDDBConnect client;
    client.ClientName = QString::fromLatin1(ProgramProductName);
    client.ClientVersion = QString::fromLatin1(ProgramVersion);
    client.UserName = Options_freedbUserEmail.Value;
    client.LocalCDDBPath = ProgramFolder() + QStringLiteral("localcddatabase");
    client.LocalCDArtWorkPath = ProgramFolder() + QStringLiteral("cdartwork/");

    bool known = !discId.isEmpty() && ReadLocalCDDBEntry(client, CurrentCDDBEntry, true);
    if (!known && online && !discId.isEmpty() && OnlineCDLookup) {
        ResetEntry(CurrentCDDBEntry, discId, query);
        known = OnlineCDLookup(client, CurrentCDDBEntry);
    }
    if (!known)
        ResetEntry(CurrentCDDBEntry, discId, query);
    WriteCDEntryToTracks(list, folder, false);
}

void WriteCDEntryToTracks(PlaylistModel& list, const QString& folder, bool force)
{
    PlaylistUpdate update(list);
    const QString wanted = folder.toUpper();
    for (int row = 0; row < list.Count(); ++row) {
        if (!IsCDTrackPath(list.Item(row).FullPathAndFilename))
            continue;
        TPlayListBoxItem item = list.Item(row);
        if (force)
            item.TagsRead = false;
        if (!item.TagsRead && FolderOf(item.FullPathAndFilename).toUpper() == wanted)
            WriteCDEntryToTrackItem(item);
        item.TagsRead = true;
        list.ReplaceItem(row, std::move(item));
    }
}

void WriteCDEntryToTrackItem(TPlayListBoxItem& item)
{
    const TCDDBEntry& entry = CurrentCDDBEntry;
    const int32_t n = CDTrackIndexFromPath(item.FullPathAndFilename) + 1;
    QString artist, title;
    MakeDisplayTitle(item.FullPathAndFilename, artist, title);
    // Texts arrive in UTF-8 already (the client decodes the protocol's character set).
    item.ArtistName = entry.CDArtist.isEmpty() ? artist : entry.CDArtist;
    const QString trackTitle = n >= 1 && n <= entry.TrackTitles.size() ? entry.TrackTitles[n - 1] : QString();
    item.TitleName = trackTitle.isEmpty() ? title : trackTitle;
    item.AlbumName = entry.CDTitle;
    item.TitleAlbumGenre = entry.CDGenre;
    item.TitleAlbumYear = entry.CDYear;
    item.TitleCDIndex = n;
    item.FilePlaybackLength = MORVEX_AUDIOVIDEO_API_GetFileLength(item.FullPathAndFilename);
}

} // namespace morvex
