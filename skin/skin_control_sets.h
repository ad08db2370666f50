// Id sets derived from the control table after every load: the controls of each window (found
// through the chain of parents) and the items of each playlist button panel; and two fixed sets,
// the kinds the hit test passes over and the sliders that can use mask pictures.
#pragma once

#include "skin/skin_control_defaults.h"

#include <bitset>

namespace morvex {

using SkinControlIdSet = std::bitset<SkinControlCount>;
using SkinControlKindSet = std::bitset<SkinControlKindCount>;

// Index of the window sets, in the order of SkinWindowRoots.
enum SkinWindowIndex {
    swDeck,
    swEqualizer,
    swPlaylist,
    swVisualsScreen,
    swDatabase,
    swFullScreen,
    swNoWindow,
};

// One set per window root (main window, equalizer, playlist, visuals screen, media library,
// full-screen bar) and a seventh for the controls that belong to no window.
extern std::array<SkinControlIdSet, 7> FormControlSets;
// One set per playlist panel 108..112: the ids whose parent is that panel.
extern std::array<SkinControlIdSet, 5> PanelControlSets;

// Title bars, border pieces, knobs, assistants, panels, markers and the empty control.
extern const SkinControlKindSet NonHitTestKinds;
// Volume, pitch and position tracks.
extern const SkinControlIdSet MaskedSliderIDs;

void BuildFormControlSets();
// Follows Id's chain of parents to a window root and adds Id to that root's set. A chain that
// never reaches a root is refused when the skin is loaded (ValidateSkinControlTable); should one
// get here anyway, the control is put in the no-window set.
void AddControlToFormSet(int Id);
void BuildPanelControlSets();

// The window set index of a control's root (by the current table); swNoWindow for a chain that
// does not end at a root.
SkinWindowIndex SkinControlWindow(int Id);

} // namespace morvex
