// Packing of the visualisation data; see vis_data_packing.h.
//
// Both packings walk a position p from 0 by Step per output value and read index round(p).
// With the waveform step 0.5 the last position, 255.5, rounds to 256, one past the 256 frames;
// indices are therefore clamped to the data. A sample that is not a finite number packs as 0.
#include "plugins/vis_data_packing.h"

#include <algorithm>
#include <cmath>

namespace morvex {

namespace {

// Nearest integer, halves to even, as std::nearbyint in the default rounding mode (but +0 for
// -0.5 .. -0, which packs the same), without a call into the maths library for each of the
// frame's 1536 values: adding and taking away 2^52 leaves a value below it rounded.
double Rounded(double Value)
{
    constexpr double shift = 4503599627370496.0;
    if (!(std::fabs(Value) < shift))
        return std::nearbyint(Value); // already whole, infinite or not a number
    return Value >= 0.0 ? (Value + shift) - shift : (Value - shift) + shift;
}

// The low 8 bits of round(Value), as a signed byte; 0 for values that have no integer.
int8_t LowByteOfRounded(double Value)
{
    const double rounded = Rounded(Value);
    if (!(std::fabs(rounded) < 9.0e18))
        return 0;
    return static_cast<int8_t>(static_cast<uint8_t>(static_cast<int64_t>(rounded) & 0xFF));
}

size_t IndexAt(double Position, size_t Count)
{
    const double rounded = Rounded(Position);
    return rounded <= 0.0 ? 0 : std::min(static_cast<size_t>(rounded), Count - 1);
}

} // namespace

void PackVisWaveform(const VisWaveformSource& Source, double Step, TVisData& Data)
{
    double position = 0.0;
    for (int i = 0; i < 512; ++i, position += Step) {
        const BASSAPI_DSPPROC_StereoSamples& frame = Source[IndexAt(position, Source.size())];
        Data.Waveform[0][i] = LowByteOfRounded(127.0 * frame.Left);
        Data.Waveform[1][i] = LowByteOfRounded(127.0 * frame.Right);
    }
}

void PackVisSpectrum(const VisSpectrumSource& Source, double Step, TVisData& Data)
{
    double position = 0.0;
    for (int i = 0; i < 256; ++i, position += Step) {
        const size_t pair = IndexAt(position, Source.size() / 2);
        Data.Spectrum[0][i] = static_cast<uint8_t>(LowByteOfRounded(std::sqrt(double(Source[2 * pair])) * 127.0));
        Data.Spectrum[1][i] = static_cast<uint8_t>(LowByteOfRounded(std::sqrt(double(Source[2 * pair + 1])) * 127.0));
    }
}

uint32_t VisMillisecondsClockRecord::Advance(uint32_t Rate)
{
    if (Rate == 0) {
        m_clock = 0.0L;
        return 0;
    }
    m_clock += 512.0L * 1000.0L / Rate;
    return static_cast<uint32_t>(static_cast<uint64_t>(std::nearbyint(m_clock)));
}

} // namespace morvex
