// The equalizer sliders handed to the engine; see equalizer_controls.h.
//
// The engine reads twelve values: [0] the pre-amplification, [1] unused, [2..11] the ten bands.
// Band slider k (control 60 + 2k) therefore goes to [2 + k]; writing the bands to [1..10] would
// move every slider's effect one band down and leave the top band unreachable.
#include "windows/equalizer_controls.h"

#include "engine/audio_engine_interface.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"

namespace morvex {

void ReadEqualizerControls()
{
    AudioAPIEqualizerSliderValues& values = MORVEX_AUDIOVIDEO_API_EqualizerSliderValues;
    values[0] = GetControlValue(EqualizerForm_EQPreAmpImage);
    for (int band = 0; band < 10; ++band)
        values[size_t(2 + band)] = GetControlValue(EqualizerForm_EQBand1Image + 2 * band);
}

void ApplyEqualizer()
{
    ReadEqualizerControls();
    MORVEX_AUDIOVIDEO_API_SetEqualizer();
}

} // namespace morvex
