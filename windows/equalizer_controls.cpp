// The equalizer sliders handed to the engine; see equalizer_controls.h.
#include "windows/equalizer_controls.h"

namespace morvex {

void ReadEqualizerControls() {}

void ApplyEqualizer() {}

} // namespace morvex
