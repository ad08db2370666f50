// The accessors through which the rest of the player reads and changes skin controls instead of
// writing the records itself: value, texts, press and toggle state, knob position, and running a
// control's click procedure. None of them repaints (callers ask for a repaint, see
// skin_window_operations.h) and none checks the id: it must be a control id (0..173).
#pragma once

#include "skin/skin_control_defaults.h"

#include <QString>

namespace morvex {

void SetControlValue(int Id, int V); // not limited
int GetControlValue(int Id);

void SetControlText(int Id, const QString& S); // the text a text window shows
QString GetControlText(int Id);
void SetControlHint(int Id, const QString& S); // tooltip, and source text of a text window
QString GetControlHint(int Id);

// A release (meMouseUp) also flips the toggle state: off becomes on, anything else off.
void SetControlMouseState(int Id, SkinControlMouseEvents State);
void SetControlToggleState(int Id, SkinControlMouseEvents State);
SkinControlMouseEvents GetControlToggleState(int Id);
void SetControlChecked(int Id, bool B);
bool IsControlChecked(int Id);

// Only a Visible control takes the position; a hidden one keeps its old one.
void SetControlPosition(int Id, int X, int Y);

// Runs the control's click procedure when one is bound. The procedure may reload the skin or
// click other controls: it runs from a copy, so nothing here refers to the record meanwhile.
void RunControlClickProcedure(int Id);

} // namespace morvex
