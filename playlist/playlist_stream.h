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

namespace morvex {

constexpr int kPlaylistItemFixedBytes = 85;

// Reads one record at `position` of the bytes, moving it past the record. False when the
// record is damaged - a string length below 0 or beyond the bytes left, or a record cut
// short - and then `item` may hold part of it. Nothing is allocated beyond what the bytes hold.
bool ReadPlaylistItem(const QByteArray& bytes, qsizetype& position, TPlayListBoxItem& item);
// Appends one record to the bytes.
void WritePlaylistItem(QByteArray& bytes, const TPlayListBoxItem& item);

struct PlaylistStreamResult {
    int records = 0;      // rows appended
    bool damaged = false; // the stream ended inside a record or held a hostile length
};

// Optionally clears the playlist, then appends every whole record of the stream (a file or a
// plug-in's stream read whole) from position 0 to the end.
// At the first damaged record the reading stops: a record whose fields cannot all be read is
// not appended (its missing fields would come from another item).
PlaylistStreamResult ReadPlaylistFromStream(PlaylistModel& list, const QByteArray& bytes, bool clearFirst);

// Every row's record, first row first: the bytes of the playlist file, or of a plug-in's stream.
QByteArray PlaylistToBytes(const PlaylistModel& list);

} // namespace morvex
