// The working folders; see program_folders.h.
#include "windows/program_folders.h"

#include "core/program_paths.h"

#include <QDir>

namespace morvex {

QStringList ProgramFolderNames()
{
    return {QStringLiteral("skins"),
            QStringLiteral("dspplugins"),
            QStringLiteral("genplugins"),
            QStringLiteral("localcddatabase"),
            QStringLiteral("visplugins"),
            QStringLiteral("cdartwork"),
            QStringLiteral("addons"),
            QStringLiteral("recordedfiles"),
            QStringLiteral("tempunzipped"),
            QStringLiteral("tempunzipped/info"),
            QStringLiteral("tempunzipped/skins"),
            QStringLiteral("tempunzipped/extracted")};
}

void CreateProgramFolders()
{
    // The base text is joined to each name with no separator added, so it has to end with one.
    const QString base = ProgramFolder();
    // Nested names such as "tempunzipped/info" come after their parent in the list. QDir::mkdir
    // makes only the last level of a path, so the parent has to exist first.
    for (const QString& name : ProgramFolderNames()) {
        const QString path = base + name;
        // If a parent folder cannot be made, its nested folders fail too, and neither failure is
        // noticed here.
        if (!QDir(path).exists())
            QDir().mkdir(path);
    }
}

} // namespace morvex
