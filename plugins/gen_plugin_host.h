// The general plug-in host: every "libvxgen_*.so" of "genplugins" beside the program is loaded
// and initialised at the main window's first show into GenPluginTable, and told to quit and
// unloaded from the last to the first at its close. All on the main thread.
#pragma once

#include "plugins/include/vxgen_plugin.h"
#include "plugins/plugin_library.h"

#include <QString>
#include <cstdint>

namespace morvex {

using tMORVEX_gen_PLUGIN_API_LOADED_DLL_Structure = PluginHostRecord<Tvxgen_plugin_structure>;
using pMORVEX_gen_PLUGIN_API_LOADED_DLL_Structure = std::unique_ptr<tMORVEX_gen_PLUGIN_API_LOADED_DLL_Structure>;
using MORVEX_gen_PLUGIN_DLL_Table = PluginTable<tMORVEX_gen_PLUGIN_API_LOADED_DLL_Structure>;

// The loaded general plug-ins in the order the folder listing gave them; the preferences list
// shows them in this order, so a list index is a table index.
extern MORVEX_gen_PLUGIN_DLL_Table GenPluginTable;

// ProgramFolder() + "genplugins/".
QString GenPluginFolder();

// Wrappers: each needs a Loaded record, its structure and the procedure, and swallows whatever
// the plug-in throws. InitGenPlugin gives Init's result, or 65535 when skipped or thrown.
int32_t InitGenPlugin(const tMORVEX_gen_PLUGIN_API_LOADED_DLL_Structure* Host, const QString& Folder);
void ConfigureGenPlugin(const tMORVEX_gen_PLUGIN_API_LOADED_DLL_Structure* Host);
void QuitGenPlugin(const tMORVEX_gen_PLUGIN_API_LOADED_DLL_Structure* Host);

// Loads the library from inside the general plug-in folder (without calling Init). False,
// with the message "Error Loading gen plugin: " + FileName, when it is refused or does not
// open or lacks the entry point or a structure; Host is then null.
bool LoadGenPlugin(pMORVEX_gen_PLUGIN_API_LOADED_DLL_Structure& Host, const QString& FileName, uintptr_t HostWindow);
// Closes the library and frees the record, without calling Quit.
void UnloadGenPlugin(pMORVEX_gen_PLUGIN_API_LOADED_DLL_Structure& Host);

// Fills GenPluginTable from the folder: load, then Init with the folder (its result is not
// examined); a file that does not load leaves no entry.
void LoadAllGenPlugins();
// Quit and unload from the last entry to the first.
void UnloadAllGenPlugins();

} // namespace morvex
