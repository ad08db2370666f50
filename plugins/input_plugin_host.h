// The input plug-in host: loading the plug-ins of "inputplugins" beside the program into
// InputPluginTable (at the engine's start; released last to first at its release), the guarded
// session wrappers every use of a plug-in goes through, the lookups that find the plug-in for
// an extension or a compressed skin, unpacking compressed skins, the skin-archive mask list,
// and the temporary load of the file-type scan. Everything here runs on the main thread.
#pragma once

#include "engine/engine_input_plugins.h"
#include "plugins/include/vxinput_plugin.h"
#include "plugins/plugin_library.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace morvex {

using tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure = PluginHostRecord<Tvxinput_plugin_structure>;
using pMORVEX_input_PLUGIN_API_LOADED_DLL_Structure = std::unique_ptr<tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure>;
using MORVEX_input_PLUGIN_DLL_Table = PluginTable<tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure>;

// The input plug-ins loaded while the engine runs, in the order the folder listing gave them.
extern MORVEX_input_PLUGIN_DLL_Table InputPluginTable;

// The skin-archive masks ("<Name>/*.<ext>") of the kind-4 plug-ins, for the skins page.
extern QStringList InputPluginFileTypeList;

// ProgramFolder() + "inputplugins/".
QString InputPluginFolder();

// Loads the library (from inside the input plug-in folder) into a new record: entry point,
// structure, host window and library handle; Loaded on success. On failure the record is
// freed and Host is null; nothing is shown. An existing record is unloaded first.
bool LoadInputPlugin(pMORVEX_input_PLUGIN_API_LOADED_DLL_Structure& Host, const QString& FileName,
                     uintptr_t HostWindow);
// Closes the library and frees the record; no session procedure is called.
void UnloadInputPlugin(pMORVEX_input_PLUGIN_API_LOADED_DLL_Structure& Host);

// Session wrappers: each needs the record, Loaded, the structure and the procedure; otherwise,
// or when the plug-in throws, the call gives vxinput_NotSupported (65535).
int32_t StartInputPluginSession(const tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure* Host);
int32_t OpenWithInputPlugin(const tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure* Host, const QString& FileName);
int32_t SaveWithInputPlugin(const tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure* Host, const QString& FileName,
                            const QString& Folder);
void EndInputPluginSession(const tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure* Host);

// The plug-in's kind, or vxinput_NotSupported without a loaded structure and information.
uint32_t InputPluginKind(const tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure* Host);
// The plug-in's Data field (read after a successful Open), or null.
void* InputPluginData(const tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure* Host);

// One use of a plug-in: the session starts with the object and ends with it, so every way out
// of the using operation ends the session.
class InputPluginSession {
public:
    explicit InputPluginSession(const tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure* Host);
    ~InputPluginSession();
    InputPluginSession(const InputPluginSession&) = delete;
    InputPluginSession& operator=(const InputPluginSession&) = delete;

    int32_t Open(const QString& FileName) { return OpenWithInputPlugin(m_host, FileName); }
    int32_t Save(const QString& FileName, const QString& Folder)
    {
        return SaveWithInputPlugin(m_host, FileName, Folder);
    }
    void* Data() const { return InputPluginData(m_host); }

private:
    const tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure* m_host;
};

// The index in InputPluginTable of the first plug-in one of whose formats has the extension
// (with its dot, compared without regard to case); -1 when none. Every kind takes part.
int32_t FindInputPluginByExtension(const QString& Extension);
// The index of the first skin-archive plug-in (kind 4) with a format equal to the file's
// extension (ByExtension) or to its whole name, and whose Name, after a "/", occurs in the
// file's path (compared in upper case); -1 when none.
int32_t FindInputPluginForFile(const QString& FileName, bool ByExtension);
// The loaded plug-in for the extension when it is of the kind, else null.
const tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure* InputPluginOfKind(const QString& Extension, uint32_t Kind);

// Unpacks a compressed skin through its skin-archive plug-in into Folder, which must lie
// inside the program's "tempunzipped" folder. True when the plug-in opened the archive.
bool ExtractWithInputPlugin(const QString& FileName, const QString& Folder);

// True when Folder exists and lies (links resolved) inside ProgramFolder() + "tempunzipped".
bool IsInsideUnpackFolder(const QString& Folder);

// Fill and empty InputPluginFileTypeList.
void BuildInputPluginFileTypeList();
void FreeInputPluginFileTypeList();

// The engine's start and release: every "libvxinput_*.so" of the folder into the table (a
// file that does not load leaves no entry), and the table unloaded from the last to the first.
void LoadAllInputPlugins(const QStringList& FileNames, uintptr_t HostWindow);
void UnloadAllInputPlugins();

// Loads the plug-in for a moment, copies its information record and unloads it again. False
// when it does not load or faults while its records are read.
bool ReadInputPluginFormats(const QString& FileName, uintptr_t HostWindow, InputPluginScanInfo& Info);

} // namespace morvex
