// What the external control asks of the program when a second start hands its files over,
// filled at program start (program/hooks.cpp); until then it is skipped. The main window's calls
// down into the preferences dialog and its lists are no hooks (preferences_calls.h), nor is the
// timer's tick of the now-playing record (deck_timer_tick.h).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace morvex {

struct WindowsHookSet {
    // External control: the files a second start hands over through the socket (none: come to
    // the front).
    std::function<void(const QStringList& Files)> FilesHandedOver;
};

inline WindowsHookSet WindowsHooks;

} // namespace morvex
