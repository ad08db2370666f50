#include "program/command_line_files.h"

#include "core/call_hook.h"
#include "core/quit_request.h"
#include "engine/bass_engine_scan.h"
#include "engine/engine_input_plugins.h"
#include "playlist/playlist_adding.h"
#include "playlist/playlist_state.h"
#include "plugins/input_plugin_host.h"
#include "windows/command_line_file.h"

namespace morvex {

void ForwardCommandLineFiles(const QStringList& arguments)
{
    // Lists and archives are read through input plug-ins, which the engine loads only at the
    // main window's first show, after this: until then they are loaded for as long as the
    // files take, or a list would become a row of its own and an archive nothing.
    const bool loadPlugins = !arguments.isEmpty() && InputPluginTable.Count == 0;
    if (loadPlugins)
        CallHook(EngineInputPlugins().loadAll, ListInputPluginFiles());
    {
        // Named once after the last file, not after each: the lookup passes over the whole
        // playlist, and the running player is handed tens of thousands of names at once.
        const DeferredCDNaming naming(PlayListBox());
        try {
            for (const QString& argument : arguments) {
                if (ProgramQuitAsked())
                    break; // the program ends without the rest
                OpenCommandLineFile(argument);
            }
        } catch (...) {
            // The remaining arguments are dropped without a message.
        }
    }
    if (loadPlugins)
        CallHook(EngineInputPlugins().unloadAll);
}

} // namespace morvex
