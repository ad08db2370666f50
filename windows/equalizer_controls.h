// The equalizer window's sliders as the engine's equalizer values.
#pragma once

namespace morvex {

// The pre-amplification and band sliders into the engine interface's equalizer values.
void ReadEqualizerControls();
// ReadEqualizerControls, then the engine applies them.
void ApplyEqualizer();

} // namespace morvex
