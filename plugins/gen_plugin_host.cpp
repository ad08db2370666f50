// The general plug-in host; see gen_plugin_host.h.
#include "plugins/gen_plugin_host.h"

#include "core/folder_listing.h"
#include "core/program_paths.h"
#include "core/ui_service.h"
#include "engine/audio_engine_interface.h"

namespace morvex {

// Count is the number of live entries, packed from index 0; Entries can be longer than Count, and
// slots past Count hold null records left by failed loads.
MORVEX_gen_PLUGIN_DLL_Table GenPluginTable;

namespace {

using Record = tMORVEX_gen_PLUGIN_API_LOADED_DLL_Structure;

Tvxgen_plugin_structure* LoadedPlugin(const Record* Host)
{
    return Host && Host->Loaded ? Host->Plugin : nullptr;
}

// Does nothing for a missing or not-Loaded record or an empty slot; otherwise the call runs
// through GuardedPluginCall.
void CallLoaded(const Record* Host, Tvxgen_NotifyProc Tvxgen_plugin_structure::*slot)
{
    Tvxgen_plugin_structure* plugin = LoadedPlugin(Host);
    if (!plugin)
        return;
    if (const Tvxgen_NotifyProc procedure = plugin->*slot)
        GuardedPluginCall([&] { procedure(); });
}

} // namespace

QString GenPluginFolder()
{
    return ProgramFolder() + QStringLiteral("genplugins/");
}

// 0xFFFF comes back both when the record or its Init is missing and when the guarded call falls
// back.
int32_t InitGenPlugin(const Record* Host, const QString& Folder)
{
    Tvxgen_plugin_structure* plugin = LoadedPlugin(Host);
    if (!plugin || !plugin->Init)
        return 0xFFFF;
    // The bytes live in a local until the function returns, so the pointer passed to Init stays
    // valid for the whole call.
    const QByteArray folder = PluginText(Folder);
    const Tvxgen_InitProc init = plugin->Init;
    return GuardedPluginCall<int32_t>(0xFFFF, [&] { return init(folder.constData()); });
}

void ConfigureGenPlugin(const Record* Host)
{
    CallLoaded(Host, &Tvxgen_plugin_structure::Configure);
}

void QuitGenPlugin(const Record* Host)
{
    CallLoaded(Host, &Tvxgen_plugin_structure::Quit);
}

bool LoadGenPlugin(pMORVEX_gen_PLUGIN_API_LOADED_DLL_Structure& Host, const QString& FileName, uintptr_t HostWindow)
{
    UnloadGenPlugin(Host);
    Host = std::make_unique<Record>();
    if (OpenPluginIntoRecord(*Host, FileName, GenPluginFolder(), vxgen_EntryPointName, HostWindow)) {
        // Loaded is set here, before any Init, because every wrapper, Init included, skips a
        // record that is not Loaded.
        Host->Loaded = true;
        return true;
    }
    Host.reset();
    ShowMessage(QStringLiteral("Error Loading gen plugin: ") + FileName);
    return false;
}

void UnloadGenPlugin(pMORVEX_gen_PLUGIN_API_LOADED_DLL_Structure& Host)
{
    Host.reset(); // closes the library
}

void LoadAllGenPlugins()
{
    GenPluginTable.Count = 0;
    const QString folder = GenPluginFolder();
    const uintptr_t hostWindow = PluginHostWindow(MORVEX_AUDIOVIDEO_API_MainWindowHandle);
    QStringList files; // full paths, in the directory's own order
    ListFilesInFolder(folder, QStringLiteral("libvxgen_*.so"), files);
    for (const QString& file : files) {
        // A failed file leaves its slot for the next one: with files a, b and c where b fails, a
        // goes to 0, b is tried at 1 and reset, c lands at 1, and Count ends at 2.
        const size_t at = size_t(GenPluginTable.Count);
        if (GenPluginTable.Entries.size() <= at)
            GenPluginTable.Entries.resize(at + 1);
        pMORVEX_gen_PLUGIN_API_LOADED_DLL_Structure& entry = GenPluginTable.Entries[at];
        const bool loaded = GuardedPluginCall<bool>(false, [&] {
            if (!LoadGenPlugin(entry, file, hostWindow))
                return false;
            // Init's result is ignored, so a plug-in whose Init fails still counts as loaded.
            InitGenPlugin(entry.get(), folder);
            return true;
        });
        if (loaded)
            ++GenPluginTable.Count;
        else
            UnloadGenPlugin(entry);
    }
}

void UnloadAllGenPlugins()
{
    while (GenPluginTable.Count > 0) {
        // Count is lowered first so that it indexes the last live entry, and Quit runs before the
        // library is closed.
        --GenPluginTable.Count;
        pMORVEX_gen_PLUGIN_API_LOADED_DLL_Structure& entry = GenPluginTable.Entries[size_t(GenPluginTable.Count)];
        QuitGenPlugin(entry.get());
        UnloadGenPlugin(entry);
    }
}

} // namespace morvex
