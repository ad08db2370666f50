// Bringing a window back to the user. A minimized window is restored first: showing, raising or
// activating it leaves it minimized, and under a window manager without a taskbar nothing else
// would bring it back.
#pragma once

class QWidget;

namespace morvex {

// Shown, restored when it was minimized; its place among the other windows is left as it is.
void ShowRestored(QWidget& Window);
// Shown, restored when it was minimized, raised over the other windows and activated.
void BringWindowToFront(QWidget& Window);

} // namespace morvex
