// Deleting temporary files without following links; see file_deletion.h.
#include "core/file_deletion.h"

#include <QFile>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvex {

void DeleteFolderFiles(const QString& Folder)
{
    if (Folder.isEmpty())
        return;
    // Work relative to a descriptor of the folder itself, so a link swapped in for it (or
    // for anything inside it) cannot redirect the deletion elsewhere.
    const int fd = open(QFile::encodeName(Folder).constData(),
                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return;
    }
    while (const dirent* e = readdir(dir)) {
        const char* n = e->d_name;
        if ((n[0] == '.' && n[1] == '\0') || (n[0] == '.' && n[1] == '.' && n[2] == '\0'))
            continue;
        unlinkat(fd, n, 0);   // fails for sub-folders, which stay
    }
    closedir(dir);
}

bool DeleteFileIfExists(const QString& FileName)
{
    const QByteArray name = QFile::encodeName(FileName);
    struct stat st;
    if (FileName.isEmpty() || lstat(name.constData(), &st) != 0)
        return true;
    if (S_ISDIR(st.st_mode))
        return false;
    return unlink(name.constData()) == 0 || errno == ENOENT;
}

} // namespace morvex
