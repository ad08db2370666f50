// A callback of the main window's timer, run once each tick after the scrolling texts: the
// external-control window sets it while it lives, to bring the now-playing record up to date
// (the record is written only while sharing is on). Unset, the tick skips it.
#pragma once

#include <functional>

namespace morvex {

inline std::function<void()> OnDeckTimerTick;

} // namespace morvex
