// The fade ramp: its set-up from the fade length and the channel length, the linear ramps at
// both ends, and the position after seeks.
#include "engine/fade.h"

#include <gtest/gtest.h>

#include <vector>

using namespace morvex;

namespace {

constexpr int64_t kFadeBytes = 705600;     // 2 s of 44.1 kHz stereo float
constexpr int64_t kChannelBytes = 3528000; // 10 s

// Runs frames of ones through the fade in blocks and returns the gain of every frame.
std::vector<float> RunGains(int channels, int64_t frames, size_t blockFrames = 1000)
{
    std::vector<float> gains;
    gains.reserve(static_cast<size_t>(frames));
    std::vector<float> block;
    for (int64_t done = 0; done < frames;) {
        const size_t n = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(blockFrames), frames - done));
        block.assign(n * channels, 1.0f);
        FadeProcess(block.data(), block.size() * sizeof(float), channels);
        for (size_t f = 0; f < n; ++f) {
            gains.push_back(block[f * channels]);
            if (channels == 2) {
                EXPECT_EQ(block[f * 2 + 1], block[f * 2]);
            }
        }
        done += static_cast<int64_t>(n);
    }
    return gains;
}

} // namespace

TEST(FadeRamp, SetUpFromFadeAndChannelLength)
{
    struct Case {
        int32_t ms;
        int64_t fade;
        int64_t length;
        int64_t inEnd;
        int64_t outStart;
        int64_t keptLength;
    };
    for (const Case& c : {
             Case{2000, kFadeBytes, kChannelBytes, kFadeBytes, kChannelBytes - kFadeBytes, kChannelBytes},
             Case{0, 0, kChannelBytes, 0, kChannelBytes, kChannelBytes}, // no fade at all
             Case{2000, kFadeBytes, 500000, kFadeBytes, 0, 0},           // shorter than the fade
             Case{2000, kFadeBytes, 0, kFadeBytes, 0, 0},                // unknown length
             Case{2000, kFadeBytes, -1, kFadeBytes, 0, 0},
             Case{2000, -8, kChannelBytes, 0, kChannelBytes, kChannelBytes}, // a failed conversion
         }) {
        const FadeRampRecord r = MakeFadeRamp(c.ms, c.fade, c.length);
        EXPECT_EQ(r.FadeMsecs, c.ms);
        EXPECT_EQ(r.FadeInStart, 0);
        EXPECT_EQ(r.FadeInEnd, c.inEnd) << c.length;
        EXPECT_EQ(r.FadeOutStart, c.outStart) << c.length;
        EXPECT_EQ(r.ChannelLength, c.keptLength) << c.length;
    }
}

TEST(FadeRamp, RampsInAndOutLinearlyOnTenSecondsOfStereo)
{
    SetFadeRamp(MakeFadeRamp(2000, kFadeBytes, kChannelBytes));
    const std::vector<float> g = RunGains(2, 441000, 1024);
    ASSERT_EQ(g.size(), 441000u);
    EXPECT_EQ(g[0], 0.0f);
    EXPECT_FLOAT_EQ(g[44100], 0.5f);
    EXPECT_FLOAT_EQ(g[88199], 88199.0f / 88200.0f);
    for (size_t f : {88200u, 200000u, 352800u})
        EXPECT_EQ(g[f], 1.0f) << f;
    EXPECT_FLOAT_EQ(g[352800 + 44100], 0.5f);
    EXPECT_FLOAT_EQ(g[440999], 1.0f / 88200.0f);
    for (size_t f = 1; f < 88200; ++f)
        ASSERT_GT(g[f], g[f - 1]) << f;
    for (size_t f = 352802; f < 441000; ++f)
        ASSERT_LT(g[f], g[f - 1]) << f;
    EXPECT_EQ(FadePosition(), kChannelBytes);
    // Past the end the sound stays silent.
    EXPECT_EQ(RunGains(2, 10)[5], 0.0f);
}

TEST(FadeRamp, MonoFramesAdvanceFourBytes)
{
    SetFadeRamp(MakeFadeRamp(2000, kFadeBytes / 2, kChannelBytes / 2));
    const std::vector<float> g = RunGains(1, 441000);
    EXPECT_FLOAT_EQ(g[44100], 0.5f);
    EXPECT_EQ(g[200000], 1.0f);
    EXPECT_FLOAT_EQ(g[352800 + 44100], 0.5f);
    EXPECT_EQ(FadePosition(), kChannelBytes / 2);
}

TEST(FadeRamp, SeeksJumpToFullGainOrContinueTheFadeOut)
{
    SetFadeRamp(MakeFadeRamp(2000, kFadeBytes, kChannelBytes));
    SetFadePosition(5 * 352800); // the middle: no new fade-in
    EXPECT_EQ(RunGains(2, 10)[0], 1.0f);
    SetFadePosition(9 * 352800); // one second before the end: half way down
    const std::vector<float> g = RunGains(2, 44100);
    EXPECT_FLOAT_EQ(g[0], 0.5f);
    EXPECT_FLOAT_EQ(g[44099], 1.0f / 88200.0f);
}

TEST(FadeRamp, ZeroFadePassesTheSoundUnchanged)
{
    SetFadeRamp(MakeFadeRamp(0, 0, kChannelBytes));
    for (float gain : RunGains(2, 441000, 4096))
        ASSERT_EQ(gain, 1.0f);
}
