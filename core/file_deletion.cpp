// Deleting temporary files without following links; see file_deletion.h.
//
// Everything works relative to descriptors opened with O_NOFOLLOW, so a link swapped in for a
// folder (or for anything inside it) cannot redirect the deletion elsewhere.
#include "core/file_deletion.h"

#include "core/byte_strings.h"

#include <QStringList>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvex {

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool IsDotEntry(const char* n)
{
    return n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'));
}

// Removes the regular files and links of the open folder fd, and closes fd.
void DeleteFilesOfOpenFolder(int fd)
{
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return;
    }
    while (const dirent* e = readdir(dir)) {
        if (IsDotEntry(e->d_name))
            continue;
        struct stat st;
        if (fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))
            unlinkat(fd, e->d_name, 0);
    }
    closedir(dir);
}

} // namespace

void DeleteFolderFiles(const QString& Folder)
{
    if (Folder.isEmpty())
        return;
    const int fd = open(LocalFileName(Folder).constData(), kFolderFlags);
    if (fd >= 0)
        DeleteFilesOfOpenFolder(fd);
}

void DeleteFolderFilesBelow(const QString& Base, const QString& Relative)
{
    if (Base.isEmpty())
        return;
    int fd = open(LocalFileName(Base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const QString& part : Relative.split(u'/', Qt::SkipEmptyParts)) {
        if (fd < 0)
            return;
        const int next = part == QStringLiteral("..") ? -1 : openat(fd, LocalFileName(part).constData(), kFolderFlags);
        close(fd);
        fd = next;
    }
    if (fd >= 0)
        DeleteFilesOfOpenFolder(fd);
}

bool DeleteFileIfExists(const QString& FileName)
{
    const QByteArray name = LocalFileName(FileName);
    struct stat st;
    if (FileName.isEmpty() || lstat(name.constData(), &st) != 0)
        return true;
    if (S_ISDIR(st.st_mode))
        return false;
    return unlink(name.constData()) == 0 || errno == ENOENT;
}

} // namespace morvex
