// The external-control socket's place and its private folder; see control_socket_path.h.
#include "plugins/control_socket_path.h"

#include "core/program_paths.h"
#include "plugins/control_socket_place.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvex {

QString ControlSocketPath()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return QFile::decodeName(ControlSocketPathFor(runtime.isEmpty() ? nullptr : runtime.constData(),
                                                  QFile::encodeName(ProgramFolder()).toStdString())
                                 .c_str());
}

bool PrepareControlSocketFolder(const QString& SocketPath)
{
    const QString folder = QFileInfo(SocketPath).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    // Opened without following a link (a link in its place could point anywhere) and checked
    // and changed through that one handle, so nothing can swap the folder in between.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool ours = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
    const bool private_ = ours && ((info.st_mode & 07777) == 0700 || ::fchmod(fd, 0700) == 0);
    ::close(fd);
    return private_;
}

} // namespace morvex
