// The character set of everything the freedb client exchanges and stores, chosen by the
// protocol level it announces: below level 6 the protocol's ISO-8859-1, from level 6 UTF-8.
// Requests, replies, submissions and the local CD database files all follow the same rule, so
// a text read back is the text that was sent or received. The local CD database is the
// exception: its files are always UTF-8, so changing the level never garbles stored entries.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace morvex {

bool CDDBUsesUtf8(int32_t ProtocolLevel);
// "ISO-8859-1" or "UTF-8", as the submission's Charset header names it.
QString CDDBCharsetName(int32_t ProtocolLevel);
// Characters that ISO-8859-1 cannot hold become "?".
QByteArray EncodeCDDBText(const QString& Text, int32_t ProtocolLevel);
QString DecodeCDDBText(const QByteArray& Bytes, int32_t ProtocolLevel);

// A local CD database file: UTF-8, or ISO-8859-1 when the bytes are not valid UTF-8 (files
// stored by other programs or by earlier versions).
QString DecodeLocalCDDBText(const QByteArray& Bytes);

} // namespace morvex
