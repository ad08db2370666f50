// Bringing a window back to the user; see window_to_front.h.
#include "core/window_to_front.h"

#include <QWidget>

namespace morvex {

void ShowRestored(QWidget& Window)
{
    if (Window.windowState().testFlag(Qt::WindowMinimized))
        Window.setWindowState(Window.windowState() & ~Qt::WindowMinimized);
    Window.show();
}

void BringWindowToFront(QWidget& Window)
{
    ShowRestored(Window);
    Window.raise();
    Window.activateWindow();
}

} // namespace morvex
