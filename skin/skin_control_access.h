// What the window base needs of the skin controls, as one narrow interface: the control under a point,
// a control's press state and last mouse point, slider values to and from knob positions, the
// few record accessors the settings use, and painting a window or an open button panel. It holds
// the skin's own hit testing, slider rules, accessors and painters; a test may put fakes in for
// a while. Every member must be set whenever a window uses it.
#pragma once

#include "skin/skin_control_defaults.h"
#include "skin/skin_control_sets.h"

#include <QSize>
#include <functional>

class QPainter;

namespace morvex {

struct SkinControlAccess {
    // The id under the window point (X, Y) among ControlSet, or DefaultId when none is.
    std::function<int(const SkinControlIdSet& ControlSet, int DefaultId, int X, int Y)> FindControlAt;
    std::function<void(int Id, SkinControlMouseEvents State)> SetControlMouseState;
    std::function<void(int Id, int X, int Y)> SetControlPosition;
    std::function<void(int Id, int Value)> SetSliderValueAny;
    // The value the control's last mouse point stands for.
    std::function<int(int Id)> GetSliderValueFromPosition;
    std::function<int(int Id)> GetControlValue;
    std::function<void(int Id, bool Checked)> SetControlChecked;
    std::function<bool(int Id)> IsControlChecked;
    // Paints ControlSet on a window whose client area is Client.
    std::function<void(const SkinControlIdSet& ControlSet, QSize Client, QPainter& Canvas)> PaintSkinForm;
    std::function<void(int PanelId, QPainter& Canvas)> PaintOpenPanel;
};

// The access in use.
SkinControlAccess& SkinControls();

} // namespace morvex
