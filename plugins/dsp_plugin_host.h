// The DSP plug-in host: the record of a loaded DSP plug-in, its guarded call wrappers and its
// load and unload. Which plug-in is active, and how it reaches the mixing thread, is
// dsp_plugin_activation.h's business.
#pragma once

#include "plugins/include/vxdsp_plugin.h"
#include "plugins/plugin_library.h"

#include <QString>
#include <cstdint>

namespace morvex {

using tMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure = PluginHostRecord<Tvxdsp_plugin_structure>;
using pMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure = std::unique_ptr<tMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure>;
using MORVEX_dsp_PLUGIN_DLL_Table = PluginTable<tMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure>;

// Wrappers. InitDSPPlugin runs only on a record not yet Loaded and sets Loaded to whether Init
// returned 0 (a throwing Init counts as 65535). The others run only on a Loaded record. Each
// needs the structure and the procedure, and swallows whatever the plug-in throws.
void InitDSPPlugin(tMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure* Host, const QString& Folder);
void ConfigureDSPPlugin(const tMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure* Host);
// Mixing thread: only the presence checks and the guarded call; allocates nothing.
void ProcessDSPPlugin(const tMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure* Host, void* Buffer, uint32_t Length,
                      uint32_t SampleRate, uint32_t Channels, uint32_t BytesPerSample) noexcept;
void AttachDSPPluginChannel(const tMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure* Host, uint32_t Channel);
void DetachDSPPluginChannel(const tMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure* Host, uint32_t Channel);
// Clears Loaded, then calls Quit (neither without a Quit procedure).
void QuitDSPPlugin(tMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure* Host);
void StopDSPPlugin(const tMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure* Host);
void StartDSPPlugin(const tMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure* Host);

// Loads the library from inside InitFolder, initialises it with InitFolder and starts it.
// False, with the message "Error Loading dsp plugin: " + FileName, when the library is refused
// or does not open, lacks the entry point or a structure, or Init fails; Host is then null.
// The caller must have taken the previous plug-in (if any) off the mixing thread.
bool LoadDSPPlugin(pMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure& Host, const QString& FileName,
                   const QString& InitFolder, uintptr_t HostWindow);
// Stop, Quit, close the library; Host becomes null. The mixing thread must be out of the
// plug-in already (the activation clears the engine's bridge first).
void UnloadDSPPlugin(pMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure& Host);

} // namespace morvex
