// Packing of the engine's analysis data for visualisation plug-ins, and the frame time stamp.
#include "plugins/vis_data_packing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace morvex {
namespace {

TEST(VisDataPacking, WaveformStepsHalfAFramePerSampleAndClampsTheLast)
{
    // Frame k holds (k - 128) / 127 on the left and the negative on the right, so a packed
    // sample names its frame: k = sample + 128.
    VisWaveformSource source{};
    for (int k = 0; k < 256; ++k)
        source[k] = {float(k - 128) / 127.0f, -float(k - 128) / 127.0f};
    TVisData data{};
    PackVisWaveform(source, 0.5, data);
    // Positions 0, 0.5, 1, 1.5, 2, 2.5 ... round halves to even; 255.5 rounds to 256, one past
    // the frames, and takes the last.
    const struct {
        int sample, frame;
    } rows[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2},     {4, 2},     {5, 2},    {6, 3},
                {7, 4}, {8, 4}, {9, 4}, {509, 254}, {510, 255}, {511, 255}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sample);
        EXPECT_EQ(data.Waveform[0][row.sample] + 128, row.frame);
        EXPECT_EQ(data.Waveform[1][row.sample], int8_t(uint8_t(128 - row.frame)));
    }
}

TEST(VisDataPacking, WaveformSamplesWrapBeyondFullScaleAndIgnoreNonNumbers)
{
    const struct {
        float sample;
        int8_t packed;
    } rows[] = {
        {0.5f, 64}, // 63.5 rounds to even
        {-0.5f, -64},
        {1.0f, 127},
        {1.5f, -66}, // 190.5 -> 190, low 8 bits as a signed byte
        {-2.0f, 2},  // -254 -> low 8 bits 0x02
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 0},
        {std::numeric_limits<float>::max(), 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sample);
        VisWaveformSource source{};
        source.fill({row.sample, row.sample});
        TVisData data{};
        PackVisWaveform(source, 0.5, data);
        EXPECT_EQ(data.Waveform[0][100], row.packed);
        EXPECT_EQ(data.Waveform[1][511], row.packed);
    }
}

TEST(VisDataPacking, SpectrumTakesOnePairPerBand)
{
    // Stereo: pair k is (left, right) of band k. A left magnitude (k / 127)^2 packs as k.
    VisSpectrumSource stereo{};
    for (int k = 0; k < 256; ++k) {
        stereo[2 * k] = float(k) * float(k) / (127.0f * 127.0f);
        stereo[2 * k + 1] = 0.25f; // sqrt 0.5 * 127 = 63.5 -> 64
    }
    TVisData data{};
    PackVisSpectrum(stereo, 1.0, data);
    for (int k : {0, 1, 100, 127, 128, 200, 255}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(data.Spectrum[0][k], k);
        EXPECT_EQ(data.Spectrum[1][k], 64);
    }

    // Mono: the engine gives one value per band, so the pairs split even and odd bands.
    VisSpectrumSource mono{};
    for (int band = 0; band < 512; ++band)
        mono[band] = band % 2 ? 1.0f : 0.0f;
    PackVisSpectrum(mono, 1.0, data);
    EXPECT_EQ(data.Spectrum[0][10], 0);
    EXPECT_EQ(data.Spectrum[1][10], 127);

    // Out of range: a negative magnitude has no root, 4.0 packs as 254, a step past the end
    // keeps reading the last pair.
    VisSpectrumSource odd{};
    odd.fill(-1.0f);
    odd[510] = 4.0f;
    PackVisSpectrum(odd, 2.0, data);
    EXPECT_EQ(data.Spectrum[0][0], 0);
    EXPECT_EQ(data.Spectrum[0][200], 254);
    EXPECT_EQ(data.Spectrum[0][255], 254);
}

TEST(VisDataPacking, ClockAdvancesBy512SamplesPerFrame)
{
    VisMillisecondsClockRecord clock;
    EXPECT_EQ(clock.Advance(44100), 12u); // 11.61
    EXPECT_EQ(clock.Advance(44100), 23u); // 23.22
    EXPECT_EQ(clock.Advance(44100), 35u); // 34.83
    EXPECT_EQ(clock.Advance(0), 0u);      // nothing open: back to 0
    EXPECT_EQ(clock.Advance(48000), 11u); // 10.67
    clock.Reset();
    // Half a millisecond per frame: 0.5, 1.0, 1.5, 2.0, 2.5 round halves to even.
    const uint32_t expected[] = {0, 1, 2, 2, 2};
    for (uint32_t ms : expected)
        EXPECT_EQ(clock.Advance(1024000), ms);
}

} // namespace
} // namespace morvex
