// Tempo streams: song time, attributes, freeing the source, DSPs on the tempo stream.
#include "bass_test_support.h"

#include <algorithm>
#include <cmath>

using namespace morvex::test;

using BassTempo = NullDeviceTest;

namespace {
// Adds the frames of each block the DSP sees to the counter behind `user`; the stream here is
// stereo float, so one frame is 2 channels × 4 bytes = 8 bytes and a block of 4096 bytes counts as
// 512 frames.
void CountFrames(HDSP, HCHANNEL, void*, uint32_t length, void* user)
{
    *static_cast<uint64_t*>(user) += length / 8;
}
} // namespace

TEST_F(BassTempo, FiftyPercentFasterAdvancesSongTimeOneAndAHalfSecondsPerSecond)
{
    WriteWav(Path("long.wav"), 44100, 2, 44100 * 5, Sine(440, 44100, 0.5));
    HSTREAM source =
        BASS_StreamCreateFile(false, Path("long.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT | BASS_STREAM_DECODE);
    HSTREAM tempo = BASS_FX_TempoCreate(source, BASS_FX_FREESOURCE);
    ASSERT_NE(tempo, 0u) << BASS_ErrorGetCode();
    // The length is checked before any tempo is set, in bytes of stereo float: 44100 × 5 frames ×
    // 8 = 1,764,000.
    EXPECT_EQ(BASS_ChannelGetLength(tempo, BASS_POS_BYTE), 44100u * 5 * 8);
    // A tempo of 50 runs the song 50 % faster, so each second of output covers one and a half
    // seconds of the song.
    ASSERT_TRUE(BASS_ChannelSetAttribute(tempo, BASS_ATTRIB_TEMPO, 50));
    float value = 0;
    EXPECT_TRUE(BASS_ChannelGetAttribute(tempo, BASS_ATTRIB_TEMPO, &value));
    EXPECT_EQ(value, 50);
    uint64_t dspFrames = 0;
    BASS_ChannelSetDSP(tempo, CountFrames, &dspFrames, 2);
    ASSERT_TRUE(BASS_ChannelPlay(tempo, false));
    // One second of output: the DSP, set on the tempo stream, counts 44100 output frames, while
    // the position is in song time and reaches about 1.5 s.
    Advance(44100);
    EXPECT_EQ(dspFrames, 44100u);
    double seconds = BASS_ChannelBytes2Seconds(tempo, BASS_ChannelGetPosition(tempo, BASS_POS_BYTE));
    EXPECT_NEAR(seconds, 1.5, 0.02);

    // Seeks are in song time too.
    ASSERT_TRUE(BASS_ChannelSetPosition(tempo, BASS_ChannelSeconds2Bytes(tempo, 4.0), BASS_POS_BYTE));
    EXPECT_NEAR(BASS_ChannelBytes2Seconds(tempo, BASS_ChannelGetPosition(tempo, BASS_POS_BYTE)), 4.0, 0.001);
    // From 4.0 s, one second of output at 150 % would reach 5.5 s, past the file's 5 s, so the
    // stream has stopped by the end.
    Advance(44100);
    EXPECT_EQ(BASS_ChannelIsActive(tempo), uint32_t(BASS_ACTIVE_STOPPED));

    // Freeing the tempo stream frees its source.
    EXPECT_TRUE(BASS_StreamFree(tempo));
    // The source was made with BASS_FX_FREESOURCE, so its handle is gone once the tempo stream is
    // freed.
    EXPECT_FALSE(BASS_ChannelGetInfo(source, nullptr));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
}

TEST_F(BassTempo, RateAndPitchAttributes)
{
    WriteWav(Path("a.wav"), 44100, 1, 44100 * 3, Sine(1000, 44100, 0.5));
    HSTREAM source = BASS_StreamCreateFile(false, Path("a.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT | BASS_STREAM_DECODE);
    HSTREAM tempo = BASS_FX_TempoCreate(source, BASS_FX_FREESOURCE);
    ASSERT_NE(tempo, 0u);
    // 88200 on a 44100 Hz source doubles the rate, which would raise the pitch an octave; the
    // pitch of -12 semitones below brings it back down.
    ASSERT_TRUE(BASS_ChannelSetAttribute(tempo, BASS_ATTRIB_TEMPO_FREQ, 88200));
    ASSERT_TRUE(BASS_ChannelSetAttribute(tempo, BASS_ATTRIB_TEMPO_PITCH, -12));
    ASSERT_TRUE(BASS_ChannelPlay(tempo, false));
    // Half a second of output at double rate covers one second of the song.
    Advance(22050);
    // Double rate: song time runs twice as fast; an octave down again: the pitch stays.
    EXPECT_NEAR(BASS_ChannelBytes2Seconds(tempo, BASS_ChannelGetPosition(tempo, BASS_POS_BYTE)), 1.0, 0.02);
    std::vector<float> bins(512);
    // 512 bins of a 1024-point FFT: at 44100 Hz each bin spans about 43 Hz, so the 1000 Hz tone
    // lands near bin 23, where without the pitch shift it would sit near bin 46.
    ASSERT_NE(BASS_ChannelGetData(tempo, bins.data(), BASS_DATA_FFT1024), 0xffffffffu);
    EXPECT_NEAR(double(std::max_element(bins.begin(), bins.end()) - bins.begin()), 23, 1);
    BASS_StreamFree(tempo);
}

TEST_F(BassTempo, SourceMustBeADecodingChannel)
{
    WriteWav(Path("a.wav"), 44100, 2, 4410, Sine(440, 44100));
    HSTREAM played = BASS_StreamCreateFile(false, Path("a.wav").c_str(), 0, 0, 0);
    // A stream made without BASS_STREAM_DECODE cannot feed a tempo stream; handle 0 fails as an
    // unknown handle instead.
    EXPECT_EQ(BASS_FX_TempoCreate(played, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_DECODE);
    EXPECT_EQ(BASS_FX_TempoCreate(0, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
}

namespace {

// Every float of a decoding channel, read in blocks of `blockBytes`.
std::vector<float> DecodeAll(HSTREAM channel, uint32_t blockBytes = 4096)
{
    std::vector<float> all;
    std::vector<float> block(blockBytes / sizeof(float));
    for (;;) {
        // The block size in bytes goes in the same argument as the BASS_DATA_FLOAT flag; the
        // answer is the number of bytes written.
        const uint32_t got = BASS_ChannelGetData(channel, block.data(), blockBytes | BASS_DATA_FLOAT);
        // 0xffffffff is the error answer, which includes reaching the end; either value ends the
        // loop, so a failing channel yields what was read so far.
        if (got == 0 || got == 0xffffffffu)
            break;
        // Only the floats actually written are kept, so a short last block adds no stale samples.
        all.insert(all.end(), block.begin(), block.begin() + got / sizeof(float));
    }
    return all;
}

HSTREAM DecodingTempoStream(const std::string& file)
{
    HSTREAM source = BASS_StreamCreateFile(false, file.c_str(), 0, 0, BASS_SAMPLE_FLOAT | BASS_STREAM_DECODE);
    // Both streams decode, so the test pulls samples itself; with BASS_FX_FREESOURCE, freeing the
    // tempo stream also frees the source.
    return source ? BASS_FX_TempoCreate(source, uint32_t(BASS_FX_FREESOURCE) | BASS_STREAM_DECODE) : 0;
}

} // namespace

// With tempo, pitch and rate neutral a file plays untouched, mono or stereo.
TEST_F(BassTempo, NeutralSettingsLeaveTheSamplesBitIdentical)
{
    for (uint32_t channels : {1u, 2u}) {
        const std::string file = Path("neutral" + std::to_string(channels) + ".wav");
        WriteWav(file, 44100, channels, 44100 * 2, Sine(1000, 44100, 0.3));
        HSTREAM plain = BASS_StreamCreateFile(false, file.c_str(), 0, 0, BASS_SAMPLE_FLOAT | BASS_STREAM_DECODE);
        ASSERT_NE(plain, 0u);
        const std::vector<float> expected = DecodeAll(plain);
        BASS_StreamFree(plain);
        // Two seconds at 44100 Hz: 88200 floats for mono, 176400 for stereo.
        ASSERT_EQ(expected.size(), size_t(44100) * 2 * channels);

        HSTREAM tempo = DecodingTempoStream(file);
        ASSERT_NE(tempo, 0u) << BASS_ErrorGetCode();
        // Neutral values set explicitly count as neutral too.
        ASSERT_TRUE(BASS_ChannelSetAttribute(tempo, BASS_ATTRIB_TEMPO, 0));
        ASSERT_TRUE(BASS_ChannelSetAttribute(tempo, BASS_ATTRIB_TEMPO_PITCH, 0));
        ASSERT_TRUE(BASS_ChannelSetAttribute(tempo, BASS_ATTRIB_TEMPO_FREQ, 44100));
        // Compared with ==, so every float must match bit for bit, not just come near.
        EXPECT_TRUE(DecodeAll(tempo) == expected) << channels << " channel(s)";
        BASS_StreamFree(tempo);
    }
}

// Each setting takes effect; back at neutral the file goes on untouched from the position
// reached, with nothing skipped or repeated.
TEST_F(BassTempo, ASettingTakesEffectAndNeutralResumesWhereItWas)
{
    const std::string file = Path("ramp.wav");
    const uint32_t frames = 44100 * 3;
    WriteWav(file, 44100, 2, frames, Ramp(60000));
    HSTREAM plain = BASS_StreamCreateFile(false, file.c_str(), 0, 0, BASS_SAMPLE_FLOAT | BASS_STREAM_DECODE);
    const std::vector<float> fileSamples = DecodeAll(plain);
    BASS_StreamFree(plain);
    ASSERT_EQ(fileSamples.size(), size_t(frames) * 2);

    struct Case {
        uint32_t attribute;
        float changed;
        float neutral;
        double songSeconds;
    };
    // songSeconds is the song time that half a second of output covers with the setting changed.
    const Case cases[] = {
        {BASS_ATTRIB_TEMPO, 50, 0, 0.75},             // half a second played at 150 %
        {BASS_ATTRIB_TEMPO_PITCH, 3, 0, 0.5},         // the pitch leaves song time alone
        {BASS_ATTRIB_TEMPO_FREQ, 66150, 44100, 0.75}, // the rate too runs it at 150 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        HSTREAM tempo = DecodingTempoStream(file);
        ASSERT_NE(tempo, 0u);
        // 44100 floats are 22050 stereo frames, half a second; read as 44100 × 4 bytes.
        std::vector<float> block(44100); // half a second of stereo
        ASSERT_EQ(BASS_ChannelGetData(tempo, block.data(), 44100 * 4 | BASS_DATA_FLOAT), 44100u * 4);
        // Before any change the tempo stream gives the file's first half second exactly.
        EXPECT_TRUE(std::equal(block.begin(), block.end(), fileSamples.begin()));

        ASSERT_TRUE(BASS_ChannelSetAttribute(tempo, c.attribute, c.changed));
        ASSERT_EQ(BASS_ChannelGetData(tempo, block.data(), 44100 * 4 | BASS_DATA_FLOAT), 44100u * 4);
        const uint64_t reached = BASS_ChannelGetPosition(tempo, BASS_POS_BYTE);
        // E.g. a tempo of 50: 0.5 s of untouched song, then 0.5 s of output at 150 % covering 0.75
        // s, so the position reads 1.25 s.
        EXPECT_NEAR(BASS_ChannelBytes2Seconds(tempo, reached), 0.5 + c.songSeconds, 0.01);
        // The block with the setting changed must differ from the file's second half second, which
        // starts 44100 floats in.
        EXPECT_FALSE(std::equal(block.begin(), block.end(), fileSamples.begin() + 44100));

        ASSERT_TRUE(BASS_ChannelSetAttribute(tempo, c.attribute, c.neutral));
        ASSERT_EQ(BASS_ChannelGetData(tempo, block.data(), 44100 * 4 | BASS_DATA_FLOAT), 44100u * 4);
        // Byte position to float index: bytes / 8 gives frames, × 2 gives floats; e.g. 1.25 s is
        // 441000 bytes, 55125 frames, float 110250.
        const size_t from = size_t(reached / 8) * 2;
        EXPECT_TRUE(std::equal(block.begin(), block.end(), fileSamples.begin() + ptrdiff_t(from)));
        // Back at neutral the position advances by exactly the bytes read, with nothing skipped or
        // repeated.
        EXPECT_EQ(BASS_ChannelGetPosition(tempo, BASS_POS_BYTE), reached + 44100u * 4);
        BASS_StreamFree(tempo);
    }
}

TEST_F(BassTempo, RatesAbove192kHzAreRefusedWithAFormatError)
{
    // SoundTouch throws above 192 kHz; the layer must answer with an error code instead.
    for (uint32_t rate : {192001u, 384000u}) {
        SCOPED_TRACE(rate);
        WriteWav(Path("hires.wav"), rate, 2, 4800, Sine(440, rate, 0.5));
        HSTREAM source =
            BASS_StreamCreateFile(false, Path("hires.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT | BASS_STREAM_DECODE);
        ASSERT_NE(source, 0u) << BASS_ErrorGetCode();
        EXPECT_EQ(BASS_FX_TempoCreate(source, BASS_FX_FREESOURCE), 0u);
        EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FORMAT);
        // A refused source is not freed by the failed call even with BASS_FX_FREESOURCE, so
        // freeing it here still succeeds.
        EXPECT_TRUE(BASS_StreamFree(source)); // a refused source stays the caller's
    }
    // 192000 Hz itself is taken: the limit includes 192 kHz.
    WriteWav(Path("192k.wav"), 192000, 2, 4800, Sine(440, 192000, 0.5));
    HSTREAM source =
        BASS_StreamCreateFile(false, Path("192k.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT | BASS_STREAM_DECODE);
    HSTREAM tempo = BASS_FX_TempoCreate(source, BASS_FX_FREESOURCE);
    EXPECT_NE(tempo, 0u) << BASS_ErrorGetCode();
    BASS_StreamFree(tempo);
}
