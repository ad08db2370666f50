// The drag-full-windows parameter; see drag_full_windows.h.
#include "core/drag_full_windows.h"

namespace morvex {

namespace {
// X11 window managers drag windows with their contents.
bool g_dragFullWindows = true;
} // namespace

bool GetDragFullWindows()
{
    return g_dragFullWindows;
}

void SetDragFullWindows(bool on)
{
    g_dragFullWindows = on;
}

} // namespace morvex
