// Equalizer: the band design with its worked values, the band gain factors, bands switched off
// near the Nyquist frequency, the slider conversions and read-outs, and the processing as a
// whole on a sine (band boost and cut at the band's centre, flat pass-through, pre-amp).
#include "engine/equalizer_dsp.h"
#include "engine/equalizer_filter.h"
#include "engine/equalizer_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace morvex;

namespace {

// Sets all ten bands and the pre-amp from slider fractions, as SetEqualizer does, and publishes.
void Configure(double bandValue, int bandIndex, double preamp, uint32_t rate = 44100)
{
    // Every band is redesigned, which clears earlier boosts. Only bandIndex gets 14 dB times
    // bandValue: for example, -1.0 gives -14 dB on that band and 0 dB on the other nine.
    for (int b = 0; b < EQBandCount; ++b)
        SetEqualizerBand(b, 2, rate, EQBandQ, 14.0 * (b == bandIndex ? bandValue : 0.0));
    EQPreampFactor = EQPreampFactorFor(preamp);
    // Processing only sees published settings, as UsesOnlyThePublishedSetting checks.
    PublishEqualizerSettings();
}

std::vector<float> Sine(double hz, int frames, int channels, double amplitude = 0.25)
{
    // Samples are interleaved: frame f of channel c sits at f * channels + c, and all channels of
    // a frame carry the same value. The phase always assumes 44100 Hz, whatever rate Configure was
    // given.
    std::vector<float> s(static_cast<size_t>(frames * channels));
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            s[static_cast<size_t>(f * channels + c)] =
                static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * f / 44100.0));
    return s;
}

// Loudness of the second half (after the filters have settled).
double SettledRms(const std::vector<float>& s)
{
    double sum = 0;
    // For an odd size the second half holds the extra sample and the divisor counts it. For
    // example, 4410 samples give indices 2205 to 4409, averaged over 2205.
    for (size_t i = s.size() / 2; i < s.size(); ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(s.size() - s.size() / 2));
}

void ResetHistories()
{
    // The histories are globals carried from block to block, so clearing them keeps one test's
    // filter state out of the next.
    EQInputHistory = {};
    EQBandHistory = {};
}

} // namespace

TEST(EqualizerFilter, WorkedValuesAt1000Hz)
{
    FilterCoefficients f;
    DesignPeakingFilter(2, f, ftPeakingEQFilter, 1000, 1.4, 14.0, 44100);
    EXPECT_DOUBLE_EQ(f.Frequency, 1000);
    EXPECT_DOUBLE_EQ(f.Q, 1.4);
    EXPECT_NEAR(f.Beta, 0.4515398, 1e-7);
    EXPECT_NEAR(f.Gamma, 0.9418983, 1e-7);
    EXPECT_NEAR(f.Alpha, 0.0242301, 1e-7);
}

TEST(EqualizerFilter, GainFactorsFollowTheBandValue)
{
    struct Case {
        double g;
        double factor;
    };
    // The band value maps to a factor, not to its own decibels. +14 gives DBToGain(6) ≈ 1.995, +7
    // gives half that, -14 gives minus DBToGain(-6) ≈ 0.501, and 0 gives 0.
    for (const Case& c :
         {Case{14.0, 1.9952623149688795}, Case{-14.0, -0.5011872336272722}, Case{0.0, 0.0}, Case{7.0, 0.99763115748}}) {
        FilterCoefficients f;
        DesignPeakingFilter(2, f, ftPeakingEQFilter, 1000, 1.4, c.g, 44100);
        EXPECT_NEAR(f.Gain, c.factor, 1e-9) << c.g;
    }
    EXPECT_DOUBLE_EQ(DBToGain(20), 10.0);
}

TEST(EqualizerFilter, BandsAtOrAboveHalfTheRateAreOff)
{
    // Every band is then redesigned for 22050 Hz, half of which is 11025 Hz; band 9 reads out as
    // 16000 Hz and lies above it.
    InitEqualizerFilters(2, EQDefaultBandsFrequencies, 44100);
    for (int b = 0; b < EQBandCount; ++b)
        SetEqualizerBand(b, 2, 22050, 1.4, 14.0);
    for (int b = 0; b < 9; ++b)
        EXPECT_NE(EQFilterSet[b].Alpha, 0.0) << b;
    EXPECT_EQ(EQFilterSet[9].Alpha, 0.0);
    EXPECT_EQ(EQFilterSet[9].Beta, 0.0);
    EXPECT_EQ(EQFilterSet[9].Gamma, 0.0);

    FilterCoefficients exactlyHalf;
    // A band at exactly half the rate (16000 of 32000) is already switched off.
    DesignPeakingFilter(2, exactlyHalf, ftPeakingEQFilter, 16000, 1.4, 14.0, 32000);
    EXPECT_EQ(exactlyHalf.Alpha, 0.0);
    FilterCoefficients below;
    DesignPeakingFilter(2, below, ftPeakingEQFilter, 16000, 1.4, 14.0, 44100);
    EXPECT_NE(below.Alpha, 0.0);
    // Restores the 44.1 kHz start-up design that later tests rely on.
    InitEqualizerFilters(2, EQDefaultBandsFrequencies, 44100);
}

TEST(EqualizerSettings, SliderFractionsPreampFactorsAndReadouts)
{
    struct Case {
        int32_t slider;
        double fraction;
        double preampFactor;
        const char* percent;
    };
    // Sliders 0 to 100 map linearly onto -1 to 1, so 25 gives -0.5. The pre-amp factor is linear
    // on each side of 1.0 with different slopes: -0.5 gives 0.6 and +0.5 gives 3.0.
    for (const Case& c : {Case{0, -1.0, 0.2, "-100%"}, Case{25, -0.5, 0.6, "-50%"}, Case{50, 0.0, 1.0, "0%"},
                          Case{75, 0.5, 3.0, "50%"}, Case{100, 1.0, 5.0, "100%"}}) {
        const double p = EqualizerSliderFraction(c.slider);
        EXPECT_DOUBLE_EQ(p, c.fraction) << c.slider;
        EXPECT_NEAR(EQPreampFactorFor(p), c.preampFactor, 1e-12) << c.slider;
        EXPECT_EQ(EqualizerPreampText(p), QStringLiteral("EQ PreAmp:") + c.percent);
        EXPECT_EQ(EqualizerBandText(5, p), QStringLiteral("EQ Band 1000 Hz:") + c.percent);
    }
    EXPECT_EQ(EqualizerBandText(0, 0.0), "EQ Band 31 Hz:0%");
    EXPECT_EQ(EqualizerBandText(9, 1.0), "EQ Band 16000 Hz:100%");

    // Slot 0 is the pre-amp and band b sits in slot b + 2. So slot 7 at 0 gives band 5 a fraction
    // of -1, and sliders left at 50 give 0.
    std::array<int32_t, 12> sliders{};
    sliders.fill(50);
    sliders[0] = 100;
    sliders[1] = 0; // unused slot
    sliders[7] = 0; // band 6 (1000 Hz)
    const auto info = EqualizerInfoFromSliders(sliders);
    EXPECT_DOUBLE_EQ(info.PreAmp, 1.0);
    EXPECT_DOUBLE_EQ(info.Bands[5], -1.0);
    EXPECT_DOUBLE_EQ(info.Bands[0], 0.0);
}

TEST(EqualizerProcessing, FlatSettingLeavesTheSignalBitIdentical)
{
    ResetHistories();
    Configure(0.0, 5, 0.0);
    for (int channels : {1, 2}) {
        std::vector<float> in = Sine(440, 4410, channels);
        // A near-full-scale sample widens the bit-identical check beyond the sine's own values.
        in[7] = 0.9999f;
        std::vector<float> out = in;
        if (channels == 2)
            EqualizerProcessStereo(out.data(), out.size() * sizeof(float));
        else
            EqualizerProcessMono(out.data(), out.size() * sizeof(float));
        EXPECT_EQ(out, in) << channels;
    }
}

TEST(EqualizerProcessing, BandAtItsCentreAndPreamp)
{
    struct Case {
        double band;
        double preamp;
        double hz;
        double ratio;
        double tolerance;
    };
    // At the band's centre the level becomes about 1 + the gain factor: 1 + 1.995 ≈ 2.995 for +1
    // and 1 - 0.501 ≈ 0.499 for -1. The pre-amp alone scales exactly by 0.2 or 5.0, and an 8000 Hz
    // sine passes the 1000 Hz boost nearly unchanged.
    for (const Case& c :
         {Case{1.0, 0.0, 1000, 2.995, 0.01}, Case{-1.0, 0.0, 1000, 0.499, 0.005}, Case{0.0, -1.0, 1000, 0.2, 1e-6},
          Case{0.0, 1.0, 1000, 5.0, 1e-6}, Case{1.0, 0.0, 8000, 1.0, 0.05}}) {
        for (int channels : {1, 2}) {
            ResetHistories();
            Configure(c.band, 5, c.preamp);
            std::vector<float> s = Sine(c.hz, 44100, channels, 0.1);
            const double before = SettledRms(s);
            if (channels == 2)
                EqualizerProcessStereo(s.data(), s.size() * sizeof(float));
            else
                EqualizerProcessMono(s.data(), s.size() * sizeof(float));
            EXPECT_NEAR(SettledRms(s) / before, c.ratio, c.tolerance)
                << "band " << c.band << " preamp " << c.preamp << " hz " << c.hz << " ch " << channels;
        }
    }
}

// The histories outlive the song, so a sample that is not a number must not stay in them.
TEST(EqualizerProcessing, ANonFiniteSampleDoesNotStickInTheHistories)
{
    for (int channels : {1, 2}) {
        ResetHistories();
        Configure(0.5, 5, 0.0);
        std::vector<float> bad = Sine(1000, 512, channels);
        bad[100] = std::nanf("");
        bad[201] = INFINITY;
        if (channels == 2)
            EqualizerProcessStereo(bad.data(), bad.size() * sizeof(float));
        else
            EqualizerProcessMono(bad.data(), bad.size() * sizeof(float));
        EXPECT_TRUE(std::all_of(bad.begin(), bad.end(), [](float x) { return std::isfinite(x); })) << channels;

        // This block runs on the histories the bad block left. Fraction 0.5 gives a factor of
        // about 0.998, so clean histories yield about 1 + 0.5 × 1.995 ≈ 2.0 times the plain sine's
        // level.
        std::vector<float> next = Sine(1000, 4410, channels);
        if (channels == 2)
            EqualizerProcessStereo(next.data(), next.size() * sizeof(float));
        else
            EqualizerProcessMono(next.data(), next.size() * sizeof(float));
        EXPECT_NEAR(SettledRms(next) / SettledRms(Sine(1000, 4410, channels)), 1.0 + 0.5 * DBToGain(6.0), 0.05)
            << channels;
    }
    Configure(0.0, 5, 0.0);
}

TEST(EqualizerProcessing, UsesOnlyThePublishedSetting)
{
    ResetHistories();
    Configure(0.0, 5, 0.0);
    // Designed but not yet published: a block still runs with the flat setting.
    SetEqualizerBand(5, 2, 44100, EQBandQ, 14.0);
    // The band and the pre-amp are both changed but not yet published, so the block below must
    // still run flat.
    EQPreampFactor = 5.0;
    std::vector<float> in = Sine(1000, 2048, 2);
    std::vector<float> out = in;
    EqualizerProcessStereo(out.data(), out.size() * sizeof(float));
    EXPECT_EQ(out, in);
    PublishEqualizerSettings();
    // After publishing, the same buffer is processed again and must now differ from the input.
    EqualizerProcessStereo(out.data(), out.size() * sizeof(float));
    EXPECT_NE(out, in);
    Configure(0.0, 5, 0.0);
}
