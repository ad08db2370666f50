// The state the mouse protocol shares with the painters and the main window's timer: the control
// held down, the control clicked last and whether a position slider is being dragged. One mouse,
// one user-interface thread: nothing here is locked.
#pragma once

#include "skin/skin_control_defaults.h"
#include "skin/skin_window_operations.h" // the open button panel: CurrentPanelID, CurrentPanelControls

namespace morvex {

// The control a press went down on; Form_NullControl when nothing is pressed.
inline MORVEXSkinControls_IDs PressedControlID = Form_NullControl;
// The control whose click procedure the mouse ran last.
inline MORVEXSkinControls_IDs LastClickedControlID = Form_NullControl;
// A position slider (35 or 171) is being dragged: the main window's timer leaves the position
// sliders alone meanwhile.
inline bool PositionBarSeeking = false;

} // namespace morvex
