// The ten band filters of the equalizer: their centre frequencies, their coefficients and the
// one filter step the equalizer DSP runs per sample. Each band is a second-order peaking band in
// the alpha/beta/gamma form; the bands run in parallel on the same input and their weighted
// outputs are added to the dry signal (engine/equalizer_dsp.h does the adding).
//
// The design state below belongs to the main thread. The mixing thread never reads it directly:
// SetEqualizer publishes a copy of the whole set (engine/equalizer_dsp.h), so a block is always
// filtered with coefficients and pre-amplification from one and the same setting.
#pragma once

#include <array>
#include <cstdint>

namespace morvex {

enum FilterTypes : uint8_t {
    ftLowPassFilter,
    ftHiPassFilter,
    ftBandPassFilter,
    ftNotchFilter,
    ftPeakingEQFilter,
    ftLowSelfFilter,
    ftHiSelfFilter,
};

struct FilterCoefficients {
    double Frequency = 0.0; // centre frequency, Hz
    double Q = 0.0;
    double Gain = 0.0; // factor of the band's output in the sum
    double Alpha = 0.0;
    double Beta = 0.0;
    double Gamma = 0.0;
    double Spare = 0.0;
};

struct TwoChannelsBuffer {
    double Left = 0.0;
    double Right = 0.0;
};

// Index 0 = value at n-2, 1 = value at n-1, 2 = value at n, 3 unused.
using EQBufferArray = std::array<TwoChannelsBuffer, 4>;
using EQBandsFrequenciesArray = std::array<double, 10>;
using EQFilterSetArray = std::array<FilterCoefficients, 10>;

inline constexpr int EQBandCount = 10;
inline constexpr double EQBandQ = 1.4;
inline constexpr EQBandsFrequenciesArray EQDefaultBandsFrequencies = {31,   62,   125,  250,  500,
                                                                      1000, 2000, 4000, 8000, 16000};

// Design state (main thread).
extern EQBandsFrequenciesArray EQBandsFrequencies;
extern EQFilterSetArray EQFilterSet;
extern uint8_t EQFilterChannels;
extern double EQPreampFactor; // 0 until the first SetEqualizer

// 10^(Decibels / 20).
double DBToGain(double Decibels);

// Designs one peaking band. Channels and FilterType do not change the result: every band of
// this equalizer is a peaking band. A centre frequency at or above half the sampling rate
// gives zero coefficients (the band is switched off).
void DesignPeakingFilter(uint8_t Channels, FilterCoefficients& Filter, FilterTypes FilterType, double Frequency,
                         double Q, double Gain, uint32_t SampleRate);

// Copies the frequencies and designs every band with Q 1.4 and the full-boost gain 14.
void InitEqualizerFilters(uint8_t Channels, const EQBandsFrequenciesArray& Frequencies, uint32_t SampleRate);

// Redesigns one band (0..9) at its own frequency; a band outside 0..9 is ignored.
void SetEqualizerBand(int Band, uint8_t Channels, uint32_t SampleRate, double Q, double Gain);

// y = 2 * (Alpha * (x - x2) + Gamma * y1 - Beta * y2); there is no x[n-1] term, so X1 is
// accepted and not used.
inline double FilterStepMono(const FilterCoefficients& Filter, double X, double X1, double X2, double Y1, double Y2)
{
    (void)X1;
    return 2.0 * (Filter.Alpha * (X - X2) + Filter.Gamma * Y1 - Filter.Beta * Y2);
}

inline void FilterStepStereo(const FilterCoefficients& Filter, const TwoChannelsBuffer& X, const TwoChannelsBuffer& X1,
                             const TwoChannelsBuffer& X2, const TwoChannelsBuffer& Y1, const TwoChannelsBuffer& Y2,
                             TwoChannelsBuffer& Y)
{
    Y.Left = FilterStepMono(Filter, X.Left, X1.Left, X2.Left, Y1.Left, Y2.Left);
    Y.Right = FilterStepMono(Filter, X.Right, X1.Right, X2.Right, Y1.Right, Y2.Right);
}

} // namespace morvex
