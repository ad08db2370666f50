// Sort keys and their comparison; see playlist_sort_keys.h.
#include "playlist/playlist_sort_keys.h"

#include "core/text_utils.h"

#include <algorithm>

namespace morvex {

namespace {

QString FileNamePart(const QString& path)
{
    // lastIndexOf returns -1 when there is no '/', so the whole path is used as the name.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

unsigned char UpperAscii(char c)
{
    // Bytes from 0x80 upward, the parts of non-ASCII UTF-8 characters, pass through unchanged.
    const auto b = static_cast<unsigned char>(c);
    return b >= 'a' && b <= 'z' ? static_cast<unsigned char>(b - 'a' + 'A') : b;
}

} // namespace

QByteArray PlaylistSortKey(const TPlayListBoxItem& item, SortingOptions option)
{
    switch (option) {
    case srSortByFullPathAndFilename: return item.FullPathAndFilename.toUtf8();
    case srSortByArtistName: return item.ArtistName.toUtf8();
    case srSortBySongName: return item.TitleName.toUtf8();
    case srSortByAlbumName: return item.AlbumName.toUtf8();
    case srSortByFilename: return FileNamePart(item.FullPathAndFilename).toUtf8();
    case srSortByFileExtension: return ExtractFileExt(item.FullPathAndFilename).toUtf8();
    // Compared as text, "10" sorts before "9" because '1' is below '9'.
    case srSortByFileSize: return QByteArray::number(qlonglong(item.FileSize));
    case srSortByFileDate: return QByteArray::number(item.FileDate);
    case srRandomizeList:
    case srReverseList: break;
    }
    // The randomize and reverse options give every row the same empty key.
    return {};
}

int ComparePlaylistKeys(const QByteArray& a, const QByteArray& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int d = int(UpperAscii(a[i])) - int(UpperAscii(b[i]));
        if (d != 0)
            return d;
    }
    // With equal leading bytes the shorter key comes first: "AB" sorts before "ABC", giving -1.
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace morvex
