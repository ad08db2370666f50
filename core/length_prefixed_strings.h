// Strings in the player's binary files (playlists, the item stream of input plug-ins, the
// media library): a 32-bit signed little-endian byte length followed by exactly that many
// UTF-8 bytes, no terminator. "" is the four bytes 00 00 00 00.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace morvex {

// The longest text a record of the player's own files can hold (a tag, a path or address, a
// name), in UTF-8 bytes. No real tag or path comes near it; a longer one marks a damaged or
// hostile record, read like a length beyond the bytes left.
inline constexpr qsizetype kMaxStoredTextBytes = qsizetype(1) << 20;

// Writes the length and the bytes at the device's position; false when it comes short, or when
// the bytes are more than a record can hold (kMaxStoredTextBytes). A text longer than that is
// written cut at a character's start, so every record written reads back.
bool WriteStreamString(QIODevice& stream, const QString& S);
bool WriteStreamBytes(QIODevice& stream, const QByteArray& bytes);

// Reads one string at the device's position. A missing or short length, a length below 0, one
// beyond the bytes left or one beyond kMaxStoredTextBytes is a damaged file: the result is
// false, S is left as it was and nothing of that length is allocated.
bool ReadStreamString(QIODevice& stream, QString& S);
bool ReadStreamBytes(QIODevice& stream, QByteArray& bytes);

// The same over bytes already in memory, from `position`, which moves past the string on
// success (large files are parsed this way, without a device call per field).
bool ReadStreamString(const QByteArray& bytes, qsizetype& position, QString& S);
// Steps over one string without reading it; false (position unchanged) where reading fails.
bool SkipStreamString(const QByteArray& bytes, qsizetype& position);
// Appends the length and the bytes (a text too long for a record cut as above).
bool AppendStreamString(QByteArray& bytes, const QString& S);

} // namespace morvex
