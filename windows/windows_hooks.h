// What the main window's first show, close query, menu and timer ask of windows that are built
// elsewhere: the preferences dialog's pages (freedb server list, encoder list, recording inputs,
// the page a menu entry opens, the CPU label) and the now-playing record; and what the external
// control asks of the program when a second start hands its files over. The preferences
// dialog's own functions stand in as defaults (they do nothing while there is no dialog); the
// others are filled at program start (program/hooks.cpp) or by the window that answers while it
// lives, and until then an unset hook is skipped, so the main window does not change when they are.
#pragma once

#include "prefs/preferences_pages.h"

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
    // Right-click menu: show the preferences dialog at a notebook page (from the page tree's
    // page column); after the menu is built the notebook goes back to page 0.
    std::function<void(int Page)> OpenPreferencesAtPage = ShowPreferencesDialogAtPage;
    std::function<void()> ResetPreferencesPage = morvex::ResetPreferencesPage;
    // Timer: the CPU text for the dialog's CPU label, and one tick of the now-playing record
    // (filled while sharing is on, emptied once when asked).
    std::function<void(const QString& Text)> ShowCPUText = ShowPreferencesCPUText;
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
