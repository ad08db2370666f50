// Opening visualisation plug-in libraries; see vis_plugin_library.h.
#include "plugins/vis_plugin_library.h"

#include "core/program_paths.h"

#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>

namespace morvex {

struct VisPluginLibrary::Opened {};

bool VisPluginPathAllowed(const QString& FileName)
{
    const QString folder = QFileInfo(ProgramFolder() + QStringLiteral("visplugins")).canonicalFilePath();
    const QFileInfo file(FileName);
    const QString resolved = file.canonicalFilePath();
    if (folder.isEmpty() || resolved.isEmpty() || !QFileInfo(resolved).isFile())
        return false;
    return resolved.startsWith(folder + QLatin1Char('/'));
}

std::unique_ptr<VisPluginLibrary> VisPluginLibrary::Open(const QString& FileName)
{
    if (!VisPluginPathAllowed(FileName))
        return nullptr;
    const QByteArray path = QFile::encodeName(QFileInfo(FileName).canonicalFilePath());
    void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    auto query = reinterpret_cast<TVisQueryModuleProc>(dlsym(handle, VIS_ENTRY_POINT_NAME));
    bool threw = true;
    const TVisInfo* info = nullptr;
    if (query) {
        info = GuardedVisCall<const TVisInfo*>(nullptr, [&] {
            const TVisInfo* result = query();
            threw = false;
            return result;
        });
    }
    if (!query || threw) {
        dlclose(handle);
        return nullptr;
    }
    return std::make_unique<VisPluginLibrary>(Opened{}, handle, info);
}

VisPluginLibrary::~VisPluginLibrary()
{
    dlclose(m_handle);
}

} // namespace morvex
