// The data of the built-in visual effects, written by the equalizer window's timer and drawn by
// the effect painter: spectrum bars and oscilloscope samples as percentages (0..100 normally; the
// spectrum can exceed 100, the painter clamps).
#pragma once

#include <array>
#include <cstdint>

namespace morvex {

struct StereoPercent {
    int32_t Left = 0;
    int32_t Right = 0;
    bool operator==(const StereoPercent&) const = default;
};

struct VisualEffectDataRecord {
    std::array<int32_t, 10> Spectrum10Bars{};
    std::array<int32_t, 128> Spectrum128Bars{};
    std::array<StereoPercent, 64> SpectrumStereo64Bars{};
    std::array<int32_t, 512> OscilloscopeMono{};
    std::array<StereoPercent, 256> OscilloscopeStereo{};
};

// Main thread only (the equalizer timer and the paint events run there).
extern VisualEffectDataRecord VisualEffectData;

} // namespace morvex
