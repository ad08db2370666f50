// The order in which the skinned windows stand on the desktop, as far as the program sees it.
// The toolkit cannot read the desktop's stacking order, so a window is taken to come to the
// front whenever it is shown, raised or activated (the window manager raises the window it
// activates, and the one a click lands on). Bringing windows back after minimizing follows this
// order, so a window that lay over another lies over it again.
#pragma once

#include <vector>

class QWidget;

namespace morvex {

// Follows Window from now on; a window followed already is left as it is.
void WatchWindowStacking(QWidget& Window);

// Windows sorted back to front: the one that came to the front last ends the list. Windows never
// seen at the front stand behind the others, in the order given.
std::vector<QWidget*> BackToFront(std::vector<QWidget*> Windows);

} // namespace morvex
