// A callback one part of the playlist sets for another.
#pragma once

#include <functional>

struct PlaylistWindowCallbackSet {
    std::function<void()> RepaintPlaylist;
};
inline PlaylistWindowCallbackSet PlaylistWindowCallbacks;
