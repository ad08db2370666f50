// Playlist items into the library; see library_from_playlist.h.
#include "library/library_from_playlist.h"

#include "engine/audio_engine_interface.h"
#include "library/library_store.h"
#include "playlist/playlist_cd_lookup.h"

namespace morvex {

TLibraryForSongsItem LibraryItemFromPlaylistItem(const TPlayListBoxItem& Item, const QString& CDDB_ID)
{
    TLibraryForSongsItem item;
    item.ArtistName = Item.ArtistName;
    item.AlbumName = Item.AlbumName;
    item.TitleName = Item.TitleName;
    item.TitleAlbumGenre = Item.TitleAlbumGenre;
    item.TitleAlbumYear = Item.TitleAlbumYear;
    item.TitleCDIndex = Item.TitleCDIndex;
    item.PlaybackStartPos = Item.PlaybackStartPos;
    item.PlaybackEndPos = Item.PlaybackEndPos;
    item.FilePlaybackLength = Item.FilePlaybackLength;
    item.FileSize = Item.FileSize;
    item.FileDate = Item.FileDate;
    // The rating is never taken from the playlist item; every new entry starts at 0.
    item.TitleRating = 0;
    item.CDDB_ID = CDDB_ID;
    item.FullPathAndFilename = Item.FullPathAndFilename;
    return item;
}

bool AddPlaylistItemToLibrary(LibraryModel& Library, const TPlayListBoxItem& Item, const QString& CDDB_ID)
{
    // The library rejects an item whose path and disc id, compared without case, it already holds.
    return Library.Add(LibraryItemFromPlaylistItem(Item, CDDB_ID));
}

void AddSelectedPlaylistRowsToLibrary(const PlaylistModel& List)
{
    // Rows are visited in list order, so the added entries keep the playlist's order.
    for (int row = 0; row < List.Count(); ++row) {
        if (!List.IsSelected(row))
            continue;
        const TPlayListBoxItem& item = List.Item(row);
        // Files keep an empty disc id.
        QString discId;
        if (IsCDTrackPath(item.FullPathAndFilename)) {
            // The engine takes the track path from one global and leaves the id in another.
            // Clearing the id first means a call that leaves it unset yields an empty id, not the
            // previous track's.
            MORVEX_AUDIOVIDEO_API_CDTrackFileName = item.FullPathAndFilename;
            MORVEX_AUDIOVIDEO_API_CDDiscID.clear();
            MORVEX_AUDIOVIDEO_API_GetCDDiscID();
            discId = MORVEX_AUDIOVIDEO_API_CDDiscID;
        }
        // The result is ignored, so duplicates are skipped silently.
        AddPlaylistItemToLibrary(LibraryForAdding(), item, discId);
    }
}

} // namespace morvex
