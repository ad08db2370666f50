// Where the skin's repaint requests go: the accessors and timers say what changed (a window, or
// one control's rectangle) and the window layer decides how to repaint it. The skinned windows
// set these callbacks at start (InstallSkinnedWindows, skinned_windows.h); tests and benchmarks
// put their own in to watch the repaints. Unset, a window repaint falls back to QWidget::update
// and a control repaint does nothing.
#pragma once

#include <functional>

class QWidget;

namespace morvex {

struct SkinRepaintCallbackSet {
    // Repaints the whole window or panel.
    std::function<void(QWidget* window)> invalidateWindow;
    // Repaints only the window rectangle of control `id` on the window that shows it.
    std::function<void(int id)> invalidateControlArea;
};
SkinRepaintCallbackSet& SkinRepaintCallbacks();

} // namespace morvex
