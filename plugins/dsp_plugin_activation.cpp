// The active DSP plug-in; see dsp_plugin_activation.h.
//
// The mixing thread reaches the plug-in only through the engine's bridge, never through the
// table: the bridge target is set once the plug-in is loaded and started, and cleared before
// it is unloaded. Clearing waits until no block is inside the plug-in, so the library is
// never closed under the mixing thread, whatever the settings say about the channel.
#include "plugins/dsp_plugin_activation.h"

#include "core/call_hook.h"
#include "core/program_paths.h"
#include "core/settings_records.h"
#include "core/ui_service.h"
#include "engine/audio_engine_interface.h"
#include "engine/dsp_plugin_bridge.h"
#include "plugins/plugins_hooks.h"

#include <QFileInfo>

namespace morvex {

MORVEX_dsp_PLUGIN_DLL_Table DSPPluginTable;
DSPPluginInfoTexts DSPPluginInfo;

namespace {

using Record = tMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure;

// The bridge's view of entry 0: its Context is the record while the plug-in is active.
DSPPluginBridgeTarget g_bridgeTarget;

void BridgeProcess(void* Context, float* Buffer, uint32_t Length, uint32_t SampleRate, uint32_t Channels,
                   uint32_t BytesPerSample)
{
    ProcessDSPPlugin(static_cast<const Record*>(Context), Buffer, Length, SampleRate, Channels, BytesPerSample);
}

void BridgeAttached(void* Context, uint32_t Channel)
{
    AttachDSPPluginChannel(static_cast<const Record*>(Context), Channel);
}

void BridgeDetached(void* Context, uint32_t Channel)
{
    DetachDSPPluginChannel(static_cast<const Record*>(Context), Channel);
}

pMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure& EntryZero()
{
    if (DSPPluginTable.Entries.empty())
        DSPPluginTable.Entries.resize(1);
    return DSPPluginTable.Entries[0];
}

} // namespace

QString DSPPluginFolder()
{
    return ProgramFolder() + QStringLiteral("dspplugins/");
}

void ActivateDSPPlugin()
{
    SetDSPPluginBridgeTarget(nullptr); // a plug-in still in entry 0 is unloaded by the load
    DSPPluginTable.Count = 0;
    DSPPluginTable.Entries.resize(1);
    const QString initFolder = DSPPluginFolder();
    const QString fileName = initFolder + Options_VXDSPCurrentPluginName.Value;
    pMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure& entry = EntryZero();
    const bool loaded = GuardedPluginCall<bool>(false, [&] {
        return LoadDSPPlugin(entry, fileName, initFolder, PluginHostWindow(MORVEX_AUDIOVIDEO_API_MainWindowHandle));
    });
    if (!loaded) {
        UnloadDSPPlugin(entry);
        return;
    }
    DSPPluginTable.Count = 1;
    g_bridgeTarget = {entry.get(), &BridgeProcess, &BridgeAttached, &BridgeDetached};
    SetDSPPluginBridgeTarget(&g_bridgeTarget);
    MORVEX_AUDIOVIDEO_API_DSPPluginEnabled = entry->Loaded;
}

// Outline:
//   1. take the bridge's DSP off the playing channel (the plug-in hears ChannelDetached)
//      when it may be on it: by the settings mirror or by the engine's own flag
//   2. clear the bridge target; this waits until the mixing thread has left the plug-in
//   3. unload entry 0
void DeactivateDSPPlugin()
{
    if (Options_LastVXDSPState.Value || MORVEX_AUDIOVIDEO_API_DSPPluginEnabled) {
        MORVEX_AUDIOVIDEO_API_DSPPluginEnabled = false;
        MORVEX_AUDIOVIDEO_API_SwitchDSPPlugin();
    }
    SetDSPPluginBridgeTarget(nullptr);
    if (DSPPluginTable.Count > 0) {
        UnloadDSPPlugin(EntryZero());
        DSPPluginTable.Count = 0;
    }
    MORVEX_AUDIOVIDEO_API_DSPPluginEnabled = false;
}

void StartDSPPluginAtStartup()
{
    const QString name = Options_VXDSPCurrentPluginName.Value;
    bool started = false;
    if (QFileInfo(name).fileName().toUpper().startsWith(QStringLiteral("LIBVXDSP_"))) {
        DeactivateDSPPlugin();
        ActivateDSPPlugin();
        if (DSPPluginTable.Count < 1) {
            ClearDSPPluginInfo();
        } else if (!DSPPluginTable.Entry(0)->Plugin) {
            DeactivateDSPPlugin();
            ShowMessage(name + QStringLiteral(" was not found."));
            ClearDSPPluginInfo();
        } else {
            started = true;
        }
    }
    if (!started && name.compare(QStringLiteral("None"), Qt::CaseInsensitive) != 0) {
        ShowMessage(QStringLiteral("Error: DSP Plugin Error. \rSelect new plugin :"));
        ClearDSPPluginInfo();
        CallHook(PluginsHooks.ShowDSPPluginPreferencesPage);
    }
    StoreDSPPluginState();
}

void ShutdownDSPPlugin()
{
    DeactivateDSPPlugin();
    ClearDSPPluginInfo();
    StoreDSPPluginState();
}

void StoreDSPPluginState()
{
    Options_LastVXDSPState.Value = MORVEX_AUDIOVIDEO_API_DSPPluginEnabled;
}

void ShowDSPPluginInfo()
{
    const Record* entry = DSPPluginTable.Entry(0);
    if (!entry || !entry->Loaded) {
        ClearDSPPluginInfo();
        return;
    }
    const bool shown = GuardedPluginCall<bool>(false, [&] {
        const Tvxdsp_plugin_INFO* info = entry->Plugin ? entry->Plugin->Info : nullptr;
        if (!info)
            return false;
        DSPPluginInfo.PluginName = QString::fromUtf8(info->Description ? info->Description : "");
        DSPPluginInfo.PluginVersion = QString::number(info->Version);
        return true;
    });
    if (!shown)
        ClearDSPPluginInfo();
}

void ClearDSPPluginInfo()
{
    DSPPluginInfo = {};
}

} // namespace morvex
