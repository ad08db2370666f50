// The playlist item stream: records written back to back with no header, count or trailer.
// It is the player's own playlist file (.VXL) and the exchange format with input plug-ins.
//
// A record: six strings (a 32-bit signed little-endian byte length, then the UTF-8 bytes),
// then 85 bytes of fixed fields, all little-endian - CD index, start, end and length (int32),
// file size (int64), file date, pitch, tempo, sample rate, pre-amp and the ten bands (int32),
// tags-read (one byte, 0 or 1).
#pragma once

#include "playlist/playlist_model.h"

#include <QByteArray>
#include <QIODevice>

namespace morvex {

constexpr int kPlaylistItemFixedBytes = 85;

// Reads one record at the device's position. False when the record is damaged - a string
// length below 0 or beyond the bytes left, or a record cut short - and then `item` may hold
// part of it. Nothing is allocated beyond what the device holds.
bool ReadPlaylistItem(QIODevice& stream, TPlayListBoxItem& item);
// Writes one record at the device's position; false when the device takes less.
bool WritePlaylistItem(QIODevice& stream, const TPlayListBoxItem& item);

struct PlaylistStreamResult {
    int records = 0;        // rows appended
    bool damaged = false;   // the stream ended inside a record or held a hostile length
};

// Optionally clears the playlist, then appends every whole record from position 0 to the end.
// At the first damaged record the reading stops: a record whose fields cannot all be read is
// not appended (its missing fields would come from another item).
PlaylistStreamResult ReadPlaylistFromStream(PlaylistModel& list, QIODevice& stream, bool clearFirst);
PlaylistStreamResult ReadPlaylistFromBytes(PlaylistModel& list, const QByteArray& bytes, bool clearFirst);

// Writes every row's record, first row first, at the device's position (neither rewound nor
// emptied); false when the device takes less.
bool WritePlaylistToStream(const PlaylistModel& list, QIODevice& stream);
QByteArray PlaylistToBytes(const PlaylistModel& list);

} // namespace morvex
