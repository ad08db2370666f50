// Reading and writing the playlist item stream; see playlist_stream.h.
#include "playlist/playlist_stream.h"

#include "core/length_prefixed_strings.h"

#include <QtEndian>

namespace morvex {

namespace {

// The six strings of a record in their order.
constexpr QString TPlayListBoxItem::*kStringFields[] = {
    &TPlayListBoxItem::FullPathAndFilename, &TPlayListBoxItem::ArtistName,      &TPlayListBoxItem::TitleName,
    &TPlayListBoxItem::AlbumName,           &TPlayListBoxItem::TitleAlbumGenre, &TPlayListBoxItem::TitleAlbumYear,
};

// The 32-bit fields between the length and the file size, and those after the file date
// up to the bands.
constexpr int32_t TPlayListBoxItem::*kFieldsBeforeSize[] = {
    &TPlayListBoxItem::TitleCDIndex,
    &TPlayListBoxItem::PlaybackStartPos,
    &TPlayListBoxItem::PlaybackEndPos,
    &TPlayListBoxItem::FilePlaybackLength,
};
// The order of these members is the order of their bytes in the stream. Reordering them changes
// the file format.
constexpr int32_t TPlayListBoxItem::*kFieldsAfterSize[] = {
    &TPlayListBoxItem::FileDate,        &TPlayListBoxItem::PitchValue,  &TPlayListBoxItem::TempoValue,
    &TPlayListBoxItem::SampleRateValue, &TPlayListBoxItem::PreAmpValue,
};

// The layout is four 32-bit fields (16 bytes), then the 64-bit size (8), then five 32-bit fields
// (20), then 4 bytes per band, then one flag byte, all little-endian. The caller must provide all
// of these bytes.
void DecodeFixedFields(const uchar* p, TPlayListBoxItem& item)
{
    for (auto field : kFieldsBeforeSize) {
        item.*field = qFromLittleEndian<qint32>(p);
        p += 4;
    }
    item.FileSize = qFromLittleEndian<qint64>(p);
    p += 8;
    for (auto field : kFieldsAfterSize) {
        item.*field = qFromLittleEndian<qint32>(p);
        p += 4;
    }
    for (int32_t& band : item.EQBandValues) {
        band = qFromLittleEndian<qint32>(p);
        p += 4;
    }
    // Any nonzero flag byte reads as true.
    item.TagsRead = *p != 0;
}

void EncodeFixedFields(const TPlayListBoxItem& item, uchar* p)
{
    for (auto field : kFieldsBeforeSize) {
        qToLittleEndian<qint32>(item.*field, p);
        p += 4;
    }
    qToLittleEndian<qint64>(item.FileSize, p);
    p += 8;
    for (auto field : kFieldsAfterSize) {
        qToLittleEndian<qint32>(item.*field, p);
        p += 4;
    }
    for (int32_t band : item.EQBandValues) {
        qToLittleEndian<qint32>(band, p);
        p += 4;
    }
    *p = item.TagsRead ? 1 : 0;
}

} // namespace

bool ReadPlaylistItem(const QByteArray& bytes, qsizetype& position, TPlayListBoxItem& item)
{
    for (auto field : kStringFields)
        if (!ReadStreamString(bytes, position, item.*field))
            return false;
    // Comparing the remaining byte count, rather than adding to position, avoids overflow. On
    // failure, position has already moved past the strings and the item is partly filled.
    if (bytes.size() - position < kPlaylistItemFixedBytes)
        return false;
    // qFromLittleEndian reads through a byte pointer, so the record needs no alignment inside the
    // array.
    DecodeFixedFields(reinterpret_cast<const uchar*>(bytes.constData() + position), item);
    position += kPlaylistItemFixedBytes;
    return true;
}

void WritePlaylistItem(QByteArray& bytes, const TPlayListBoxItem& item)
{
    for (auto field : kStringFields)
        AppendStreamString(bytes, item.*field);
    uchar fixed[kPlaylistItemFixedBytes];
    // The fixed part is encoded into a stack buffer and appended in one step, using the same
    // layout that DecodeFixedFields reads.
    EncodeFixedFields(item, fixed);
    bytes.append(reinterpret_cast<const char*>(fixed), sizeof fixed);
}

namespace {

// The number of whole records, found by stepping over them.
int CountRecords(const QByteArray& bytes)
{
    // A pre-scan used only to reserve room; a trailing partial record is not counted.
    int records = 0;
    qsizetype position = 0;
    while (position < bytes.size()) {
        for (int field = 0; field < 6; ++field)
            if (!SkipStreamString(bytes, position))
                return records;
        if (bytes.size() - position < kPlaylistItemFixedBytes)
            return records;
        position += kPlaylistItemFixedBytes;
        ++records;
    }
    return records;
}

} // namespace

// Records are appended until the first one that cannot be read, and the rows read before it are
// kept. Empty input gives zero records and is not marked damaged. With clearFirst false, the
// records follow the existing rows.
PlaylistStreamResult ReadPlaylistFromStream(PlaylistModel& list, const QByteArray& bytes, bool clearFirst)
{
    PlaylistUpdate update(list);
    if (clearFirst)
        list.Clear();
    list.Reserve(list.Count() + CountRecords(bytes));
    PlaylistStreamResult result;
    qsizetype position = 0;
    while (position < bytes.size()) {
        TPlayListBoxItem item;
        if (!ReadPlaylistItem(bytes, position, item)) {
            result.damaged = true;
            break;
        }
        list.Append(std::move(item));
        ++result.records;
    }
    return result;
}

QByteArray PlaylistToBytes(const PlaylistModel& list)
{
    QByteArray bytes;
    // This is only a capacity hint; the array grows beyond it as needed.
    bytes.reserve(qsizetype(list.Count()) * 256);
    for (int row = 0; row < list.Count(); ++row)
        WritePlaylistItem(bytes, list.Item(row));
    return bytes;
}

} // namespace morvex
