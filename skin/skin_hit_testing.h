// Which skin control lies under a point of a window: by the control's rectangle, or, for the
// masked sliders while the skin asks for them, by the grey pixels of the slider's mask picture.
// The mouse protocol of the skinned windows asks this on every press and move.
#pragma once

#include "skin/skin_control_sets.h"

class QImage;

namespace morvex {

// True when the control is Visible and (X, Y), in window coordinates, lies in its window
// rectangle.
bool HitTestControlRect(int Id, int X, int Y);
// The rectangle test, and the pixel (X, Y) of the control's mask picture is grey.
bool HitTestControlMask(int Id, int X, int Y);

// The control of ControlSet under (X, Y): the highest id that qualifies, DefaultId when none
// does. Title bars, border pieces, knobs and the other kinds of NonHitTestKinds are passed over;
// an item of a button panel is found only when DefaultId is its panel.
int FindControlAt(const SkinControlIdSet& ControlSet, int DefaultId, int X, int Y);

// Whether masked sliders are on and Id is one of them.
bool UsesSliderMask(int Id);

// The mask picture of a masked slider (volume, pitch, position; knob or track); an empty
// picture for any other id.
const QImage& GetSliderMaskBitmap(int Id);

// The level 0..255 of a grey pixel (red = green = blue) of a mask picture; -1 for a coloured
// pixel or a point outside the picture.
int MaskGreyLevel(const QImage& Mask, int X, int Y);

} // namespace morvex
