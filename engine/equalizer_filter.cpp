// Peaking-band design of the equalizer. The arithmetic runs in long double and is stored as
// double, so the coefficients do not depend on how the compiler orders the steps.
#include "engine/equalizer_filter.h"

#include <cmath>
#include <numbers>

namespace morvex {

EQBandsFrequenciesArray EQBandsFrequencies{};
EQFilterSetArray EQFilterSet{};
uint8_t EQFilterChannels = 0;
double EQPreampFactor = 0.0;

namespace {

// The band's output factor: the slider's -1..+1 arrives as g = 14 * v, so a full boost adds
// about twice the band's filtered signal (+6 dB) and a full cut removes about half (-6 dB).
double BandGainFactor(double g)
{
    const double reference = g > 0 ? DBToGain(6.0) : DBToGain(-6.0);
    return g * reference / 14.0;
}

} // namespace

double DBToGain(double Decibels)
{
    return std::pow(10.0, Decibels / 20.0);
}

// Outline:
//   1. keep frequency and Q, derive the band's gain factor;
//   2. a band at or above the Nyquist frequency passes nothing;
//   3. otherwise t = tan(theta / 2Q) with theta the normalised angular frequency, and
//      Beta = (1 - t) / (2 (1 + t)), Gamma = (1/2 + Beta) cos theta, Alpha = (1/2 - Beta) / 2.
void DesignPeakingFilter(uint8_t Channels, FilterCoefficients& Filter, FilterTypes FilterType, double Frequency,
                         double Q, double Gain, uint32_t SampleRate)
{
    (void)Channels;
    (void)FilterType;
    Filter.Frequency = Frequency;
    Filter.Q = Q;
    Filter.Gain = BandGainFactor(Gain);

    const long double fs = SampleRate;
    if (Frequency >= fs / 2) {
        Filter.Alpha = 0.0;
        Filter.Beta = 0.0;
        Filter.Gamma = 0.0;
        return;
    }
    const long double theta = 2 * std::numbers::pi_v<long double> * Frequency / fs;
    const long double t = std::tan(theta / (2 * static_cast<long double>(Q)));
    const long double beta = 0.5L * (1 - t) / (1 + t);
    const long double gamma = (0.5L + beta) * std::cos(theta);
    const long double alpha = (0.5L - beta) / 2;
    Filter.Alpha = static_cast<double>(alpha);
    Filter.Beta = static_cast<double>(beta);
    Filter.Gamma = static_cast<double>(gamma);
}

void InitEqualizerFilters(uint8_t Channels, const EQBandsFrequenciesArray& Frequencies, uint32_t SampleRate)
{
    EQBandsFrequencies = Frequencies;
    EQFilterChannels = Channels;
    for (int band = 0; band < EQBandCount; ++band)
        DesignPeakingFilter(Channels, EQFilterSet[band], ftPeakingEQFilter, EQBandsFrequencies[band], EQBandQ, 14.0,
                            SampleRate);
}

void SetEqualizerBand(int Band, uint8_t Channels, uint32_t SampleRate, double Q, double Gain)
{
    if (Band < 0 || Band >= EQBandCount)
        return;
    DesignPeakingFilter(Channels, EQFilterSet[Band], ftPeakingEQFilter, EQBandsFrequencies[Band], Q, Gain, SampleRate);
}

} // namespace morvex
