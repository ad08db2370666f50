// Reading and writing the playlist item stream; see playlist_stream.h.
#include "playlist/playlist_stream.h"

#include "core/length_prefixed_strings.h"

#include <QBuffer>
#include <QtEndian>

namespace morvex {

namespace {

// The six strings of a record in their order.
constexpr QString TPlayListBoxItem::* kStringFields[] = {
    &TPlayListBoxItem::FullPathAndFilename, &TPlayListBoxItem::ArtistName,
    &TPlayListBoxItem::TitleName,           &TPlayListBoxItem::AlbumName,
    &TPlayListBoxItem::TitleAlbumGenre,     &TPlayListBoxItem::TitleAlbumYear,
};

// The 32-bit fields between the length and the file size, and those after the file date
// up to the bands.
constexpr int32_t TPlayListBoxItem::* kFieldsBeforeSize[] = {
    &TPlayListBoxItem::TitleCDIndex, &TPlayListBoxItem::PlaybackStartPos,
    &TPlayListBoxItem::PlaybackEndPos, &TPlayListBoxItem::FilePlaybackLength,
};
constexpr int32_t TPlayListBoxItem::* kFieldsAfterSize[] = {
    &TPlayListBoxItem::FileDate,        &TPlayListBoxItem::PitchValue,
    &TPlayListBoxItem::TempoValue,      &TPlayListBoxItem::SampleRateValue,
    &TPlayListBoxItem::PreAmpValue,
};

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

bool ReadPlaylistItem(QIODevice& stream, TPlayListBoxItem& item)
{
    for (auto field : kStringFields)
        if (!ReadStreamString(stream, item.*field))
            return false;
    uchar fixed[kPlaylistItemFixedBytes];
    if (stream.read(reinterpret_cast<char*>(fixed), sizeof fixed) != sizeof fixed)
        return false;
    DecodeFixedFields(fixed, item);
    return true;
}

bool WritePlaylistItem(QIODevice& stream, const TPlayListBoxItem& item)
{
    for (auto field : kStringFields)
        if (!WriteStreamString(stream, item.*field))
            return false;
    uchar fixed[kPlaylistItemFixedBytes];
    EncodeFixedFields(item, fixed);
    return stream.write(reinterpret_cast<const char*>(fixed), sizeof fixed) == sizeof fixed;
}

PlaylistStreamResult ReadPlaylistFromStream(PlaylistModel& list, QIODevice& stream, bool clearFirst)
{
    PlaylistUpdate update(list);
    if (clearFirst)
        list.clear();
    PlaylistStreamResult result;
    if (!stream.seek(0))
        return result;
    while (stream.pos() < stream.size()) {
        TPlayListBoxItem item;
        if (!ReadPlaylistItem(stream, item)) {
            result.damaged = true;
            break;
        }
        list.append(std::move(item));
        ++result.records;
    }
    return result;
}

PlaylistStreamResult ReadPlaylistFromBytes(PlaylistModel& list, const QByteArray& bytes, bool clearFirst)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadPlaylistFromStream(list, buffer, clearFirst);
}

bool WritePlaylistToStream(const PlaylistModel& list, QIODevice& stream)
{
    for (int row = 0; row < list.count(); ++row)
        if (!WritePlaylistItem(stream, list.item(row)))
            return false;
    return true;
}

QByteArray PlaylistToBytes(const PlaylistModel& list)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WritePlaylistToStream(list, buffer);
    return bytes;
}

} // namespace morvex
