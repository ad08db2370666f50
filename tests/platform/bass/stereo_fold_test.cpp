// Fold-down gains to stereo: the standard layouts' channels go to their sides, counts without
// a standard layout split evenly, and mono and stereo need no FFmpeg (every stream asks).
#include "platform/bass/ffmpeg_library.h"
#include "platform/bass/stereo_fold.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace morvex::bass;

TEST(StereoFold, GainsByChannelCount)
{
    const float h = float(M_SQRT1_2);
    // 5.1 (front left, front right, centre, LFE, side left, side right): each side adds up to
    // 1 + h + h and is scaled down to 1.
    const float s51 = 1.0f / (1.0f + 2 * h);
    struct Case {
        uint32_t channels;
        std::vector<float> left, right;
    };
    const std::vector<Case> cases = {
        {0, {}, {}},
        {1, {h}, {h}},
        {2, {1, 0}, {0, 1}},
        {6, {s51, 0, h * s51, 0, h * s51, 0}, {0, s51, h * s51, 0, 0, h * s51}},
        // No standard layout for nine: even channels left, odd right, each side scaled to 1.
        {9, {0.2f, 0, 0.2f, 0, 0.2f, 0, 0.2f, 0, 0.2f}, {0, 0.25f, 0, 0.25f, 0, 0.25f, 0, 0.25f, 0}},
    };
    for (const Case& c : cases) {
        std::vector<float> left, right;
        StereoFoldGains(c.channels, left, right);
        ASSERT_EQ(left.size(), c.channels);
        ASSERT_EQ(right.size(), c.channels);
        for (uint32_t i = 0; i < c.channels; ++i) {
            EXPECT_NEAR(left[i], c.left[i], 1e-6) << c.channels << " channels, channel " << i;
            EXPECT_NEAR(right[i], c.right[i], 1e-6) << c.channels << " channels, channel " << i;
        }
    }
}

TEST(StereoFold, MonoAndStereoLeaveFfmpegUnloaded)
{
    // Each test runs in a process of its own: FFmpeg is loaded here only if something loads it.
    const bool loadedBefore = FfmpegLoaded();
    std::vector<float> left, right;
    StereoFoldGains(1, left, right);
    StereoFoldGains(2, left, right);
    EXPECT_EQ(FfmpegLoaded(), loadedBefore);
    StereoFoldGains(6, left, right);
    EXPECT_TRUE(FfmpegLoaded());
}
