// Texts that stand for bytes: file names on Linux and the strings of the player's own files are
// byte strings, mostly but not always UTF-8 (a song named in another encoding). They are decoded
// as UTF-8 where they are valid; each byte of an invalid sequence becomes one lone surrogate
// U+DC80..U+DCFF, which no valid UTF-8 can produce. Encoding turns those back into their byte,
// so bytes -> text -> bytes gives the same bytes, and such a name still opens its file.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace morvex {

QString StringFromBytes(QByteArrayView bytes);
QByteArray BytesFromString(const QString& text);

// The bytes of a file name for the system's calls (open, stat, the audio library); the reverse
// for names the system hands back (folder listings).
inline QByteArray LocalFileName(const QString& fileName)
{
    return BytesFromString(fileName);
}
inline QString FileNameFromLocal(QByteArrayView name)
{
    return StringFromBytes(name);
}
// The size of a regular file (links followed) reached through its bytes; -1 when there is none.
qint64 LocalFileSize(const QString& fileName);

} // namespace morvex
