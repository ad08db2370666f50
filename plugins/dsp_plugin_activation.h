// The active DSP plug-in: the one named in Options_VXDSPCurrentPluginName, loaded into entry 0
// of DSPPluginTable and handed to the engine's plug-in bridge, which feeds it every block of
// the playing channel on the mixing thread. The main window's first show and close query and
// the preferences' DSP page drive it. All on the main thread.
#pragma once

#include "plugins/dsp_plugin_host.h"

#include <QString>
#include <functional>

namespace morvex {

// At most one entry: Count 1 means a DSP plug-in is active.
extern MORVEX_dsp_PLUGIN_DLL_Table DSPPluginTable;

// What the DSP page shows as "Plugin Name :" and "Plugin Version :".
struct DSPPluginInfoTexts {
    QString PluginName = QStringLiteral("Info NOT available");
    QString PluginVersion = QStringLiteral("0");
};
extern DSPPluginInfoTexts DSPPluginInfo;

// ProgramFolder() + "dspplugins/".
QString DSPPluginFolder();

// Loads the plug-in named in the settings into entry 0 and hands it to the engine's bridge;
// DSPPluginEnabled follows whether it loaded.
void ActivateDSPPlugin();
// Takes the plug-in off the playing channel and out of the bridge (waiting until no block is
// inside it), then unloads it; DSPPluginEnabled becomes False.
void DeactivateDSPPlugin();
// Checks the setting's name, activates the plug-in and reports failures; the settings mirror
// Options_LastVXDSPState ends True exactly when a plug-in is loaded.
void StartDSPPluginAtStartup();
// Deactivates, clears the information texts and stores the (now False) state.
void ShutdownDSPPlugin();
// Options_LastVXDSPState := DSPPluginEnabled.
void StoreDSPPluginState();
void ShowDSPPluginInfo();
void ClearDSPPluginInfo();

} // namespace morvex
