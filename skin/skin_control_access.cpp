// The skin control access in use; see skin_control_access.h.
#include "skin/skin_control_access.h"

#include "skin/skin_control_accessors.h"
#include "skin/skin_hit_testing.h"
#include "skin/skin_painter.h"
#include "skin/skin_slider_values.h"

#include <QPainter>

namespace morvex {
namespace {

// The skin's own hit testing, slider rules, accessors and painters.
SkinControlAccess SkinAccess()
{
    // Each member is bound to the skin's own function. The two paint members are lambdas that
    // reorder arguments for the painters.
    SkinControlAccess access;
    access.FindControlAt = &FindControlAt;
    access.SetControlMouseState = &SetControlMouseState;
    access.SetControlPosition = &SetControlPosition;
    access.SetSliderValueAny = &SetSliderValueAny;
    access.GetSliderValueFromPosition = &GetSliderValueFromPosition;
    access.GetControlValue = &GetControlValue;
    access.SetControlChecked = &SetControlChecked;
    access.IsControlChecked = &IsControlChecked;
    access.PaintSkinForm = [](const SkinControlIdSet& set, QSize client, QPainter& canvas) {
        // A clipped painter passes its clip as a bounding rectangle, rounded to integers. An
        // unclipped painter passes an empty QRect.
        PaintSkinForm(set, canvas, client, canvas.hasClipping() ? canvas.clipBoundingRect().toRect() : QRect());
    };
    access.PaintOpenPanel = [](int panelId, QPainter& canvas) { PaintOpenPanel(panelId, canvas); };
    return access;
}

} // namespace

SkinControlAccess& SkinControls()
{
    // The record is built once, on the first call, and returned by reference. A test that replaces
    // a member changes it for every later caller until the member is put back.
    static SkinControlAccess access = SkinAccess();
    return access;
}

} // namespace morvex
