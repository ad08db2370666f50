// The equalizer as it runs on the mixing thread: the ten bands in parallel on each sample, their
// weighted outputs added to the dry signal, then the pre-amplification factor.
//
// The main thread designs the bands (engine/equalizer_filter.h) and then publishes the whole
// setting at once; the mixing thread takes the newest published setting at the start of each
// block, so a block never mixes an old band with a new one or with another pre-amplification.
// The histories belong to the mixing thread alone; they are never reset, so they carry over from
// one song to the next and across switching the equalizer off and on.
#pragma once

#include "engine/equalizer_filter.h"

#include <cstddef>

namespace morvex {

// One complete equalizer setting as the mixing thread uses it.
struct EqualizerSettings {
    EQFilterSetArray Bands{};
    double PreampFactor = 0.0;
};

// Input x at n-2, n-1, n per channel, and each band's output y the same way. The mono equalizer
// uses the left halves. Mixing thread only.
extern EQBufferArray EQInputHistory;
extern std::array<EQBufferArray, EQBandCount> EQBandHistory;

// Main thread: hands the current EQFilterSet and EQPreampFactor to the mixing thread as one set.
void PublishEqualizerSettings();

// Mixing thread: filters a block of 32-bit float samples in place. Only whole frames are
// processed (8 bytes stereo, 4 bytes mono); a trailing partial frame is left alone.
void EqualizerProcessStereo(float* Samples, size_t Bytes);
void EqualizerProcessMono(float* Samples, size_t Bytes);

} // namespace morvex
