// The operations on skinned windows that the rest of the player uses on controls: a simulated
// left click (sent through the window's own mouse handlers, so it acts exactly like a real one),
// placing a playlist button panel over its menu button, and asking for repaints (through
// SkinRepaintCallbacks(), skin_repaint_callbacks.h).
#pragma once

#include "skin/skin_control_sets.h"
#include "skin/skin_repaint_callbacks.h"

#include <span>

class QWidget;

namespace morvex {

// The button panel placed last: its id and its item set.
extern MORVEXSkinControls_IDs CurrentPanelID;
extern SkinControlIdSet CurrentPanelControls;

// Asks the toolkit to repaint the given window or panel as a whole; Id is not used.
void InvalidateControl(int Id, QWidget* Control);
// Repaints only control Id's rectangle (a ticking time text, a moved knob).
void InvalidateControlArea(int Id);
// Repaints sliders whose knobs were moved by the program rather than the mouse (a preset, a
// song's own values), together with the two effect canvases, which may draw the equalizer's
// curve from the values.
void RepaintMovedSliders(std::span<const int> Ids);

// A left press and release one pixel inside the control's top-left corner (window coordinates),
// sent to Window; an error raised by the handlers is swallowed.
void ClickSkinControl(int Id, QWidget* Window);
// The same on an item of the open button panel, in panel coordinates, sent to its paint box.
void ClickSkinControlInPanel(int Id, QWidget* PaintBox);

// Places Panel over the menu button's panel rectangle (the panel is the button's LinkedID),
// stretches PaintBox over it, and sets PanelId and PanelSet to that panel and its items (an
// empty set for a panel that is not one of the playlist's five). The caller shows or hides it.
void PlaceWindowOnControl(int MenuButtonId, MORVEXSkinControls_IDs& PanelId, SkinControlIdSet& PanelSet,
                          QWidget* PaintBox, QWidget* Panel);

} // namespace morvex
