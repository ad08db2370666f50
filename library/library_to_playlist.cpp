// Library rows to the playlist; see library_to_playlist.h.
#include "library/library_to_playlist.h"

#include "core/text_utils.h"
#include "core/ui_service.h"
#include "playlist/playlist_adding.h"
#include "playlist/playlist_state.h"

namespace morvex {

namespace {

// Through the playlist's own adding, as files added any other way: unplayable names dropped,
// titles made from the names, CD lookup allowed.
void AddPathsAsRows(const QStringList& paths)
{
    // The final true is passed as-is to the playlist's shared adding routine, so library rows go
    // through the same filtering and title making as any other added files.
    ProccessAddedFiles(PlayListBox(), paths, true);
}

LibraryPlaylistAdder& Adder()
{
    // A function-local static is built on first use, so the default adder exists even if
    // SetLibraryPlaylistAdder runs before any other code here.
    static LibraryPlaylistAdder adder = AddPathsAsRows;
    return adder;
}

void SendToPlaylist(const QStringList& paths)
{
    // Empty lists never reach the adder, and an empty std::function is never called, since calling
    // one would throw std::bad_function_call.
    if (!paths.isEmpty() && Adder())
        Adder()(paths);
}

void ShowIndexError()
{
    ShowMessage(QStringLiteral("Index Error"));
}

} // namespace

LibraryPlaylistAdder SetLibraryPlaylistAdder(LibraryPlaylistAdder adder)
{
    LibraryPlaylistAdder old = std::move(Adder());
    // Passing an empty adder restores the default, so a test can put back the returned old adder
    // or simply pass nothing.
    Adder() = adder ? std::move(adder) : LibraryPlaylistAdder(AddPathsAsRows);
    return old;
}

bool IsLibraryCDTrack(const TLibraryForSongsItem& item)
{
    // The extension is compared with its dot and ignoring case, so "Track01.CDA" and "x.cda" both
    // count as CD tracks.
    return ExtractFileExt(item.FullPathAndFilename).compare(QLatin1String(".CDA"), Qt::CaseInsensitive) == 0;
}

QString LibraryCDTrackMessage()
{
    return QStringLiteral("This is a CD track.\rInsert CD and add files with ADD Dir instead");
}

QStringList LibraryAlbumPaths(const LibraryModel& Library, int position)
{
    QStringList paths;
    // An out-of-range position gives an empty list, which SendToPlaylist then drops.
    if (position < 0 || position >= Library.Count())
        return paths;
    const TLibraryForSongsItem& row = Library.Item(position);
    // Every item is scanned, not just neighbouring rows. With items (A, X, 1.mp3), (a, x, 2.mp3)
    // and (A, Y, 3.mp3), position 0 collects 1.mp3 and 2.mp3.
    for (const TLibraryForSongsItem& item : Library.Items())
        if (item.ArtistName.compare(row.ArtistName, Qt::CaseInsensitive) == 0
            && item.AlbumName.compare(row.AlbumName, Qt::CaseInsensitive) == 0 && !IsLibraryCDTrack(item))
            paths << item.FullPathAndFilename;
    return paths;
}

void AddLibraryRowToPlaylist(const LibraryModel& Library, int GridRow)
{
    const int position = Library.ItemOfRow(GridRow);
    if (position < 0) {
        ShowIndexError();
        return;
    }
    // A CD-track row sends nothing at all, while CD tracks inside another row's album are skipped
    // silently by LibraryAlbumPaths.
    if (IsLibraryCDTrack(Library.Item(position))) {
        ShowMessage(LibraryCDTrackMessage());
        return;
    }
    SendToPlaylist(LibraryAlbumPaths(Library, position));
}

void AddSelectedLibraryRowsToPlaylist(const LibraryModel& Library, int First, int Last)
{
    QStringList paths;
    for (int r = First; r <= Last; ++r) {
        // Grid row 0 is the header, so data row r is grid row r + 1. For example, First 0 and Last
        // 2 read grid rows 1 to 3.
        const int position = Library.ItemOfRow(r + 1);
        // A bad row shows its message and the loop goes on, so the good rows are still sent
        // together in one call.
        if (position < 0)
            ShowIndexError();
        else if (IsLibraryCDTrack(Library.Item(position)))
            ShowMessage(LibraryCDTrackMessage());
        else
            paths << Library.Item(position).FullPathAndFilename;
    }
    SendToPlaylist(paths);
}

} // namespace morvex
