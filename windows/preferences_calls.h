// The main window's calls down into the preferences dialog and the lists its pages show: the
// page a right-click menu entry opens, the notebook back at page 0 once the menu is built, the
// CPU text for the dialog's CPU label, the freedb server and encoder list files read at the
// first show and written at the close query, and the recording input chosen at the first show.
// They are the dialog's and the lists' own functions (the dialog's do nothing while there is no
// dialog); tests put stand-ins in their place to watch what the main window asks.
#pragma once

#include "cddb/freedb_server_list.h"
#include "core/settings_records.h"
#include "engine/encoder_list.h"
#include "prefs/preferences_pages.h"
#include "prefs/recording_settings.h"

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
    // First show: read "morvex4freedbservers.ini" and "morvex4encoders.ini" (a missing or
    // damaged file gives the built-in list with its message).
    std::function<void()> LoadfreedbServersFromFile = morvex::LoadfreedbServersFromFile;
    std::function<void()> LoadEncodersFromFile = morvex::LoadEncodersFromFile;
    // First show: fill the dialog's list of recording inputs from the engine, select
    // Options_RecordingSourceInput and select that input in the engine.
    std::function<void()> FillRecordingInputs = [] { SelectRecordingInput(Options_RecordingSourceInput.Value); };
    // Close query: write the two lists back.
    std::function<void()> SavefreedbServersToFile = morvex::SavefreedbServersToFile;
    std::function<void()> SaveEncodersToFile = morvex::SaveEncodersToFile;
};

inline PreferencesCallSet PreferencesCalls;

} // namespace morvex
