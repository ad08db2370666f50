// What the "General Options" page stores: one row per check box with its caption, its setting
// and what else changes at once, and the page's three buttons. Plain functions, so the page
// widget only shows them.
#pragma once

#include "core/settings_records.h"

#include <array>

namespace morvex {

struct GeneralOptionBox {
    const char* Control; // the check box's name
    const char* Caption;
    SettingsVariableBooleanRecord* Setting;
    void (*Effect)(bool Checked); // null: only the setting changes
};

// The nine boxes in the page's order.
const std::array<GeneralOptionBox, 9>& GeneralOptionBoxes();

// A click on a box: the setting takes the new state, then the box's effect runs.
void StoreGeneralOption(const GeneralOptionBox& Box, bool Checked);

// "?": the explanation of the advanced playlist mode.
void ShowAdvancedPlaylistExplanation();
// "Default Options": asks, and on Yes the settings file goes at exit (RestoreDefaultsAtExit).
void AskRestoreDefaultsAtExit();
// "Default Sliders": volume, balance, pitch, tempo, sample rate, pre-amplification and the ten
// bands to their middle, each running its click procedure.
void ResetDefaultSliders();

} // namespace morvex
