// What the main window's first show, close query and timer ask of windows that are built
// elsewhere: the preferences dialog's lists (freedb server list, encoder list, recording inputs)
// and the now-playing record; and what the external control asks of the program when a second
// start hands its files over. They are filled at program start (program/hooks.cpp) or by the
// window that answers while it lives, and until then an unset hook is skipped, so the main
// window does not change when they are. The main window's calls down into the preferences
// dialog are no hooks: see preferences_calls.h.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace morvex {

struct WindowsHookSet {
    // First show: read "morvex4freedbservers.ini" and "morvex4encoders.ini" (a missing or
    // damaged file gives the built-in list with its message).
    std::function<void()> LoadfreedbServersFromFile;
    std::function<void()> LoadEncodersFromFile;
    // First show: fill the dialog's list of recording inputs from the engine, select
    // Options_RecordingSourceInput and select that input in the engine.
    std::function<void()> FillRecordingInputs;
    // Close query: write the two lists back.
    std::function<void()> SavefreedbServersToFile;
    std::function<void()> SaveEncodersToFile;
    // Timer: one tick of the now-playing record (filled while sharing is on, emptied once when
    // asked).
    std::function<void()> UpdateNowPlayingRecord;
    // External control: the files a second start hands over through the socket (none: come to
    // the front).
    std::function<void(const QStringList& Files)> FilesHandedOver;
};

inline WindowsHookSet WindowsHooks;

// Runs a hook when it is filled.
template <class Fn, class... Args>
void CallHook(const Fn& hook, Args&&... args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace morvex
