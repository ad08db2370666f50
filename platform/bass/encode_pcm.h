// Sample formats on the way to an encoder: conversion from a channel's own samples (8-bit
// unsigned, 16-bit or 32-bit float) to what the encoder asked for, and the WAV header that goes
// in front of them (in the pipe, or at the top of a file the layer writes itself).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace morvex::bass {

enum class SampleType { U8, S16, S24, Float };

inline int BytesPerSample(SampleType type)
{
    switch (type) {
    case SampleType::U8: return 1;
    case SampleType::S16: return 2;
    case SampleType::S24: return 3;
    case SampleType::Float: return 4;
    }
    return 4;
}

struct PcmFormat {
    uint32_t rate = 44100;
    uint16_t channels = 2;
    SampleType type = SampleType::S16;
    uint32_t BlockAlign() const { return channels * static_cast<uint32_t>(BytesPerSample(type)); }
};

// Appends `samples` samples of `from` converted to `to` (little-endian) to `out`.
void AppendConvertedSamples(const void* data, size_t samples, SampleType from, SampleType to,
                            std::vector<uint8_t>& out);

// A RIFF/WAVE header for `dataBytes` bytes of samples (clamped so the RIFF size fits 32 bits).
// Integer samples get the 16-byte PCM format chunk; float samples the IEEE-float format tag
// with its extension size and a fact chunk.
std::vector<uint8_t> WavHeader(const PcmFormat& format, uint64_t dataBytes);

} // namespace morvex::bass
