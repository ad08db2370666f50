// Which windows minimizing hid; see program_minimizing.h.
#include "windows/program_minimizing.h"

#include "skin/skin_unit_template_form.h"
#include "skin/skinned_windows.h"
#include "skin/window_stacking.h"

#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace morvex {

namespace {

// The windows the last minimizing hid, each with its place, the back one first.
struct HiddenWindow {
    QPointer<QWidget> window;
    QPoint place;
};
std::vector<HiddenWindow> g_hiddenByMinimizing;

} // namespace

void HideOtherWindowsForMinimizing(const QWidget* Deck)
{
    const SkinnedWindowSet& windows = SkinnedWindows();
    std::vector<QWidget*> shown;
    for (TSkinUnitTemplateForm* window :
         {windows.Equalizer, windows.Playlist, windows.Visuals, windows.Library, windows.FullScreen})
        if (window && window != Deck && window->isVisible())
            shown.push_back(window);
    for (QWidget* window : BackToFront(shown)) {
        g_hiddenByMinimizing.push_back({window, window->pos()});
        window->hide();
    }
}

// Each window shown comes to the front: shown back first, they stand as they stood.
void ShowWindowsHiddenByMinimizing()
{
    for (const HiddenWindow& hidden : std::exchange(g_hiddenByMinimizing, {})) {
        if (!hidden.window)
            continue;
        hidden.window->move(hidden.place);
        hidden.window->show();
    }
}

} // namespace morvex
