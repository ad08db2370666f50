// What the preferences pages ask of windows built above them: the system-information window,
// loading a skin into the main window, and the visuals screen a visualisation plug-in runs on.
// The program fills them at start (program/hooks.cpp), the skin loading while the main window
// lives; until then the pages do without them (no skin is
// loaded, the plug-in is stopped wherever it runs, nothing is shown or repainted).
#pragma once

#include <QString>
#include <functional>

namespace morvex {

struct PrefsHookSet {
    // The modal system-information window ("System Information" on the utilities page).
    std::function<void()> ShowSystemInformation;
    // Loads the skin at Path into every skinned window; Loaded names the skin that loaded. Set
    // while the main window exists.
    std::function<void(const QString& Path, QString& Loaded)> LoadSkin;
    // Hides the visuals screen, which stops the plug-in that runs there.
    std::function<void()> HideVisualsScreen;
    // Stops the plug-in drawing on the visuals screen.
    std::function<void()> StopVisualsScreenPlugin;
    // Repaints the visuals screen's drawing area.
    std::function<void()> RepaintVisualsScreen;
    // A click on a skin control, as if the user clicked it in its window.
    std::function<void(int Control)> ClickControl;
};
inline PrefsHookSet PrefsHooks;

} // namespace morvex
