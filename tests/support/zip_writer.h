// Writes small zip files for tests (archives, compressed skins), including the hostile kinds
// of member an extractor must refuse: links, absolute names and names with "..".
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace morvex::test {

struct ZipMember {
    QString name;
    QByteArray content;
    QString symlinkTarget; // not empty: the member is a symbolic link to this
    bool directory = false;
    qint64 zeros = 0; // zero bytes after the content, written without holding them
};

inline ZipMember ZipFile(const QString& name, const QByteArray& content)
{
    return {name, content, {}, false};
}
inline ZipMember ZipLink(const QString& name, const QString& target)
{
    return {name, {}, target, false};
}
inline ZipMember ZipFolder(const QString& name)
{
    return {name, {}, {}, true};
}
// A file of `bytes` zero bytes: a large member in a small archive.
inline ZipMember ZipZeros(const QString& name, qint64 bytes)
{
    return {name, {}, {}, false, bytes};
}

// How member names are stored: UTF-8 with the zip's UTF-8 flag, or in Latin-1 without it, as
// older archivers wrote them (such a name is no UTF-8 when it holds a letter beyond ASCII).
enum class ZipNames { Utf8, Latin1 };

// Writes the members in order; false when the file cannot be written.
bool WriteZip(const QString& path, const std::vector<ZipMember>& members, ZipNames names = ZipNames::Utf8);

} // namespace morvex::test
