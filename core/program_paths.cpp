// The executable's own location, read from /proc/self/exe; see program_paths.h.
#include "core/program_paths.h"

#include <QDir>
#include <QFileInfo>
#include <mutex>

namespace morvex {

namespace {

struct Location {
    QString folder;
    QString name;
};

std::mutex g_mutex;
Location g_override;

Location ExecutableLocation()
{
    // Resolved once on first use and kept for the whole run; the link is followed to the real
    // file, so a symbolic link to the executable still gives its real folder.
    static const Location location = [] {
        const QFileInfo exe(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
        Location l;
        l.folder = exe.absolutePath();
        // Only the last suffix is dropped: "a.b.c" gives "a.b".
        l.name = exe.completeBaseName();
        return l;
    }();
    return location;
}

Location Current()
{
    std::lock_guard lock(g_mutex);
    // An empty override folder means none is set; the lock keeps this read from racing
    // SetProgramLocation.
    return g_override.folder.isEmpty() ? ExecutableLocation() : g_override;
}

} // namespace

QString ProgramFolder()
{
    QString folder = Current().folder;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString ProgramName()
{
    return Current().name;
}

QString ProgramFile(const QString& extension)
{
    return ProgramFolder() + ProgramName() + extension;
}

void SetProgramLocation(const QString& folder, const QString& name)
{
    std::lock_guard lock(g_mutex);
    // cleanPath drops a trailing separator, and ProgramFolder adds one back.
    g_override.folder = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
    g_override.name = name;
}

} // namespace morvex
