// The plug-in pages' actions; see plugin_page_actions.h.
#include "prefs/plugin_page_actions.h"

#include "core/call_hook.h"
#include "core/settings_records.h"
#include "core/ui_service.h"
#include "engine/audio_engine_interface.h"
#include "plugins/dsp_plugin_activation.h"
#include "plugins/vis_plugin_host.h"
#include "prefs/plugin_lists.h"
#include "prefs/prefs_hooks.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_control_table.h"
#include "skin/skin_files.h"

namespace morvex {

namespace {

// Falls back to StopVisPlugin when the program has not set the StopVisualsScreenPlugin hook, so
// the plug-in can be stopped even before the visuals screen is wired up.
void StopVisualsScreenPlugin()
{
    CallHookOrElse(PrefsHooks.StopVisualsScreenPlugin, StopVisPlugin);
}

} // namespace

VisPluginStart StartVisPluginFromPage(const QString& Path)
{
    // The extension is checked before anything changes, so a rejected path leaves the remembered
    // plug-in name and both effect canvases as they were.
    if (!HasVisPluginExtension(Path)) {
        ShowMessage(QStringLiteral("Error: The plugin's extension is not .svp. \rSelect new plugin :"));
        return VisPluginStart::WrongExtension;
    }
    // Hiding the visuals screen stops the plug-in that runs there now.
    CallHook(PrefsHooks.HideVisualsScreen);
    // The name is stored relative to the "visplugins" folder and is set before the canvas click
    // below, the step that shows the visuals screen and starts the plug-in.
    Options_VisExCurrentPluginName.Value = PluginPathToRelative(Path, QStringLiteral("visplugins"));
    // The click moves the canvas on from the effect before the plug-in's to the plug-in's.
    if (SkinControlTable[EqualizerForm_EQGraphicsEffectsCanvas].Visible) {
        Options_EQCurrentVisualEffect.Value = veMORVEXOscilloscopeStereoEffect;
        CallHook(PrefsHooks.ClickControl, EqualizerForm_EQGraphicsEffectsCanvas);
    } else {
        Options_DeckCurrentVisualEffect.Value = veMORVEXOscilloscopeStereoEffect;
        CallHook(PrefsHooks.ClickControl, DeckForm_GraphicsEffectsCanvas);
    }
    VisPluginStart result = VisPluginStart::Started;
    try {
        if (!LoadedVisInfo)
            result = VisPluginStart::NotLoaded;
    } catch (...) {
        result = VisPluginStart::NotLoaded;
    }
    // On a failed load the visuals screen's plug-in is stopped before the path is reported, so
    // nothing is left half started.
    if (result == VisPluginStart::NotLoaded) {
        StopVisualsScreenPlugin();
        ShowMessage(Path + QStringLiteral(" was not found."));
    }
    // This check is independent of the result: while a video stream is the media type, the plug-in
    // is stopped again even when Started is returned.
    if (MORVEX_AUDIOVIDEO_API_MediaType == MORVEX_AUDIOVIDEO_API_mtVIDEOStream)
        StopVisualsScreenPlugin();
    return result;
}

void StopVisPluginFromPage()
{
    StopVisualsScreenPlugin();
    // The repaint comes after the stop, so the drawing area is redrawn once the plug-in is no
    // longer drawing on it.
    CallHook(PrefsHooks.RepaintVisualsScreen);
}

void SelectDSPPluginFromPage(const QString& Path)
{
    // The active plug-in is shut down before the setting changes and the new one starts.
    ShutdownDSPPlugin();
    Options_VXDSPCurrentPluginName.Value = PluginPathToRelative(Path, QStringLiteral("dspplugins"));
    StartDSPPluginAtStartup();
    // Only when the last saved DSP state was on is the engine switched to the new plug-in at once;
    // otherwise it is only started.
    if (Options_LastVXDSPState.Value) {
        MORVEX_AUDIOVIDEO_API_DSPPluginEnabled = true;
        MORVEX_AUDIOVIDEO_API_SwitchDSPPlugin();
    }
    ShowDSPPluginInfo();
}

} // namespace morvex
