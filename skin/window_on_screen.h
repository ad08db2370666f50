// Where a skinned window opens at its saved position. The skinned windows have no frame from the
// window manager: the user drags them by their top strip (the title bar, which the hit test passes
// over), so a window saved where no screen shows that strip any more (a monitor unplugged, a
// smaller desktop) could never be dragged back. Such a window is moved the least way into the
// work area of the screen nearest to it. A window one screen still shows enough of its strip to
// take with the mouse stays exactly where it was saved, even partly off the screens: the windows
// may be dragged there, and a layout over several monitors keeps its negative coordinates.
// Plain geometry, tested on numbers alone; the skinned windows' settings code gives it the
// window, the strip's height from the skin and the screens.
#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

namespace morvex {

// The strip's height for a window whose skin gives it no title bar.
constexpr int DefaultTitleStripHeight = 15;
// What one screen must show of the strip for the window to stay: this many pixels across and
// down, or the whole strip where it is smaller.
constexpr int TitleGripWidth = 40;
constexpr int TitleGripHeight = 8;

// Window: the window's rectangle at its saved place. TitleStripHeight: the height of its top
// strip (DefaultTitleStripHeight when not positive; at most the window's height). ScreenAreas:
// the work areas of the screens, the primary one first (it wins a tie for the nearest). Gives
// the window's top-left corner: the saved one when the strip is within reach or there is no
// screen, else inside the nearest screen, its top-left corner first when the window is larger.
QPoint WindowPlaceOnScreens(const QRect& Window, int TitleStripHeight, const std::vector<QRect>& ScreenAreas);

} // namespace morvex
