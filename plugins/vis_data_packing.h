// Turns the engine's analysis data into the visualisation plug-ins' data record: the stereo
// waveform into signed bytes, the per-channel spectrum into unsigned bytes, and the frame's
// time stamp. Plain functions on plain arrays, so the render thread and the tests use the same
// code.
#pragma once

#include "engine/audio_engine_interface.h"
#include "plugins/include/vxvis_plugin.h"

#include <array>
#include <cstdint>

namespace morvex {

// The engine's stereo waveform: 256 frames of left/right floats.
using VisWaveformSource = std::array<BASSAPI_DSPPROC_StereoSamples, 256>;
// The engine's per-channel spectrum: 256 left/right magnitude pairs (for a mono channel, pairs
// of neighbouring bands).
using VisSpectrumSource = std::array<float, 512>;

// Waveform[c][i] := the low 8 bits of round(127 * sample) of frame round(i * Step), both
// channels; a frame index past the data takes the last frame.
void PackVisWaveform(const VisWaveformSource& Source, double Step, TVisData& Data);
// Spectrum[c][i] := the low 8 bits of round(sqrt(magnitude) * 127) of pair round(i * Step);
// a pair index past the data takes the last pair.
void PackVisSpectrum(const VisSpectrumSource& Source, double Step, TVisData& Data);

// The running time stamp: each frame adds the length of 512 samples at Rate; a rate of 0
// (nothing open) resets it. Milliseconds is the clock rounded (halves to even), modulo 2^32.
class VisMillisecondsClockRecord {
public:
    void Reset() { m_clock = 0.0L; }
    uint32_t Advance(uint32_t Rate);

private:
    long double m_clock = 0.0L;
};

} // namespace morvex
