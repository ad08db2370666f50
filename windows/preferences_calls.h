// The main window's calls down into the preferences dialog: the page a right-click menu entry
// opens, the notebook back at page 0 once the menu is built, and the CPU text for the dialog's
// CPU label. They are the dialog's own functions (which do nothing while there is no dialog);
// tests put stand-ins in their place to watch what the main window asks.
#pragma once

#include "prefs/preferences_pages.h"

#include <QString>
#include <functional>

namespace morvex {

struct PreferencesCallSet {
    // Right-click menu: show the preferences dialog at a notebook page (from the page tree's
    // page column); after the menu is built the notebook goes back to page 0.
    std::function<void(int Page)> OpenPreferencesAtPage = ShowPreferencesDialogAtPage;
    std::function<void()> ResetPreferencesPage = morvex::ResetPreferencesPage;
    // Timer: the CPU text for the dialog's CPU label.
    std::function<void(const QString& Text)> ShowCPUText = ShowPreferencesCPUText;
};

inline PreferencesCallSet PreferencesCalls;

} // namespace morvex
