// What the program does to all its skinned windows at once: lay them out for a new skin, put the
// stored settings on the windows and their controls, collect them again and save them, and the
// stay-on-top flag. The program body names its six skinned windows here once they exist and
// installs the skin loader's window hooks, so a skin load acts on the real windows.
#pragma once

#include "skin/skin_control_sets.h"

namespace morvex {

class TSkinUnitTemplateForm;

// The six skinned windows in the order of the skin's window sets (SkinWindowIndex). A window not
// created (some tests) is left out of every operation.
struct SkinnedWindowSet {
    TSkinUnitTemplateForm* Deck = nullptr;
    TSkinUnitTemplateForm* Equalizer = nullptr;
    TSkinUnitTemplateForm* Playlist = nullptr;
    TSkinUnitTemplateForm* Visuals = nullptr;
    TSkinUnitTemplateForm* Library = nullptr;
    TSkinUnitTemplateForm* FullScreen = nullptr;

    TSkinUnitTemplateForm* operator[](SkinWindowIndex index) const;
};

// The program's skinned windows.
SkinnedWindowSet& SkinnedWindows();

// Names the windows, follows their stacking order (window_stacking.h) and fills the loader's
// window hooks (layout, settings collection and saving, settings on the windows, repaint) and
// the control repaint callback (skin_repaint_callbacks.h) to act on them.
void InstallSkinnedWindows(const SkinnedWindowSet& Windows);

// Hides the button panels of every skinned window but Keep (null: all of them).
void CloseOtherButtonPanels(const TSkinUnitTemplateForm* Keep);

// The five windows' StayOnTop (not the full-screen bar's).
void SetAllFormsStayOnTop(const SkinnedWindowSet& Windows, bool Flag);

// Sizes every window from its root control with its magnet's minimum size, resize steps and
// resize switch, and gives it its control set, root and title-bar ids.
void LayoutSkinnedWindows(const SkinnedWindowSet& Windows);

// Puts the stored settings on the windows (position, size, visibility, stay-on-top) and the
// controls (sliders and toggles). Resizable windows keep at least their minimum size; fixed
// ones take exactly it. A window opens where it was saved unless no screen shows its title bar
// any more; then it opens on the nearest screen (window_on_screen.h).
void LoadSettingsIntoWindows(const SkinnedWindowSet& Windows);

// The inverse of LoadSettingsIntoWindows, without the stay-on-top flag.
void CollectSettingsFromControls(const SkinnedWindowSet& Windows);

// The end of a skin's life: painting and the mouse stop; the settings are collected and
// written and the windows hidden (not at the first call, made before any control held a stored
// value, nor while no skin is fully loaded); the skin's pictures and readme are released.
void SaveAllSettings(const SkinnedWindowSet& Windows);

} // namespace morvex
