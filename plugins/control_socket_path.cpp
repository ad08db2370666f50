// The external-control socket's place and its private folder; see control_socket_path.h.
#include "plugins/control_socket_path.h"

#include "core/program_paths.h"
#include "plugins/control_socket_place.h"

#include <QFileInfo>

namespace morvex {

// An unset and an empty XDG_RUNTIME_DIR both pass null, so the path falls back to the program
// folder.
QString ControlSocketPath()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return QFile::decodeName(ControlSocketPathFor(runtime.isEmpty() ? nullptr : runtime.constData(),
                                                  QFile::encodeName(ProgramFolder()).toStdString())
                                 .c_str());
}

// Only the folder that holds the socket is made private. The handle is tested for validity and is
// not kept.
bool PrepareControlSocketFolder(const QString& SocketPath)
{
    return OpenPrivateFolder(QFile::encodeName(QFileInfo(SocketPath).absolutePath()).toStdString()).IsValid();
}

} // namespace morvex
