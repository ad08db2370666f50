// Small archives for tests, written with libarchive in each format the archive plug-in reads,
// including the member kinds an extractor must refuse: links, absolute names, "..".
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace morvex::test {

enum class ArchiveKind { Zip, SevenZip, Tar, TarGzip, TarBzip2, TarXz };

struct ArchiveEntry {
    QByteArray name;
    QByteArray content;
    QByteArray linkTarget; // not empty: a symbolic link to this
    bool folder = false;
};

inline ArchiveEntry ArchiveFile(const QByteArray& name, const QByteArray& content)
{
    return {name, content, {}, false};
}
inline ArchiveEntry ArchiveLink(const QByteArray& name, const QByteArray& target)
{
    return {name, {}, target, false};
}
inline ArchiveEntry ArchiveFolder(const QByteArray& name)
{
    return {name, {}, {}, true};
}

// Writes the entries in order; false when the archive cannot be written.
bool WriteArchive(const QString& path, ArchiveKind kind, const std::vector<ArchiveEntry>& entries);

// The usual extension of an archive of that kind (".zip", ".7z", ".tar", ".tar.gz", ...).
const char* ArchiveExtension(ArchiveKind kind);

} // namespace morvex::test
