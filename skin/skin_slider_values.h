// Slider values 0..100 and knob positions: a value places the knob (by the track's geometry, or
// on the slider's mask picture for the masked sliders), and the knob position gives the value
// back. Also the two operations that set a slider and run its click procedure, as the shortcuts,
// the external control, the playlist and the preferences do.
#pragma once

#include "skin/skin_geometry.h"

namespace morvex {

// Knob position from a value for an ordinary slider (only while a skin is loaded); a slider
// track also takes the value. The other coordinate of the position is left as it was.
void SetSliderValue(int Id, int V);
// The same on the slider's mask: the knob goes to the grey pixel with the highest level that the
// value reaches (the last one in scan order among equals). Where no pixel qualifies the knob keeps
// its position.
void SetMaskedSliderValue(int Id, int V);
// One of the two, as the skin asks: every caller that moves a slider uses this.
void SetSliderValueAny(int Id, int V);
// The value the knob position stands for; the stored Value when no skin is loaded, the control
// is hidden, or (masked) the position is not on the slider's path.
int GetSliderValueFromPosition(int Id);

// Steps the value towards Min or Max (never past them; a value already beyond stays), moves the
// slider and runs the click procedure, also when the value did not change. Step 0 does nothing.
void StepControlValue(int Id, int Min, int Max, int Step);
// V limited to Min..Max, the slider moved, then the click procedure.
void SetControlValueAndExecute(int Id, int Min, int Max, int V);

} // namespace morvex
