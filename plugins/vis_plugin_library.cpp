// Opening visualisation plug-in libraries; see vis_plugin_library.h.
#include "plugins/vis_plugin_library.h"

#include "core/byte_strings.h"
#include "core/program_paths.h"
#include "platform/system_library.h"
#include "plugins/plugin_library.h"

#include <dlfcn.h>

namespace morvex {

// Opens a visualisation plug-in only when CheckedPluginPath accepts it inside the program's
// visplugins folder, binds all its symbols at load, and asks its entry point for a descriptor
// inside the guard. Only Open can supply the empty Opened tag, so only Open constructs the object,
// which then owns the handle and closes it when destroyed.
struct VisPluginLibrary::Opened {};

std::unique_ptr<VisPluginLibrary> VisPluginLibrary::Open(const QString& FileName)
{
    const QString checked = CheckedPluginPath(FileName, ProgramFolder() + QStringLiteral("visplugins"));
    if (checked.isEmpty())
        return nullptr;
    const QByteArray path = LocalFileName(checked);
    void* handle = OpenLibraryFile(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    auto query = reinterpret_cast<TVisQueryModuleProc>(dlsym(handle, VIS_ENTRY_POINT_NAME));
    // Stays true unless the query returned, so a throwing query is told apart from one returning
    // null; a null descriptor is still kept.
    bool threw = true;
    const TVisInfo* info = nullptr;
    if (query) {
        info = GuardedVisCall<const TVisInfo*>(nullptr, [&] {
            const TVisInfo* result = query();
            threw = false;
            return result;
        });
    }
    // No object owns the handle yet, so it is closed here.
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
