// The window system's "drag full windows" parameter (windows are moved with their contents
// rather than as an outline). The player switches it on while it runs and restores it at exit.
// Under X11 the window manager alone decides how windows are dragged and offers no such switch
// to programs, so the value is kept here for the session only.
#pragma once

namespace morvex {

bool GetDragFullWindows();
void SetDragFullWindows(bool on);

} // namespace morvex
