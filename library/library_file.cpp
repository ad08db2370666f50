// The library file's record layout; see library_file.h.
#include "library/library_file.h"

#include "core/length_prefixed_strings.h"
#include "core/program_paths.h"

#include <QBuffer>
#include <QtEndian>

namespace morvex {

namespace {

template <typename T>
bool WriteInteger(QIODevice& stream, T value)
{
    // Integers are written as sizeof(T) little-endian bytes, so the file's layout does not depend
    // on the machine's byte order, and the field's type fixes its width in the file.
    char bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    // A short write counts as a failure, which WriteLibraryRecords uses to drop the whole record.
    return stream.write(bytes, sizeof(T)) == qint64(sizeof(T));
}

template <typename T>
bool ReadInteger(QIODevice& stream, T& value)
{
    char bytes[sizeof(T)];
    // On a short read the value is left unchanged and false is returned.
    if (stream.read(bytes, sizeof(T)) != qint64(sizeof(T)))
        return false;
    value = qFromLittleEndian<T>(bytes);
    return true;
}

} // namespace

QString LibraryFileName()
{
    return ProgramFile(QStringLiteral(".SDB"));
}

bool WriteLibraryRecord(QIODevice& stream, const TLibraryForSongsItem& item)
{
    // The field order and each integer's type define the record layout, so any change here must be
    // made the same way in ReadLibraryRecord or older files read wrongly.
    return WriteStreamString(stream, item.ArtistName) && WriteStreamString(stream, item.AlbumName)
           && WriteStreamString(stream, item.TitleName) && WriteStreamString(stream, item.TitleAlbumGenre)
           && WriteStreamString(stream, item.TitleAlbumYear) && WriteInteger(stream, item.TitleCDIndex)
           && WriteInteger(stream, item.PlaybackStartPos) && WriteInteger(stream, item.PlaybackEndPos)
           && WriteInteger(stream, item.FilePlaybackLength) && WriteInteger(stream, item.FileSize)
           && WriteInteger(stream, item.FileDate) && WriteInteger(stream, item.TitleRating)
           && WriteStreamString(stream, item.CDDB_ID) && WriteStreamString(stream, item.FullPathAndFilename);
}

bool ReadLibraryRecord(QIODevice& stream, TLibraryForSongsItem& item)
{
    // Reading into a local item means a record that fails halfway leaves the caller's item
    // unchanged.
    TLibraryForSongsItem read;
    if (!(ReadStreamString(stream, read.ArtistName) && ReadStreamString(stream, read.AlbumName)
          && ReadStreamString(stream, read.TitleName) && ReadStreamString(stream, read.TitleAlbumGenre)
          && ReadStreamString(stream, read.TitleAlbumYear) && ReadInteger(stream, read.TitleCDIndex)
          && ReadInteger(stream, read.PlaybackStartPos) && ReadInteger(stream, read.PlaybackEndPos)
          && ReadInteger(stream, read.FilePlaybackLength) && ReadInteger(stream, read.FileSize)
          && ReadInteger(stream, read.FileDate) && ReadInteger(stream, read.TitleRating)
          && ReadStreamString(stream, read.CDDB_ID) && ReadStreamString(stream, read.FullPathAndFilename)))
        return false;
    item = std::move(read);
    return true;
}

bool ReadLibraryRecords(const QByteArray& bytes, const std::function<void(TLibraryForSongsItem&&)>& take)
{
    QByteArray image = bytes; // shared, not copied
    QBuffer buffer(&image);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    // Empty bytes give true with no records; a bad record stops the read and returns false, though
    // the records before it have already been handed to take.
    while (!buffer.atEnd()) {
        TLibraryForSongsItem item;
        if (!ReadLibraryRecord(buffer, item))
            return false;
        take(std::move(item));
    }
    return true;
}

QByteArray WriteLibraryRecords(const std::vector<TLibraryForSongsItem>& items)
{
    QByteArray image;
    QBuffer buffer(&image);
    buffer.open(QIODevice::WriteOnly);
    for (const TLibraryForSongsItem& item : items) {
        // A record that cannot be written whole is left out, not left half-written.
        const qint64 start = buffer.pos();
        if (!WriteLibraryRecord(buffer, item)) {
            buffer.seek(start);
            // Moving the buffer back is not enough on its own, because the bytes already written
            // would remain in the array, so the array is shortened too.
            image.truncate(start);
        }
    }
    buffer.close();
    return image;
}

} // namespace morvex
