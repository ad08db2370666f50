// The numbers behind the built-in visual effects and the level meters, computed from the engine's
// analysis buffers on every tick of the equalizer window's timer, and the choice of the next
// effect a canvas offers. Free of widgets, so each computation is checked against tables.
#pragma once

#include "core/settings_records.h"
#include "engine/audio_engine_interface.h"
#include "skin/skin_control_table.h"
#include "skin/visual_effect_data.h"

#include <array>
#include <cstdint>

namespace morvex {

// The greatest magnitude among the spectrum bins round(Low * 1024 / Rate) .. round(High * 1024 /
// Rate), starting from 0. A zero rate or an empty range gives 0. Bins past the spectrum's last
// bin do not exist and are never read: a range reaching past it ends there, a range wholly past
// it is empty.
double GetSpectrumPeak(const AudioAPISpectrum& Data, uint32_t Rate, double Low, double High);

// The ten band peaks: band i spans 0.7 to 1.4 times its centre frequency; the last band reaches
// from 0.7 times its centre to 22050 Hz.
std::array<double, 10> Compute10BandSpectrum(const AudioAPISpectrum& Data, uint32_t Rate,
                                             const AudioAPIBandFrequencies& Frequencies);

// A spectrum magnitude as a bar: round(sqrt(m) * 100), halves to even. No magnitude is below 0;
// a negative one (never produced by the engine) counts as 0.
int32_t SpectrumBarPercent(double Magnitude);
// A sample of -1..1 as round((s + 1) * 100 / 2), halves to even: silence 50, -1 0, +1 100.
int32_t SamplePercent(float Sample);
// The two level meters from the engine's level word: left in the low 16 bits, right in the high
// 16 bits (0..32768 each), each (value * 100) >> 15.
StereoPercent LevelPercents(uint32_t Level);

void SpectrumBars10From(const std::array<double, 10>& Peaks, std::array<int32_t, 10>& Bars);
// Every fourth of the 512 bins (0..508).
void SpectrumBars128From(const AudioAPISpectrum& Data, std::array<int32_t, 128>& Bars);
// The per-channel spectrum read as 256 left/right pairs; every fourth pair (0..252).
void SpectrumBarsStereo64From(const AudioAPISpectrum& Data, std::array<StereoPercent, 64>& Bars);
void OscilloscopeMonoFrom(const AudioAPISpectrum& Samples, std::array<int32_t, 512>& Percents);
void OscilloscopeStereoFrom(const AudioAPIStereoWaveform& Samples, std::array<StereoPercent, 256>& Percents);

// Asks the engine for the analysis Effect needs and writes the effect's data into Data; true
// when the data changed (a canvas showing the effect then shows something else). Effects that
// are drawn without analysis data (none, the pre-amp line, the plug-in effect) compute nothing.
bool UpdateVisualEffectData(MORVEXSKIN_VisualEffectsOptions Effect, VisualEffectDataRecord& Data);
// Asks the engine for the level and returns the two meters' percentages.
StereoPercent UpdateLevelMeter();

// The effect after Current that canvas CanvasId offers, wrapping from the last effect to none.
// None and the plug-in effect are always offered; the others only when their drawing element is
// visible and sits on this canvas, and the two stereo effects not when the skin disables them.
MORVEXSKIN_VisualEffectsOptions NextVisualEffectIn(const MultimediaSkinStructure& Table,
                                                   bool SomeInternalEffectsDisabled, MORVEXSkinControls_IDs CanvasId,
                                                   MORVEXSKIN_VisualEffectsOptions Current);
// The same for the loaded skin.
MORVEXSKIN_VisualEffectsOptions NextVisualEffect(MORVEXSkinControls_IDs CanvasId,
                                                 MORVEXSKIN_VisualEffectsOptions Current);

} // namespace morvex
