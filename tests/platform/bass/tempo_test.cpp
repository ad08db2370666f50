// Tempo streams: song time, attributes, freeing the source, DSPs on the tempo stream.
#include "bass_test_support.h"

#include <cmath>

using namespace morvex::test;

using BassTempo = NullDeviceTest;

namespace {
void CountFrames(HDSP, HCHANNEL, void*, uint32_t length, void* user)
{
    *static_cast<uint64_t*>(user) += length / 8;
}
} // namespace

TEST_F(BassTempo, FiftyPercentFasterAdvancesSongTimeOneAndAHalfSecondsPerSecond)
{
    WriteWav(path("long.wav"), 44100, 2, 44100 * 5, Sine(440, 44100, 0.5));
    HSTREAM source = BASS_StreamCreateFile(false, path("long.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT | BASS_STREAM_DECODE);
    HSTREAM tempo = BASS_FX_TempoCreate(source, BASS_FX_FREESOURCE);
    ASSERT_NE(tempo, 0u) << BASS_ErrorGetCode();
    EXPECT_EQ(BASS_ChannelGetLength(tempo, BASS_POS_BYTE), 44100u * 5 * 8);
    ASSERT_TRUE(BASS_ChannelSetAttribute(tempo, BASS_ATTRIB_TEMPO, 50));
    float value = 0;
    EXPECT_TRUE(BASS_ChannelGetAttribute(tempo, BASS_ATTRIB_TEMPO, &value));
    EXPECT_EQ(value, 50);
    uint64_t dspFrames = 0;
    BASS_ChannelSetDSP(tempo, CountFrames, &dspFrames, 2);
    ASSERT_TRUE(BASS_ChannelPlay(tempo, false));
    advance(44100);
    EXPECT_EQ(dspFrames, 44100u);
    double seconds = BASS_ChannelBytes2Seconds(tempo, BASS_ChannelGetPosition(tempo, BASS_POS_BYTE));
    EXPECT_NEAR(seconds, 1.5, 0.02);

    // Seeks are in song time too.
    ASSERT_TRUE(BASS_ChannelSetPosition(tempo, BASS_ChannelSeconds2Bytes(tempo, 4.0), BASS_POS_BYTE));
    EXPECT_NEAR(BASS_ChannelBytes2Seconds(tempo, BASS_ChannelGetPosition(tempo, BASS_POS_BYTE)), 4.0, 0.001);
    advance(44100);
    EXPECT_EQ(BASS_ChannelIsActive(tempo), uint32_t(BASS_ACTIVE_STOPPED));

    // Freeing the tempo stream frees its source.
    EXPECT_TRUE(BASS_StreamFree(tempo));
    EXPECT_FALSE(BASS_ChannelGetInfo(source, nullptr));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
}

TEST_F(BassTempo, RateAndPitchAttributes)
{
    WriteWav(path("a.wav"), 44100, 1, 44100 * 3, Sine(1000, 44100, 0.5));
    HSTREAM source = BASS_StreamCreateFile(false, path("a.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT | BASS_STREAM_DECODE);
    HSTREAM tempo = BASS_FX_TempoCreate(source, BASS_FX_FREESOURCE);
    ASSERT_NE(tempo, 0u);
    ASSERT_TRUE(BASS_ChannelSetAttribute(tempo, BASS_ATTRIB_TEMPO_FREQ, 88200));
    ASSERT_TRUE(BASS_ChannelSetAttribute(tempo, BASS_ATTRIB_TEMPO_PITCH, -12));
    ASSERT_TRUE(BASS_ChannelPlay(tempo, false));
    advance(22050);
    // Double rate: song time runs twice as fast; an octave down again: the pitch stays.
    EXPECT_NEAR(BASS_ChannelBytes2Seconds(tempo, BASS_ChannelGetPosition(tempo, BASS_POS_BYTE)), 1.0, 0.02);
    std::vector<float> bins(512);
    ASSERT_NE(BASS_ChannelGetData(tempo, bins.data(), BASS_DATA_FFT1024), 0xffffffffu);
    EXPECT_NEAR(double(std::max_element(bins.begin(), bins.end()) - bins.begin()), 23, 1);
    BASS_StreamFree(tempo);
}

TEST_F(BassTempo, SourceMustBeADecodingChannel)
{
    WriteWav(path("a.wav"), 44100, 2, 4410, Sine(440, 44100));
    HSTREAM played = BASS_StreamCreateFile(false, path("a.wav").c_str(), 0, 0, 0);
    EXPECT_EQ(BASS_FX_TempoCreate(played, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_DECODE);
    EXPECT_EQ(BASS_FX_TempoCreate(0, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
}
