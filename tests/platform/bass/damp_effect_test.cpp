// The damp effect (automatic gain) through the channel functions of a decoding channel.
#include "bass_test_support.h"

#include <algorithm>
#include <cmath>

using namespace morvex::test;

namespace {

// Gives the largest absolute value in [from, to), clipped to the vector's end; an empty range
// gives 0.
float Peak(const std::vector<float>& samples, size_t from, size_t to)
{
    float peak = 0;
    for (size_t i = from; i < to && i < samples.size(); ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

// Decodes `seconds` of a sine of `amplitude` through the damp effect with the player's
// parameters; returns the samples.
std::vector<float> Damped(const std::string& file, double amplitude, float gain)
{
    // Four seconds of stereo float sine at 44.1 kHz.
    WriteWav(file, 44100, 2, 44100 * 4, Sine(440, 44100, amplitude), true);
    HSTREAM h = BASS_StreamCreateFile(false, file.c_str(), 0, 0, BASS_STREAM_DECODE | BASS_SAMPLE_FLOAT);
    HFX fx = BASS_ChannelSetFX(h, BASS_FX_BFX_DAMP, 4);
    BASS_BFX_DAMP params{0.92f, 0.02f, 0.01f, gain, 0.5f, 0};
    EXPECT_TRUE(BASS_FXSetParameters(fx, &params));
    BASS_BFX_DAMP back{};
    EXPECT_TRUE(BASS_FXGetParameters(fx, &back));
    // Reading the parameters back shows they were stored as set.
    EXPECT_EQ(back.fTarget, 0.92f);
    std::vector<float> out(44100 * 4 * 2);
    // The sizes are in bytes, four per float; the whole four seconds must come out in one call.
    EXPECT_EQ(BASS_ChannelGetData(h, out.data(), uint32_t(out.size() * 4)), out.size() * 4);
    BASS_StreamFree(h);
    return out;
}

} // namespace

using BassDamp = NullDeviceTest;

TEST_F(BassDamp, QuietMusicIsRaisedTowardsTheTargetWithoutOvershoot)
{
    std::vector<float> out = Damped(Path("quiet.wav"), 0.2, 1.0f);
    // The first 512 floats are 256 stereo frames, too early for the gain to have moved.
    EXPECT_NEAR(Peak(out, 0, 512), 0.2f, 0.01f);                // starts at the given gain
    // The last 20000 floats are about 0.23 s of stereo.
    EXPECT_GT(Peak(out, out.size() - 20000, out.size()), 0.8f); // close to the target later
    // 0.921 leaves a small margin above the 0.92 target.
    EXPECT_LE(Peak(out, 0, out.size()), 0.921f);
}

TEST_F(BassDamp, LoudMusicIsLoweredAtOnce)
{
    std::vector<float> out = Damped(Path("loud.wav"), 1.0, 1.0f);
    EXPECT_LE(Peak(out, 0, out.size()), 0.921f);
    // The loud sine is lowered to the target but not far below it.
    EXPECT_GT(Peak(out, 0, out.size()), 0.85f);
}

TEST_F(BassDamp, ParameterAndHandleErrors)
{
    BASS_BFX_DAMP params{0.92f, 0.02f, 0.01f, 1.0f, 0.5f, 0};
    EXPECT_FALSE(BASS_FXSetParameters(0, &params));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
    WriteWav(Path("a.wav"), 44100, 2, 100, Sine(440, 44100));
    HSTREAM h = BASS_StreamCreateFile(false, Path("a.wav").c_str(), 0, 0, BASS_STREAM_DECODE);
    // An unknown effect type is refused with ILLTYPE.
    EXPECT_EQ(BASS_ChannelSetFX(h, 0x12345, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLTYPE);
    HFX fx = BASS_ChannelSetFX(h, BASS_FX_BFX_DAMP, 4);
    // A negative target is refused with ILLPARAM.
    params.fTarget = -1;
    EXPECT_FALSE(BASS_FXSetParameters(fx, &params));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLPARAM);
    // Effect handle 0 is not on the channel.
    EXPECT_FALSE(BASS_ChannelRemoveFX(h, 0));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
    EXPECT_TRUE(BASS_ChannelRemoveFX(h, fx));
    BASS_StreamFree(h);
    params.fTarget = 0.92f;
    EXPECT_FALSE(BASS_FXSetParameters(fx, &params)); // gone with its channel
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
}
