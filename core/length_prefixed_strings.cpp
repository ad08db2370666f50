// Length-prefixed string I/O; see length_prefixed_strings.h. Bytes that are not UTF-8 are kept
// through a read and a write (byte_strings.h).
#include "core/length_prefixed_strings.h"

#include "core/byte_strings.h"

#include <QtEndian>

namespace morvex {

namespace {

// A text's UTF-8 bytes as a record stores them: a text longer than a record can hold (a tag
// read from a hostile file) is cut at a character's start, so the record still reads back.
QByteArray StoredText(const QString& S)
{
    QByteArray utf8 = BytesFromString(S);
    if (utf8.size() > kMaxStoredTextBytes) {
        qsizetype n = kMaxStoredTextBytes;
        while (n > 0 && (uchar(utf8[n]) & 0xC0) == 0x80)
            --n;
        utf8.truncate(n);
    }
    return utf8;
}

} // namespace

bool WriteStreamBytes(QIODevice& stream, const QByteArray& bytes)
{
    if (bytes.size() > kMaxStoredTextBytes)
        return false;
    char length[4];
    qToLittleEndian<qint32>(qint32(bytes.size()), length);
    return stream.write(length, 4) == 4 && stream.write(bytes) == bytes.size();
}

bool AppendStreamString(QByteArray& bytes, const QString& S)
{
    const QByteArray utf8 = StoredText(S);
    char length[4];
    qToLittleEndian<qint32>(qint32(utf8.size()), length);
    bytes.append(length, 4).append(utf8);
    return true;
}

bool WriteStreamString(QIODevice& stream, const QString& S)
{
    return WriteStreamBytes(stream, StoredText(S));
}

bool ReadStreamBytes(QIODevice& stream, QByteArray& bytes)
{
    char length[4];
    if (stream.read(length, 4) != 4)
        return false;
    const qint32 n = qFromLittleEndian<qint32>(length);
    // Bytes left: exact for files and buffers; for a sequential device what it has buffered.
    const qint64 left = stream.isSequential() ? stream.bytesAvailable() : stream.size() - stream.pos();
    if (n < 0 || n > left || n > kMaxStoredTextBytes)
        return false;
    QByteArray result = stream.read(n);
    if (result.size() != n)
        return false;
    bytes = std::move(result);
    return true;
}

bool SkipStreamString(const QByteArray& bytes, qsizetype& position)
{
    if (position < 0 || bytes.size() - position < 4)
        return false;
    const qint32 n = qFromLittleEndian<qint32>(bytes.constData() + position);
    if (n < 0 || n > bytes.size() - position - 4 || n > kMaxStoredTextBytes)
        return false;
    position += 4 + qsizetype(n);
    return true;
}

bool ReadStreamString(const QByteArray& bytes, qsizetype& position, QString& S)
{
    const qsizetype start = position;
    if (!SkipStreamString(bytes, position))
        return false;
    S = StringFromBytes(QByteArrayView(bytes.constData() + start + 4, position - start - 4));
    return true;
}

bool ReadStreamString(QIODevice& stream, QString& S)
{
    QByteArray bytes;
    if (!ReadStreamBytes(stream, bytes))
        return false;
    S = StringFromBytes(bytes);
    return true;
}

} // namespace morvex
