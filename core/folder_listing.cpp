// Folder listing and scanning; see folder_listing.h.
#include "core/folder_listing.h"

#include "core/byte_strings.h"
#include "core/text_utils.h"

#include <QFileInfo>
#include <algorithm>
#include <dirent.h>
#include <fnmatch.h>
#include <limits>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace morvex {

namespace {

QString WithDelimiter(const QString& folder)
{
    // "/music" becomes "/music/", and a name that already ends with a slash stays as it is.
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// This lets DirHandle close the folder on every return.
struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// Calls visit(name) for every entry except "." and "..", in name order (the order the file
// system keeps them in is no order a user would recognise).
template <typename Visit>
void ForEachEntry(const QString& dir, Visit&& visit)
{
    // A folder that cannot be opened, missing or forbidden, simply gives no visits.
    DirHandle d(opendir(LocalFileName(dir).constData()));
    if (!d)
        return;
    struct Entry {
        QByteArray raw;
        QString name;
    };
    std::vector<Entry> entries;
    while (const dirent* e = readdir(d.get())) {
        const char* n = e->d_name;
        if ((n[0] == '.' && n[1] == '\0') || (n[0] == '.' && n[1] == '.' && n[2] == '\0'))
            continue;
        // The raw bytes are kept beside the decoded name. Callers then reach each entry by its
        // exact bytes even when they are no valid UTF-8.
        QByteArray raw(n);
        QString name = FileNameFromLocal(raw);
        entries.push_back({std::move(raw), std::move(name)});
    }
    // The folder is closed before any visit. A recursive Scan therefore holds at most one folder
    // open, however deep it goes.
    d.reset();
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int c = CompareNamesNaturally(a.name, b.name);
        // Names that compare equal naturally are ordered by their raw bytes, so the order is total
        // and the same on each listing.
        return c != 0 ? c < 0 : a.raw < b.raw;
    });
    for (const Entry& entry : entries)
        visit(entry.raw);
}

bool IsDvdVideoFolder(const QString& dir)
{
    // The folder's path must end with VIDEO_TS/ in any case and hold VIDEO_TS.IFO.
    // "/dvd/video_ts/" qualifies, "/dvd/VIDEO_TS/x/" does not.
    static const QString kFolder = QStringLiteral("VIDEO_TS/");
    const QString upper = dir.toUpper();
    const qsizetype at = upper.indexOf(kFolder);
    return at >= 0 && upper.mid(at) == kFolder && QFileInfo::exists(dir + QStringLiteral("VIDEO_TS.IFO"));
}

using FolderId = std::pair<dev_t, ino_t>;

void Scan(const QString& folder, const QString& mask, QStringList& list, std::set<FolderId>& visited)
{
    struct stat st;
    if (stat(LocalFileName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return;
    // Each folder is marked by its device and inode. stat follows links, so a link back to an
    // ancestor would otherwise make the scan loop; a folder reached twice is also listed only
    // once.
    if (!visited.insert({st.st_dev, st.st_ino}).second)
        return;
    // The files of a folder come before those of its sub-folders, depth first in name order.
    ListFilesInFolder(folder, mask, list);
    const QString dir = WithDelimiter(folder);
    // Every entry is tried, and Scan's stat drops those that are no folders.
    ForEachEntry(dir, [&](const QByteArray& name) { Scan(dir + FileNameFromLocal(name), mask, list, visited); });
}

} // namespace

void ListFilesInFolder(const QString& Folder, const QString& Mask, QStringList& List)
{
    const QString dir = WithDelimiter(Folder);
    const QByteArray pattern = LocalFileName(Mask);
    const QString maskExtension = ExtractFileExt(Mask).toUpper();
    const bool dvd = IsDvdVideoFolder(dir);
    ForEachEntry(dir, [&](const QByteArray& rawName) {
        // fnmatch runs on the raw bytes with no flags, so the match is case-sensitive and a
        // leading dot is matched like any other character.
        if (fnmatch(pattern.constData(), rawName.constData(), 0) != 0)
            return;
        const QString name = FileNameFromLocal(rawName);
        const bool take =
            dvd ? name.toUpper() == QLatin1String("VIDEO_TS.IFO") : ExtractFileExt(name).toUpper() == maskExtension;
        if (take)
            List.append(dir + name);
    });
}

void ScanFolderRecursive(const QString& Folder, const QString& Mask, QStringList& List)
{
    // Each call starts with an empty visited set, so separate scans do not affect one another.
    std::set<FolderId> visited;
    Scan(Folder, Mask, List, visited);
}

void ResolvePathCase(const QString& Path, QString& Result)
{
    if (Path.isEmpty()) {
        Result.clear();
        return;
    }
    QString rest = WithDelimiter(Path);
    qsizetype slash = rest.indexOf(u'/');
    // The first component is taken without being checked. For an absolute path it is "/".
    QString probe = rest.left(slash + 1);
    Result = probe;
    rest.remove(0, slash + 1);
    while ((slash = rest.indexOf(u'/')) >= 0) {
        const QString component = rest.left(slash);
        probe += rest.left(slash + 1);
        rest.remove(0, slash + 1);
        struct stat st;
        // Each longer prefix is tested with lstat, so a dangling link still counts. Components
        // after the first missing one cannot exist, so Result ends as the path's longest existing
        // leading part: "/a/b/c" where only /a exists gives "/a".
        if (lstat(LocalFileName(probe.chopped(1)).constData(), &st) == 0)
            Result = WithDelimiter(Result) + component;
    }
    // The trailing slash is removed except when Result is "/" alone.
    if (Result.size() > 1 && Result.endsWith(u'/'))
        Result.chop(1);
}

int32_t GetFileDate(const QString& FileName)
{
    struct stat st;
    // A relative name is made absolute against the current folder first. A missing file or an
    // empty name gives -1.
    if (FileName.isEmpty() || stat(LocalFileName(QFileInfo(FileName).absoluteFilePath()).constData(), &st) != 0)
        return -1;
    // The stored form is 32 bits; later times stay at its end rather than wrapping around.
    return int32_t(
        std::clamp<int64_t>(st.st_mtime, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace morvex
