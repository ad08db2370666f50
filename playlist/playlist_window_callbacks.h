// What the playlist's code asks of the playlist window beside it: the list repainted once CD
// tracks were named, the busy cursor over the list around the Add Files dialog, and the window's
// cursor on the row that became the item index. The window sets these callbacks when it is made
// and empties them when it goes; an unset one is skipped, so the playlist runs without its
// window (tests, or before the windows exist).
#pragma once

#include <functional>

namespace morvex {

struct PlaylistWindowCallbackSet {
    // The list box and the playlist window repaint, the scroll bar always shown.
    std::function<void()> RepaintPlaylist;
    // The list box shows or drops the busy cursor.
    std::function<void(bool Busy)> ShowBusyCursor;
    // Row of the playlist becomes the row the window's keys and file menu work on, scrolled
    // into view.
    std::function<void(int Row)> ShowItemIndex;
};
inline PlaylistWindowCallbackSet PlaylistWindowCallbacks;

} // namespace morvex
