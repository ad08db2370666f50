// File streams on the null device's manual clock: error codes, lengths and conversions,
// positions, the end of a song, pause, DSP order and transparency, FFT and levels.
#include "bass_test_support.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace morvex::test;

namespace {

// Collects tags in the order the DSP callbacks run. Every Tagger on one channel shares one log, so
// a single vector shows the order the chain used.
struct DspLog {
    std::vector<int> calls;
};

// The user pointer is a pair of a shared log and a tag. Each call appends its tag, so a list such
// as 5, 3, 33, 1 records the order of the chain. The buffer is left untouched.
void Tagger(HDSP, HCHANNEL, void*, uint32_t, void* user)
{
    auto* p = static_cast<std::pair<DspLog*, int>*>(user);
    p->first->calls.push_back(p->second);
}

// Leaves the buffer as it is, so any number of these in a chain must pass the samples through
// unchanged.
void Nothing(HDSP, HCHANNEL, void*, uint32_t, void*) {}

} // namespace

using BassPlayback = NullDeviceTest;

TEST_F(BassPlayback, ErrorCodesOfOpeningAndPlaying)
{
    // A path that does not exist fails with the open error, not the format error.
    EXPECT_EQ(BASS_StreamCreateFile(false, Path("missing.wav").c_str(), 0, 0, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FILEOPEN);

    // 4000 identical bytes make no recognisable file, so the file opens but its format is refused.
    WriteFile(Path("noise.mp3"), std::vector<unsigned char>(4000, 0x5a));
    EXPECT_EQ(BASS_StreamCreateFile(false, Path("noise.mp3").c_str(), 0, 0, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FILEFORM);

    // 4410 frames is 0.1 s at 44100 Hz. The stream is opened for decoding only, so playing it must
    // fail with the decode error.
    WriteWav(Path("a.wav"), 44100, 2, 4410, Sine(440, 44100));
    HSTREAM decoder = BASS_StreamCreateFile(false, Path("a.wav").c_str(), 0, 0, BASS_STREAM_DECODE);
    ASSERT_NE(decoder, 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_OK);
    EXPECT_FALSE(BASS_ChannelPlay(decoder, false));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_DECODE);

    // After the free, the handle is stale: playing it and freeing it again both report the handle
    // error.
    EXPECT_TRUE(BASS_StreamFree(decoder));
    EXPECT_FALSE(BASS_ChannelPlay(decoder, false));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
    EXPECT_FALSE(BASS_StreamFree(decoder));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);

    // The fixture has already opened the device, so a second init is refused.
    EXPECT_FALSE(BASS_Init(0, 44100, 0, nullptr, nullptr));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ALREADY);
}

TEST_F(BassPlayback, LengthsAndConversionsUseTheChannelFormat)
{
    // bytesPerSecond is rate × channels × bytes per sample, with 4 bytes for float and 2 for
    // 16-bit. For example, 44100 × 2 × 4 = 352800 and 48000 × 6 × 2 = 576000.
    struct Case {
        uint32_t rate, channels, flags;
        uint64_t bytesPerSecond;
    } cases[] = {
        {44100, 2, BASS_SAMPLE_FLOAT, 352800},
        {44100, 2, 0, 176400},
        {22050, 1, BASS_SAMPLE_FLOAT, 88200},
        {48000, 6, 0, 576000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels, flags " << c.flags);
        // The file holds c.rate frames, exactly one second, so its byte length must equal
        // bytesPerSecond.
        WriteWav(Path("one.wav"), c.rate, c.channels, c.rate, Sine(440, c.rate, 0.5));
        HSTREAM h = BASS_StreamCreateFile(false, Path("one.wav").c_str(), 0, 0, c.flags);
        ASSERT_NE(h, 0u) << BASS_ErrorGetCode();
        EXPECT_EQ(BASS_ChannelGetLength(h, BASS_POS_BYTE), c.bytesPerSecond);
        EXPECT_EQ(BASS_ChannelSeconds2Bytes(h, 1.0), c.bytesPerSecond);
        EXPECT_DOUBLE_EQ(BASS_ChannelBytes2Seconds(h, c.bytesPerSecond), 1.0);
        // Whole frames only.
        EXPECT_EQ(BASS_ChannelSeconds2Bytes(h, 0.5 / c.rate) % (c.bytesPerSecond / c.rate), 0u);
        BASS_CHANNELINFO info{};
        ASSERT_TRUE(BASS_ChannelGetInfo(h, &info));
        EXPECT_EQ(info.freq, c.rate);
        EXPECT_EQ(info.chans, c.channels);
        // Only the float bit is compared, because the reported flags may hold other bits.
        EXPECT_EQ(info.flags & BASS_SAMPLE_FLOAT, c.flags & BASS_SAMPLE_FLOAT);
        EXPECT_STREQ(info.filename, Path("one.wav").c_str());
        BASS_StreamFree(h);
    }
}

// The WAV holds 11025 frames (0.25 s). With BASS_SAMPLE_FLOAT, one stereo frame is 8 bytes.
TEST_F(BassPlayback, PlayedFileEndsAfterItsTailWasHeard)
{
    WriteWav(Path("short.wav"), 44100, 2, 11025, Square(100, 44100, 0.5));
    HSTREAM h = BASS_StreamCreateFile(false, Path("short.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT);
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    EXPECT_EQ(BASS_ChannelIsActive(h), uint32_t(BASS_ACTIVE_PLAYING));

    Advance(8820); // 0.2 s
    // 8820 frames × 8 bytes = 70560 bytes played.
    EXPECT_EQ(BASS_ChannelGetPosition(h, BASS_POS_BYTE), 8820u * 8);
    EXPECT_EQ(BASS_ChannelIsActive(h), uint32_t(BASS_ACTIVE_PLAYING));

    // Pausing the output never ends a channel, however long the pause.
    BASS_Pause();
    // A whole second on the paused clock must neither move the position nor stop the channel.
    Advance(44100);
    EXPECT_EQ(BASS_ChannelIsActive(h), uint32_t(BASS_ACTIVE_PLAYING));
    EXPECT_EQ(BASS_ChannelGetPosition(h, BASS_POS_BYTE), 8820u * 8);
    EXPECT_NE(BASS_ChannelGetLevel(h), 0u);   // still reported while paused
    EXPECT_FALSE(BASS_ChannelPlay(h, false)); // the output must be started first
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_START);
    BASS_Start();

    // 8820 + 2205 = 11025, the file's last frame. The channel still counts as playing and its tail
    // is in the output.
    std::vector<float> out = Advance(2205); // exactly to the end
    EXPECT_EQ(BASS_ChannelIsActive(h), uint32_t(BASS_ACTIVE_PLAYING));
    EXPECT_NE(out.back(), 0.0f);
    // Only on the next block, once the tail has been mixed, does the channel stop. Its output is
    // silence and the position equals the length.
    out = Advance(10);
    EXPECT_EQ(BASS_ChannelIsActive(h), uint32_t(BASS_ACTIVE_STOPPED));
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_EQ(BASS_ChannelGetPosition(h, BASS_POS_BYTE), BASS_ChannelGetLength(h, BASS_POS_BYTE));
}

TEST_F(BassPlayback, SeekingPlaysFromTheNewPosition)
{
    const uint64_t period = 1000;
    WriteWav(Path("ramp.wav"), 44100, 2, 44100, Ramp(period), true);
    HSTREAM h = BASS_StreamCreateFile(false, Path("ramp.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT);
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    Advance(3000);
    // 3000 frames have played; the seek goes to frame 20250 (byte 162000 at 8 bytes per frame),
    // and the next output starts exactly there.
    ASSERT_TRUE(BASS_ChannelSetPosition(h, 20250 * 8, BASS_POS_BYTE));
    EXPECT_EQ(BASS_ChannelGetPosition(h, BASS_POS_BYTE), 20250u * 8);
    std::vector<float> out = Advance(4);
    EXPECT_FLOAT_EQ(out[0], float(Ramp(period)(20250, 0)));
    // out[6] is the left sample of output frame 3, which must be input frame 20253. The output has
    // no offset or interpolation.
    EXPECT_FLOAT_EQ(out[6], float(Ramp(period)(20253, 0)));

    // 44101 frames lies past the end of this 44100-frame file, so the seek is refused with the
    // position error.
    EXPECT_FALSE(BASS_ChannelSetPosition(h, 44101 * 8, BASS_POS_BYTE));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_POSITION);
}

TEST_F(BassPlayback, DspCallbacksRunByPriorityHigherFirst)
{
    WriteWav(Path("a.wav"), 44100, 2, 4410, Sine(440, 44100));
    HSTREAM h = BASS_StreamCreateFile(false, Path("a.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT);
    DspLog log;
    // Tags 3 and 33 share priority 3. Tag 33 marks the DSP added second, so the log shows how
    // equal priorities are ordered.
    std::pair<DspLog*, int> p1{&log, 1}, p5{&log, 5}, p3{&log, 3}, p3b{&log, 33};
    BASS_ChannelSetDSP(h, Tagger, &p1, 1);
    BASS_ChannelSetDSP(h, Tagger, &p5, 5);
    HDSP removed = BASS_ChannelSetDSP(h, Tagger, &p3, 3);
    BASS_ChannelSetDSP(h, Tagger, &p3b, 3);
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    Advance(100);
    // Higher priority runs first, equal priorities run in the order they were added, and each DSP
    // ran once in these 100 frames.
    EXPECT_EQ(log.calls, (std::vector<int>{5, 3, 33, 1}));

    EXPECT_TRUE(BASS_ChannelRemoveDSP(h, removed));
    // A DSP that is already removed, and handle 0, are both rejected with the handle error.
    EXPECT_FALSE(BASS_ChannelRemoveDSP(h, removed));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
    EXPECT_FALSE(BASS_ChannelRemoveDSP(h, 0));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
    log.calls.clear();
    Advance(100);
    // Only the removed DSP is gone. The others keep their order.
    EXPECT_EQ(log.calls, (std::vector<int>{5, 33, 1}));
}

TEST_F(BassPlayback, FlatChainLeavesSamplesBitIdentical)
{
    const uint32_t frames = 5000;
    WriteWav(Path("ramp.wav"), 44100, 2, frames, Ramp(777), true);
    HSTREAM h = BASS_StreamCreateFile(false, Path("ramp.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT);
    // Ten do-nothing DSPs at priorities 0 to 9, plus an effect that is added and removed at once,
    // must leave no trace in the samples.
    for (int i = 0; i < 10; ++i)
        BASS_ChannelSetDSP(h, Nothing, nullptr, i);
    HFX fx = BASS_ChannelSetFX(h, BASS_FX_BFX_DAMP, 4);
    ASSERT_NE(fx, 0u);
    ASSERT_TRUE(BASS_ChannelRemoveFX(h, fx));
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    // ASSERT_EQ compares the floats exactly, so any conversion or rounding in the chain would fail
    // here.
    std::vector<float> out = Advance(frames);
    for (uint32_t f = 0; f < frames; ++f) {
        ASSERT_EQ(out[2 * f], float(Ramp(777)(f, 0))) << f;
        ASSERT_EQ(out[2 * f + 1], float(Ramp(777)(f, 1))) << f;
    }
}

TEST_F(BassPlayback, FftPeakOfASineLandsInItsBin)
{
    WriteWav(Path("sine.wav"), 44100, 2, 44100, Sine(1000, 44100, 0.8), true);
    HSTREAM h = BASS_StreamCreateFile(false, Path("sine.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT);
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    // Half a second in, the FFT window lies wholly inside the tone.
    Advance(22050);
    std::vector<float> bins(512);
    // FFT1024 gives 512 float bins, that is 2048 bytes.
    ASSERT_EQ(BASS_ChannelGetData(h, bins.data(), BASS_DATA_FFT1024), 2048u);
    auto peak = std::max_element(bins.begin(), bins.end()) - bins.begin();
    // The expected bin is 1000 × 1024 / 44100 ≈ 23.2, which rounds to 23.
    EXPECT_EQ(peak, std::lround(1000.0 * 1024 / 44100));
    EXPECT_NEAR(bins[size_t(peak)], 0.8, 0.3); // magnitudes scaled to about 0..1

    // 512 points for each channel, interleaved.
    std::vector<float> stereo(512);
    // FFT512 with FFT_INDIVIDUAL gives 256 bins for each of the two channels, interleaved, for 512
    // floats or 2048 bytes. The left channel's bins are at even indices.
    ASSERT_EQ(BASS_ChannelGetData(h, stereo.data(), BASS_DATA_FFT512 | BASS_DATA_FFT_INDIVIDUAL), 2048u);
    size_t bestLeft = 0;
    for (size_t k = 0; k < 256; ++k)
        if (stereo[2 * k] > stereo[2 * bestLeft])
            bestLeft = k;
    // 1000 × 512 / 44100 ≈ 11.6, which rounds to bin 12.
    EXPECT_EQ(bestLeft, size_t(std::lround(1000.0 * 512 / 44100)));

    // Raw data at the play position, in the channel's float format.
    std::vector<float> raw(512);
    // Without a data flag, the length is a byte count of raw samples: 2048 bytes are 256 stereo
    // float frames.
    EXPECT_EQ(BASS_ChannelGetData(h, raw.data(), 2048), 2048u);
    EXPECT_NE(*std::max_element(raw.begin(), raw.end()), 0.0f);
}

TEST_F(BassPlayback, LevelPacksLeftLowAndRightHigh)
{
    WriteWav(Path("square.wav"), 44100, 2, 44100, [](uint64_t f, uint32_t c) {
        // The sign flips every 50 frames. Left swings ±1.0 and right swings ±0.5.
        double v = (f / 50) % 2 ? 1.0 : -1.0;
        return c == 0 ? v : v / 2;
    });
    HSTREAM h = BASS_StreamCreateFile(false, Path("square.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT);
    EXPECT_EQ(BASS_ChannelGetLevel(h), 0u); // not playing
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    Advance(4410);
    uint32_t level = BASS_ChannelGetLevel(h);
    // The low 16 bits hold the left peak, with 1.0 → 32768, and the high 16 bits hold the right,
    // with 0.5 → 16384.
    EXPECT_EQ(level & 0xffff, 32768u);
    EXPECT_EQ(level >> 16, 16384u);
}

TEST_F(BassPlayback, DecodingChannelGivesTheFileSamples)
{
    // Mono with no float flag decodes as 16-bit, so 3000 frames are 6000 bytes.
    WriteWav(Path("ramp.wav"), 44100, 1, 3000, Ramp(300));
    HSTREAM h = BASS_StreamCreateFile(false, Path("ramp.wav").c_str(), 0, 0, BASS_STREAM_DECODE);
    std::vector<int16_t> samples(4000);
    // 8000 bytes are asked for but only 6000 remain, and the count returned is what was actually
    // written.
    uint32_t got = BASS_ChannelGetData(h, samples.data(), 8000);
    EXPECT_EQ(got, 6000u);
    // Samples are the file values scaled by 32768 and rounded.
    EXPECT_EQ(samples[299], int16_t(std::lround(Ramp(300)(299, 0) * 32768)));
    EXPECT_EQ(BASS_ChannelIsActive(h), uint32_t(BASS_ACTIVE_STOPPED));
    // Reading past the end returns 0xffffffff (-1) and sets the ended error.
    EXPECT_EQ(BASS_ChannelGetData(h, samples.data(), 8000), 0xffffffffu);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ENDED);
}

namespace {
// bytes totals the lengths passed to the DSP. first keeps the first sample of the first call,
// before halving.
struct Seen {
    uint32_t bytes = 0;
    int16_t first = 0;
};
// The buffer is read as 16-bit samples. length is in bytes, so it holds length / 2 samples, each
// halved in place.
void HalveInt16(HDSP, HCHANNEL, void* buffer, uint32_t length, void* user)
{
    auto* seen = static_cast<Seen*>(user);
    auto* samples = static_cast<int16_t*>(buffer);
    if (seen->bytes == 0)
        seen->first = samples[0];
    seen->bytes += length;
    for (uint32_t i = 0; i < length / 2; ++i)
        samples[i] = int16_t(samples[i] / 2);
}
} // namespace

TEST_F(BassPlayback, WithoutFloatDspA16BitChannelGivesItsOwnFormat)
{
    // With float DSP off, DSPs get the channel's own 16-bit samples.
    BASS_SetConfig(BASS_CONFIG_FLOATDSP, 0);
    // A constant 0.5 is stored as 16384 in 16-bit.
    WriteWav(Path("dc.wav"), 44100, 2, 1000, [](uint64_t, uint32_t) { return 0.5; });
    HSTREAM h = BASS_StreamCreateFile(false, Path("dc.wav").c_str(), 0, 0, BASS_STREAM_DECODE);
    Seen seen;
    BASS_ChannelSetDSP(h, HalveInt16, &seen, 0);
    std::vector<int16_t> out(2000);
    // 1000 stereo frames × 4 bytes = 4000. The DSP must see all of them exactly once.
    EXPECT_EQ(BASS_ChannelGetData(h, out.data(), 4000), 4000u);
    EXPECT_EQ(seen.bytes, 4000u);
    EXPECT_EQ(seen.first, 16384);
    // The last sample returned is the halved value, 8192, so the data read passes through the DSP.
    EXPECT_EQ(out[1999], 8192);
}

namespace {
// Gives 300 frames of 0.25 in 16-bit stereo, then the end.
uint32_t ShortProc(HSTREAM, void* buffer, uint32_t length, void* user)
{
    auto* left = static_cast<uint32_t*>(user);
    // The frames written are limited both by the buffer's room, at 4 bytes per 16-bit stereo
    // frame, and by the frames left.
    uint32_t frames = std::min(length / 4, *left);
    auto* samples = static_cast<int16_t*>(buffer);
    for (uint32_t i = 0; i < frames * 2; ++i)
        samples[i] = 8192;
    *left -= frames;
    // Returns the bytes written, with the end flag set once none are left. For example, with 44
    // frames left and a 1024-byte buffer, it writes 44 frames and returns 176 | END.
    return frames * 4 | (*left == 0 ? BASS_STREAMPROC_END : 0u);
}
} // namespace

TEST_F(BassPlayback, UserStreamsPlayWhatTheirProcedureGives)
{
    HSTREAM empty = BASS_StreamCreate(44100, 2, BASS_SAMPLE_FLOAT, nullptr, nullptr);
    ASSERT_NE(empty, 0u);
    // A stream with no procedure has no data, so its length is 0.
    EXPECT_EQ(BASS_ChannelGetLength(empty, BASS_POS_BYTE), 0u);

    uint32_t left = 300;
    // Flags 0 means 16-bit, and ShortProc's 8192 is mixed as 8192 / 32768 = 0.25.
    HSTREAM h = BASS_StreamCreate(44100, 2, 0, ShortProc, &left);
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    std::vector<float> out = Advance(400);
    EXPECT_EQ(out[0], 0.25f);
    EXPECT_EQ(out[2 * 299 + 1], 0.25f);
    // Frame 300 comes after the procedure's end and is silence. The channel has stopped.
    EXPECT_EQ(out[2 * 300], 0.0f);
    EXPECT_EQ(BASS_ChannelIsActive(h), uint32_t(BASS_ACTIVE_STOPPED));
    // A rate of 0 is refused with the frequency error.
    EXPECT_EQ(BASS_StreamCreate(0, 2, 0, nullptr, nullptr), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FREQ);
}

TEST_F(BassPlayback, OtherRatesAreResampledToTheOutput)
{
    // A 9 kHz tone at 22050 Hz, heard at 44100 Hz: every output frame lies on the tone (linear
    // interpolation would be off by up to a third of the amplitude between input frames).
    WriteWav(Path("low.wav"), 22050, 1, 22050, Sine(9000, 22050, 0.5), true);
    HSTREAM h = BASS_StreamCreateFile(false, Path("low.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT);
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    std::vector<float> out = Advance(22050);
    // A float mono frame is 4 bytes. 22050 output frames at 44100 Hz use about 11025 input frames
    // at 22050 Hz.
    const double frames = double(BASS_ChannelGetPosition(h, BASS_POS_BYTE) / 4);
    EXPECT_NEAR(frames, 11025, 2);
    double worst = 0;
    // The first 200 frames are skipped to pass the start. The mono tone is on both sides, so both
    // are checked against the same expected value.
    for (size_t k = 200; k < 22000; ++k) {
        const double expected = 0.5 * std::sin(2 * std::numbers::pi * 9000 * double(k) / 44100);
        worst = std::max({worst, std::abs(out[2 * k] - expected), std::abs(out[2 * k + 1] - expected)});
    }
    EXPECT_LT(worst, 2e-3);
    // About 11025 input frames remain, which need 22050 output frames. 22100 leaves a margin, so
    // the stream must have ended.
    Advance(22100);
    EXPECT_EQ(BASS_ChannelIsActive(h), uint32_t(BASS_ACTIVE_STOPPED));
}

TEST_F(BassPlayback, UpsampledStreamsPlayWithoutGapsWhateverTheDevicePeriod)
{
    // A frame missed or repeated at a block edge would be a click, and a block too small to
    // need a new input frame must not stall the stream: whatever the device period, the same
    // frames are heard as in one long block, and a steady level stays steady once the step
    // from silence at the start has passed.
    for (uint32_t rate : {32000u, 22050u, 8000u}) {
        WriteWav(
            Path("dc.wav"), rate, 1, rate, [](uint64_t, uint32_t) { return 0.5; }, true);
        HSTREAM whole = BASS_StreamCreateFile(false, Path("dc.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT);
        ASSERT_TRUE(BASS_ChannelPlay(whole, false));
        // The reference is one 3000-frame block. Later devices must reproduce it exactly, whatever
        // their block size.
        const std::vector<float> reference = Advance(3000);
        BASS_StreamFree(whole);
        // At 8000 Hz, 64 input frames span 64 × 44100 / 8000 = 352.8 output frames, so 2 × 64 ×
        // 44100 / 8000 = 705 samples are skipped.
        const size_t onset = 2 * 64 * 44100 / rate; // samples of the first 64 input frames
        for (size_t i = onset; i < reference.size(); ++i)
            ASSERT_NEAR(reference[i], 0.5f, 1e-4) << rate << " Hz, sample " << i;
        for (uint32_t period : {1u, 441u, 1024u}) {
            SCOPED_TRACE(testing::Message() << rate << " Hz, periods of " << period << " frames");
            HSTREAM h = BASS_StreamCreateFile(false, Path("dc.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT);
            ASSERT_TRUE(BASS_ChannelPlay(h, false));
            // 3000 one-frame blocks match the reference length. 20 × 441 and 20 × 1024 exceed it,
            // so only the common part is compared.
            const uint32_t cycles = period == 1 ? 3000 : 20;
            std::vector<float> heard;
            for (uint32_t c = 0; c < cycles; ++c)
                for (float v : Advance(period))
                    heard.push_back(v);
            const size_t common = std::min(heard.size(), reference.size());
            // std::equal demands exact equality: one missed or repeated frame would shift every
            // later sample.
            EXPECT_TRUE(std::equal(heard.begin(), heard.begin() + long(common), reference.begin()));
            const double position = double(BASS_ChannelGetPosition(h, BASS_POS_BYTE) / 4);
            // The position is in input frames: output frames × rate / 44100. For example, 20 ×
            // 1024 × 22050 / 44100 = 10240, within 3 frames.
            EXPECT_NEAR(position, double(cycles) * period * rate / 44100, 3);
            BASS_StreamFree(h);
        }
    }
}

TEST_F(BassPlayback, SurroundChannelsFoldToTheirSidesOfTheStereoMix)
{
    // 5.1 in FFmpeg's order: front left, front right, centre, LFE, back left, back right.
    struct Case {
        uint32_t channel;
        bool left, right;
    } cases[] = {{0, true, false},  {1, false, true}, {2, true, true},
                 {3, false, false}, {4, true, false}, {5, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.channel);
        WriteWav(
            Path("six.wav"), 44100, 6, 4410, [&](uint64_t, uint32_t ch) { return ch == c.channel ? 0.5 : 0.0; }, true);
        HSTREAM h = BASS_StreamCreateFile(false, Path("six.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT);
        ASSERT_TRUE(BASS_ChannelPlay(h, false));
        // out[20] and out[21] are frame 10's left and right samples.
        std::vector<float> out = Advance(100);
        EXPECT_EQ(out[20] > 0.05f, c.left);
        EXPECT_EQ(out[21] > 0.05f, c.right);
        if (c.left && c.right) {
            EXPECT_FLOAT_EQ(out[20], out[21]);
        }
        BASS_StreamFree(h);
    }
    // All six at full scale never exceed full scale on either side.
    WriteWav(
        Path("six.wav"), 44100, 6, 4410, [](uint64_t, uint32_t) { return 1.0; }, true);
    HSTREAM h = BASS_StreamCreateFile(false, Path("six.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT);
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    std::vector<float> out = Advance(100);
    // With all six at 1.0, each side comes out at exactly full scale, so the fold is scaled down,
    // not clipped.
    EXPECT_NEAR(out[20], 1.0f, 1e-5);
    EXPECT_NEAR(out[21], 1.0f, 1e-5);
}

TEST_F(BassPlayback, VolumeAndPanApplyWhenMixing)
{
    WriteWav(
        Path("dc.wav"), 44100, 2, 44100, [](uint64_t, uint32_t) { return 0.5; }, true);
    HSTREAM h = BASS_StreamCreateFile(false, Path("dc.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT);
    // Volume 0.5 turns the file's 0.5 into 0.25.
    ASSERT_TRUE(BASS_ChannelSetAttribute(h, BASS_ATTRIB_VOL, 0.5f));
    // A pan of -0.5 halves the right side: 0.25 × 0.5 = 0.125.
    ASSERT_TRUE(BASS_ChannelSetAttribute(h, BASS_ATTRIB_PAN, -0.5f));
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    std::vector<float> out = Advance(100);
    EXPECT_FLOAT_EQ(out[0], 0.25f);  // left: volume only
    EXPECT_FLOAT_EQ(out[1], 0.125f); // right: volume and half pan
    float value = 0;
    EXPECT_TRUE(BASS_ChannelGetAttribute(h, BASS_ATTRIB_PAN, &value));
    EXPECT_EQ(value, -0.5f);
    // The data at the play position is before volume and pan.
    std::vector<float> raw(2);
    // 8 bytes are one stereo float frame. raw[1], the right sample, still shows the file's 0.5.
    BASS_ChannelGetData(h, raw.data(), 8);
    EXPECT_EQ(raw[1], 0.5f);
    // 12345 is not a known attribute, so the call is refused with the illegal-type error.
    EXPECT_FALSE(BASS_ChannelSetAttribute(h, 12345, 1));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLTYPE);
}
