// From the equalizer sliders to the engine: the slider values as fractions, the read-out texts
// beside the sliders, the band gains and the pre-amplification factor.
#pragma once

#include "engine/audio_engine_interface.h"

#include <QString>
#include <array>
#include <cstdint>

namespace morvex {

// (v - 50) * 2 / 100: slider 0 -> -1.0, 50 -> 0.0, 100 -> +1.0.
double EqualizerSliderFraction(int32_t SliderValue);

// The pre-amplification as an output factor: 0.2 at -1, 1.0 at 0, 5.0 at +1.
double EQPreampFactorFor(double PreAmp);

// Slot 0 the pre-amplification, slot 1 unused, slots 2..11 the ten bands.
MORVEX_AUDIOVIDEO_API_EqualizerInfoRecord EqualizerInfoFromSliders(const std::array<int32_t, 12>& SliderValues);

// "EQ PreAmp:-100%", "EQ Band 1000 Hz:0%": the percentage rounded half to even.
QString EqualizerPreampText(double PreAmp);
QString EqualizerBandText(int Band, double Value);

} // namespace morvex
