// Keeping a damaged file beside it; see damaged_file.h.
#include "core/damaged_file.h"

#include "core/ui_service.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvex {

namespace {

constexpr int kMaximumCopies = 1000;

} // namespace

QString KeepDamagedFile(const QString& FileName)
{
    // Only a regular file holds bytes to keep: a copy of a pipe or a device would be empty or
    // endless, whatever it was said to keep.
    struct stat original {};
    if (::stat(QFile::encodeName(FileName).constData(), &original) != 0 || !S_ISREG(original.st_mode))
        return {};
    const QString base = FileName + QStringLiteral(".damaged");
    for (int number = 0; number < kMaximumCopies; ++number) {
        const QString copy = number == 0 ? base : base + u'.' + QString::number(number);
        if (QFile::exists(copy))
            continue;
        // A second name for the same bytes costs nothing whatever the file's size (a damaged
        // file may be hundreds of megabytes). It keeps the damaged bytes because the program
        // never writes a file in place: a save puts a new file under the name by a rename. A
        // link names the file a symbolic link points to, which is the file a save replaces.
        if (::linkat(AT_FDCWD, QFile::encodeName(FileName).constData(), AT_FDCWD, QFile::encodeName(copy).constData(),
                     AT_SYMLINK_FOLLOW)
            == 0)
            return copy;
        if (errno == EEXIST)
            continue; // made meanwhile by someone else
        // Where the file system has no links: a copy (never overwriting), which counts only
        // when it is whole (a full disk may cut it short).
        if (!QFile::copy(FileName, copy))
            return {};
        if (QFileInfo(copy).size() == original.st_size)
            return copy;
        QFile::remove(copy);
        return {};
    }
    return {};
}

void ReportDamagedFile(const QString& failure, const QString& FileName)
{
    const QString copy = KeepDamagedFile(FileName);
    ShowMessage(failure + u'\n'
                + (copy.isEmpty() ? QStringLiteral("The damaged file could not be kept: ") + FileName
                                  : QStringLiteral("The damaged file was kept as ") + copy));
}

} // namespace morvex
