// The running player brought to the front; see player_to_front.h.
#include "windows/player_to_front.h"

#include "core/window_to_front.h"
#include "skin/skin_unit_template_form.h"
#include "skin/skinned_windows.h"
#include "skin/window_stacking.h"
#include "windows/deck_form.h"

#include <vector>

namespace morvex {

void BringPlayerToFront()
{
    if (!DeckForm)
        return;
    // Hidden to the tray, or minimized: restored as the tray icon or the taskbar restores it.
    if (!DeckForm->isVisible())
        DeckForm->TrayIcon1DblClick();
    ShowRestored(*DeckForm);
    // Raised back first, so each lies over the windows it lay over before.
    const SkinnedWindowSet& windows = SkinnedWindows();
    std::vector<QWidget*> shown;
    for (TSkinUnitTemplateForm* window : {windows.Equalizer, windows.Playlist, windows.Visuals, windows.Library})
        if (window && window->isVisible())
            shown.push_back(window);
    for (QWidget* window : BackToFront(shown))
        window->raise();
    DeckForm->raise();
    DeckForm->activateWindow();
}

} // namespace morvex
