// Damaged files: every fixture truncated at several points and with random bytes flipped must
// either fail to open with an error code or decode to its end; played on the null device it
// must never crash. The sanitizers of the test build catch what "never crash" misses.
#include "bass_test_support.h"

#include <cmath>
#include <random>

using namespace morvex::test;

namespace {

// The module flag picks the loader: modules go through BASS_MusicLoad, everything else through
// BASS_StreamCreateFile.
struct Fixture {
    std::string name;
    bool module;
    std::vector<unsigned char> bytes;
};

// Returns eighteen variants: six truncations, then four flip counts times three rounds of random
// damage, with a fixed seed so every run tests the same bytes.
std::vector<std::vector<unsigned char>> Damaged(const std::vector<unsigned char>& good)
{
    std::vector<std::vector<unsigned char>> variants;
    for (double keep : {0.0, 0.02, 0.1, 0.5, 0.9, 0.99})
        variants.emplace_back(good.begin(), good.begin() + long(double(good.size()) * keep));
    std::mt19937 random(4);
    for (int flips : {1, 8, 64, 512}) {
        for (int round = 0; round < 3; ++round) {
            auto copy = good;
            for (int i = 0; i < flips; ++i)
                copy[random() % copy.size()] ^= static_cast<unsigned char>(1 + random() % 255);
            variants.push_back(std::move(copy));
        }
    }
    return variants;
}

} // namespace

using BassRobustness = NullDeviceTest;

TEST_F(BassRobustness, DamagedFilesFailCleanlyOrPlayToTheirEnd)
{
    std::vector<Fixture> fixtures;
    WriteWav(Path("f.wav"), 22050, 2, 22050, Sine(300, 22050, 0.5));
    fixtures.push_back({"f.wav", false, ReadFile(Path("f.wav"))});
    if (WriteEncoded(Path("f.mp3"), "libmp3lame", 44100, 2, 22050, Sine(300, 44100, 0.5)))
        fixtures.push_back({"f.mp3", false, ReadFile(Path("f.mp3"))});
    if (WriteEncoded(Path("f.ogg"), "libvorbis", 44100, 2, 22050, Sine(300, 44100, 0.5)))
        fixtures.push_back({"f.ogg", false, ReadFile(Path("f.ogg"))});
    fixtures.push_back({"f.mod", true, MakeMod("damaged", 4)});
    fixtures.push_back({"f.xm", true, MakeXm("damaged", {"one", "two"})});
    // WriteEncoded may skip the MP3 or Ogg fixture, so the count of five makes a missing encoder
    // fail the test.
    ASSERT_EQ(fixtures.size(), 5u) << "an encoder is missing";

    std::vector<char> buffer(16384);
    for (const Fixture& fixture : fixtures) {
        int variant = 0;
        for (const auto& bytes : Damaged(fixture.bytes)) {
            SCOPED_TRACE(fixture.name + " variant " + std::to_string(variant++));
            // All variants of a fixture reuse one file name, each overwriting the last.
            const std::string file = Path("damaged_" + fixture.name);
            WriteFile(file, bytes);
            // Each variant is opened twice: once as a decoding channel read directly, and once
            // played on the null device.
            for (bool decoding : {true, false}) {
                uint32_t flags = BASS_SAMPLE_FLOAT | (decoding ? uint32_t(BASS_STREAM_DECODE) : 0u);
                uint32_t h = fixture.module
                                 ? BASS_MusicLoad(false, file.c_str(), 0, 0, flags, 0)
                                 : BASS_StreamCreateFile(false, file.c_str(), 0, 0, flags | BASS_STREAM_PRESCAN);
                if (h == 0) {
                    EXPECT_NE(BASS_ErrorGetCode(), BASS_OK);
                    continue;
                }
                if (!fixture.module)
                    TAGS_Read(h, "%TITL%ARTI%ALBM%YEAR%TRCK");
                uint64_t length = BASS_ChannelGetLength(h, BASS_POS_BYTE);
                // A length of all ones means unknown. Otherwise the seek goes to the middle,
                // rounded down to a multiple of 8 bytes: 1000 bytes gives 496.
                if (length != ~uint64_t(0) && length > 0)
                    BASS_ChannelSetPosition(h, length / 2 / 8 * 8, BASS_POS_BYTE);
                // Seeking back to the start lets the decoding loop cover the whole file.
                BASS_ChannelSetPosition(h, 0, BASS_POS_BYTE);
                if (decoding) {
                    // Read to the end; a damaged module may claim to last for hours, so the
                    // loop has a bound.
                    int blocks = 0;
                    while (BASS_ChannelGetData(h, buffer.data(), uint32_t(buffer.size())) != 0xffffffffu
                           && blocks < 2000)
                        ++blocks;
                    // The stopped state is required only when the data ran out, not when the
                    // 2000-block bound (about 32 MB) ended the loop.
                    if (blocks < 2000) {
                        EXPECT_EQ(BASS_ChannelIsActive(h), uint32_t(BASS_ACTIVE_STOPPED));
                    }
                } else {
                    ASSERT_TRUE(BASS_ChannelPlay(h, false));
                    Advance(44100);
                    std::vector<float> bins(512);
                    // A 1024-point FFT yields 512 bins, which fills `bins` exactly. The FFT and
                    // level results go unchecked; only the calls must survive the damaged data.
                    BASS_ChannelGetData(h, bins.data(), BASS_DATA_FFT1024);
                    BASS_ChannelGetLevel(h);
                }
                EXPECT_TRUE(BASS_ChannelStop(h));
                EXPECT_TRUE(fixture.module ? BASS_MusicFree(h) : BASS_StreamFree(h));
            }
        }
    }
}

TEST_F(BassRobustness, NonFiniteSamplesOfADamagedFloatFilePlayAsSilence)
{
    // Frames 1000..1099 NaN, 2000..2099 infinite; the rest a quiet sine.
    const SampleFunction damaged = [](uint64_t f, uint32_t c) {
        if (f >= 1000 && f < 1100)
            return std::nan("");
        if (f >= 2000 && f < 2100)
            return c == 0 ? HUGE_VAL : -HUGE_VAL;
        // The good frames are a 0.25 sine, so a peak above 0.2 can come only from them.
        return Sine(440, 44100, 0.25)(f, c);
    };
    // At the output rate the frames go straight to the mix; at another rate through the resampler.
    for (uint32_t rate : {44100u, 48000u}) {
        SCOPED_TRACE(rate);
        WriteWav(Path("nan.wav"), rate, 2, 4000, damaged, true);
        HSTREAM h = BASS_StreamCreateFile(false, Path("nan.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT);
        ASSERT_NE(h, 0u);
        ASSERT_TRUE(BASS_ChannelPlay(h, false));
        const std::vector<float> out = Advance(4000);
        float loudest = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            ASSERT_TRUE(std::isfinite(out[i])) << i;
            loudest = std::max(loudest, std::abs(out[i]));
        }
        EXPECT_GT(loudest, 0.2f); // the good frames still sound
        if (rate == 44100) {
            // At the output rate no resampler spreads the samples, so frame 1050, inside the NaN
            // run, must reach the left channel as exactly zero. At 48 kHz only finiteness is
            // checked.
            EXPECT_EQ(out[2 * 1050], 0.0f);
        }
        BASS_StreamFree(h);
    }
}
