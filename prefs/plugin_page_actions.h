// What the visualisation and DSP pages change in the running player: starting and stopping the
// chosen visualisation plug-in on the visuals screen, and switching to the chosen DSP plug-in
// at once. The pages show the results; the hosts show their own refusals.
#pragma once

#include <QString>

namespace morvex {

enum class VisPluginStart { Started, WrongExtension, NotLoaded };

// "Start Plugin" on the entry at Path (inside "visplugins"): remembers it, switches the effect
// canvas in use to the plug-in effect, which shows the visuals screen and starts it. A file
// without the ".svp" extension, or one that did not load, is reported in a message box. The
// plug-in is stopped again at once while a video stream is open.
VisPluginStart StartVisPluginFromPage(const QString& Path);
// "Stop Plugin": stops the running plug-in and repaints the visuals screen's drawing area.
void StopVisPluginFromPage();

// Selecting an entry of the DSP list: the active plug-in is shut down, the entry (Path inside
// "dspplugins"; its "None" entry stands for no plug-in) becomes the setting and is started,
// and the playing channel uses it at once when DSP plug-ins are switched on.
void SelectDSPPluginFromPage(const QString& Path);

} // namespace morvex
