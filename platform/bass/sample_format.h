// Conversions between the layer's internal float samples and a channel's own sample format.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace morvex::bass {

inline int16_t FloatToInt16(float v)
{
    float s = std::nearbyint(v * 32768.0f);
    if (!(s >= -32768.0f)) // also catches NaN
        return s > 0 ? 32767 : -32768;
    return static_cast<int16_t>(std::min(s, 32767.0f));
}

// NaN and infinite samples (damaged float files, a faulty DSP) become silence, so they never
// reach the device nor spread through the resampler's filter.
inline void SilenceNonFinite(float* samples, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (!std::isfinite(samples[i]))
            samples[i] = 0.0f;
}

// Writes `samples` floats into `out` as floats or 16-bit integers; returns the bytes written.
inline size_t StoreSamples(const float* in, size_t samples, void* out, bool asFloat)
{
    if (asFloat) {
        std::memcpy(out, in, samples * sizeof(float));
        return samples * sizeof(float);
    }
    auto* o = static_cast<int16_t*>(out);
    for (size_t i = 0; i < samples; ++i)
        o[i] = FloatToInt16(in[i]);
    return samples * sizeof(int16_t);
}

// Reads samples of a channel's format into floats.
inline void LoadSamples(const void* in, size_t samples, float* out, bool isFloat)
{
    if (isFloat) {
        std::memcpy(out, in, samples * sizeof(float));
        return;
    }
    const auto* i16 = static_cast<const int16_t*>(in);
    for (size_t i = 0; i < samples; ++i)
        out[i] = i16[i] / 32768.0f;
}

} // namespace morvex::bass
