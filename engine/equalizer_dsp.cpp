// Equalizer processing on the mixing thread. The histories are copied into locals for the block
// so the inner loop works on the stack, and written back once at the end.
#include "engine/equalizer_dsp.h"

#include "core/triple_buffer.h"

#include <cmath>

namespace morvex {

EQBufferArray EQInputHistory{};
std::array<EQBufferArray, EQBandCount> EQBandHistory{};

namespace {

TripleBuffer<EqualizerSettings>& Published()
{
    static TripleBuffer<EqualizerSettings> published;
    return published;
}

// A sample that is not a number (a damaged float file) enters the filters as silence: the
// histories are never reset, so one such sample would otherwise silence every later song.
inline double FilterInput(float sample)
{
    return std::isfinite(sample) ? sample : 0.0;
}

inline float ApplyPreamp(double mixed, double preampFactor)
{
    // The sum is rounded to a 32-bit float first, then scaled.
    return static_cast<float>(static_cast<double>(static_cast<float>(mixed)) * preampFactor);
}

} // namespace

void PublishEqualizerSettings()
{
    EqualizerSettings settings;
    settings.Bands = EQFilterSet;
    settings.PreampFactor = EQPreampFactor;
    Published().Publish(settings);
}

// Per frame: x enters the input history at n; every band computes its y at n from the inputs at
// n and n-2 and its own outputs at n-1 and n-2; the output is x + sum(gain * y), then the
// histories shift by one.
void EqualizerProcessStereo(float* Samples, size_t Bytes)
{
    const EqualizerSettings& settings = Published().Read();
    EQBufferArray in = EQInputHistory;
    std::array<EQBufferArray, EQBandCount> bands = EQBandHistory;
    const size_t frames = Bytes / (2 * sizeof(float));
    for (size_t f = 0; f < frames; ++f) {
        float* frame = Samples + 2 * f;
        in[2] = {FilterInput(frame[0]), FilterInput(frame[1])};
        double sumLeft = 0.0;
        double sumRight = 0.0;
        for (int b = 0; b < EQBandCount; ++b) {
            const FilterCoefficients& filter = settings.Bands[b];
            EQBufferArray& y = bands[b];
            FilterStepStereo(filter, in[2], in[1], in[0], y[1], y[0], y[2]);
            sumLeft += filter.Gain * y[2].Left;
            sumRight += filter.Gain * y[2].Right;
            y[0] = y[1];
            y[1] = y[2];
        }
        frame[0] = ApplyPreamp(in[2].Left + sumLeft, settings.PreampFactor);
        frame[1] = ApplyPreamp(in[2].Right + sumRight, settings.PreampFactor);
        in[0] = in[1];
        in[1] = in[2];
    }
    EQInputHistory = in;
    EQBandHistory = bands;
}

void EqualizerProcessMono(float* Samples, size_t Bytes)
{
    const EqualizerSettings& settings = Published().Read();
    EQBufferArray in = EQInputHistory;
    std::array<EQBufferArray, EQBandCount> bands = EQBandHistory;
    const size_t frames = Bytes / sizeof(float);
    for (size_t f = 0; f < frames; ++f) {
        in[2].Left = FilterInput(Samples[f]);
        double sum = 0.0;
        for (int b = 0; b < EQBandCount; ++b) {
            const FilterCoefficients& filter = settings.Bands[b];
            EQBufferArray& y = bands[b];
            y[2].Left = FilterStepMono(filter, in[2].Left, in[1].Left, in[0].Left, y[1].Left, y[0].Left);
            sum += filter.Gain * y[2].Left;
            y[0].Left = y[1].Left;
            y[1].Left = y[2].Left;
        }
        Samples[f] = ApplyPreamp(in[2].Left + sum, settings.PreampFactor);
        in[0].Left = in[1].Left;
        in[1].Left = in[2].Left;
    }
    EQInputHistory = in;
    EQBandHistory = bands;
}

} // namespace morvex
