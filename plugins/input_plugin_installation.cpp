// Fills the lower folders' hooks with the input plug-in host; see input_plugin_installation.h.
#include "plugins/input_plugin_installation.h"

#include "engine/audio_engine_interface.h"
#include "engine/engine_input_plugins.h"
#include "plugins/archive_helpers.h"
#include "plugins/input_plugin_host.h"
#include "plugins/plugin_library.h"
#include "skin/skin_loader.h"

namespace morvex {

// Each hook reads the main window handle when it runs, not when it is installed, so loading and
// scanning use the window as it stands at that call.
void InstallInputPluginHost()
{
    EngineInputPluginHooks& engine = EngineInputPlugins();
    engine.loadAll = [](const QStringList& FileNames) {
        LoadAllInputPlugins(FileNames, PluginHostWindow(MORVEX_AUDIOVIDEO_API_MainWindowHandle));
    };
    engine.unloadAll = [] { UnloadAllInputPlugins(); };
    engine.readFormats = [](const QString& FileName, InputPluginScanInfo& Info) {
        return ReadInputPluginFormats(FileName, PluginHostWindow(MORVEX_AUDIOVIDEO_API_MainWindowHandle), Info);
    };
    // A compressed skin of the player's own type is unpacked directly. Every other type goes
    // through the skin-archive plug-ins, which accept only a Folder inside "tempunzipped".
    SkinArchiveUnpacker() = [](const QString& SkinName, SkinType Type, const QString& Folder) {
        return Type == VelmoraAudioPlayerCompressedSkinType ? ExtractAllFromArchive(SkinName, Folder)
                                                            : ExtractWithInputPlugin(SkinName, Folder);
    };
}

} // namespace morvex
