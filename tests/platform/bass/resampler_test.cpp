// The mixer's resampler on its own: how a tone comes through (level, images, aliases), frame
// counts at the end of the input, equal rates, a rate change mid-stream; and the duration
// conversion of module lengths.
#include "platform/bass/duration_frames.h"
#include "platform/bass/resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

using morvex::bass::Resampler;

namespace {

std::vector<float> Tone(double hz, uint32_t rate, size_t frames, double startFrame = 0)
{
    std::vector<float> s(frames);
    for (size_t i = 0; i < frames; ++i)
        s[i] = float(0.5 * std::sin(2 * std::numbers::pi * hz * (double(i) + startFrame) / rate));
    return s;
}

// Feeds mono `in` in blocks of awkward sizes, reading out after each, as the mixer does.
void Feed(Resampler& r, const std::vector<float>& in, std::vector<float>& out)
{
    std::vector<float> block(Resampler::kBlockFrames);
    size_t done = 0;
    while (done < in.size()) {
        done += r.Write(in.data() + done, std::min<size_t>(in.size() - done, 777));
        while (size_t n = r.Read(block.data(), 500))
            out.insert(out.end(), block.begin(), block.begin() + long(n));
    }
}

void Drain(Resampler& r, std::vector<float>& out)
{
    std::vector<float> block(Resampler::kBlockFrames);
    r.Finish();
    while (size_t n = r.Read(block.data(), 500))
        out.insert(out.end(), block.begin(), block.begin() + long(n));
}

std::vector<float> Resample(uint32_t inRate, uint32_t outRate, const std::vector<float>& in)
{
    Resampler r;
    r.Allocate();
    r.Configure(inRate, outRate, 1);
    std::vector<float> out;
    Feed(r, in, out);
    Drain(r, out);
    return out;
}

struct Fit {
    double gainDb;     // the tone's level against the input's 0.5
    double residualDb; // everything else (images, aliases, noise) against the tone's level
    double phase;
};

// Least-squares fit of a sine at `hz` to out[from, to).
Fit FitTone(const std::vector<float>& out, size_t from, size_t to, double hz, uint32_t rate)
{
    double ss = 0, sc = 0, cc = 0, ys = 0, yc = 0;
    for (size_t i = from; i < to; ++i) {
        const double w = 2 * std::numbers::pi * hz * double(i) / rate;
        const double s = std::sin(w), c = std::cos(w);
        ss += s * s;
        sc += s * c;
        cc += c * c;
        ys += out[i] * s;
        yc += out[i] * c;
    }
    const double det = ss * cc - sc * sc;
    const double a = (ys * cc - yc * sc) / det, b = (yc * ss - ys * sc) / det;
    double residual = 0;
    for (size_t i = from; i < to; ++i) {
        const double w = 2 * std::numbers::pi * hz * double(i) / rate;
        const double e = out[i] - (a * std::sin(w) + b * std::cos(w));
        residual += e * e;
    }
    const double amplitude = std::hypot(a, b);
    const double rmsResidual = std::sqrt(residual / double(to - from));
    return {20 * std::log10(amplitude / 0.5), 20 * std::log10(rmsResidual / (amplitude / std::sqrt(2.0))),
            std::atan2(b, a)};
}

double RmsDb(const std::vector<float>& out, size_t from, size_t to)
{
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(out[i]) * out[i];
    return 10 * std::log10(sum / double(to - from) / 0.125); // against a 0.5 sine
}

} // namespace

TEST(Resampler, TonesComeThroughAtTheirLevelWithoutImagesOrAliases)
{
    struct Case {
        uint32_t in, out;
        double hz;
    };
    // 44.1 <-> 48 kHz use exact phase rows; 22.05 -> 48 and 96 -> 44.1 kHz interpolated ones.
    const Case cases[] = {{44100, 48000, 15000}, {44100, 48000, 1000},  {48000, 44100, 15000},
                          {22050, 48000, 9000},  {96000, 44100, 18000}, {8000, 44100, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in << " -> " << c.out << " Hz, tone " << c.hz);
        const std::vector<float> out = Resample(c.in, c.out, Tone(c.hz, c.in, c.in));
        const Fit fit = FitTone(out, 1000, out.size() - 1000, c.hz, c.out);
        EXPECT_NEAR(fit.gainDb, 0, 0.5);
        EXPECT_LT(fit.residualDb, -60);
    }
}

TEST(Resampler, ContentAboveTheOutputNyquistFrequencyIsRemoved)
{
    // Downsampling: a 23 kHz tone of a 48 kHz stream (above 22.05 kHz) and a 30 kHz tone of
    // a 96 kHz stream would otherwise alias to 21.1 and 14.1 kHz.
    for (auto [in, hz] : {std::pair{48000u, 23000.0}, std::pair{96000u, 30000.0}}) {
        SCOPED_TRACE(in);
        const std::vector<float> out = Resample(in, 44100, Tone(hz, in, in));
        EXPECT_LT(RmsDb(out, 1000, out.size() - 1000), -60);
    }
}

TEST(Resampler, EveryInputFrameIsHeardOnceAtTheEnd)
{
    // N input frames last N / in seconds: ceil(N * out / in) output frames, the last of them
    // still carrying the input, and nothing pending afterwards.
    for (auto [in, out, frames] : {std::tuple{44100u, 48000u, 4410u}, std::tuple{48000u, 44100u, 1001u},
                                   std::tuple{8000u, 44100u, 10u}, std::tuple{96000u, 44100u, 5000u}}) {
        SCOPED_TRACE(testing::Message() << in << " -> " << out << ", " << frames << " frames");
        Resampler r;
        r.Allocate();
        r.Configure(in, out, 1);
        std::vector<float> heard;
        Feed(r, std::vector<float>(frames, 0.5f), heard);
        EXPECT_GT(r.PendingInput(), 0u); // the filter looks ahead of what is heard
        EXPECT_FALSE(r.Drained());
        Drain(r, heard);
        EXPECT_EQ(heard.size(), (uint64_t(frames) * out + in - 1) / in);
        EXPECT_TRUE(r.Drained());
        EXPECT_EQ(r.PendingInput(), 0u);
        EXPECT_GT(heard[heard.size() / 2], 0.49f);
    }
}

TEST(Resampler, EqualRatesPassFramesThroughUnchanged)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> sample(-1, 1);
    std::vector<float> in(2 * 10000);
    for (float& v : in)
        v = sample(random);
    Resampler r;
    r.Allocate();
    r.Configure(44100, 44100, 2);
    std::vector<float> out(in.size()), block(2 * Resampler::kBlockFrames);
    size_t written = 0, read = 0;
    while (written < 10000) {
        written += r.Write(in.data() + 2 * written, std::min<size_t>(10000 - written, 999));
        while (size_t n = r.Read(block.data(), 300)) {
            std::memcpy(out.data() + 2 * read, block.data(), n * 2 * sizeof(float));
            read += n;
        }
    }
    r.Finish();
    EXPECT_EQ(r.Read(block.data(), 300), 0u);
    EXPECT_EQ(read, 10000u);
    EXPECT_EQ(std::memcmp(in.data(), out.data(), in.size() * sizeof(float)), 0);
}

TEST(Resampler, ARateChangeMidStreamKeepsTheToneAndItsPhase)
{
    // A 1 kHz tone at 44.1 kHz, then the channel's rate becomes 32 kHz. The frames the filter
    // had looked ahead at are heard at the new rate, so the continuation is written to go on
    // in phase after them; the tone must then run on at 48 kHz without a jump (a frame
    // skipped or repeated is 0.2 radians) and come through cleanly on both sides.
    Resampler r;
    r.Allocate();
    r.Configure(44100, 48000, 1);
    std::vector<float> out;
    Feed(r, Tone(1000, 44100, 44100), out);
    const size_t change = out.size();
    const double lookAhead = 44100 - double(change) * 44100 / 48000; // input frames, not heard yet
    r.Configure(32000, 48000, 1);
    Feed(r, Tone(1000, 32000, 32000, double(change) * 32000 / 48000 + lookAhead), out);
    Drain(r, out);
    EXPECT_NEAR(double(out.size()), double(change) + (lookAhead + 32000) * 1.5, 2);
    const Fit before = FitTone(out, 1000, change - 200, 1000, 48000);
    const Fit after = FitTone(out, change + 500, out.size() - 1000, 1000, 48000);
    EXPECT_NEAR(before.gainDb, 0, 0.1);
    EXPECT_NEAR(after.gainDb, 0, 0.1);
    EXPECT_LT(before.residualDb, -60);
    EXPECT_LT(after.residualDb, -60);
    EXPECT_NEAR(std::remainder(after.phase - before.phase, 2 * std::numbers::pi), 0, 0.1);
}

TEST(Resampler, StereoChannelsComeOutAsEachWouldAlone)
{
    // Each channel of a stereo stream must be what the same samples give as a mono stream
    // (the summing order differs, so within rounding): no channel leaks into the other, and
    // filters whose length is no multiple of the vector width (downsampling) end right.
    for (auto [in, out] : {std::pair{44100u, 48000u}, std::pair{22050u, 48000u}, std::pair{48000u, 44100u}}) {
        SCOPED_TRACE(testing::Message() << in << " -> " << out);
        const std::vector<float> left = Tone(440, in, 6000), right = Tone(5000, in, 6000, 17);
        std::vector<float> stereo(2 * left.size());
        for (size_t i = 0; i < left.size(); ++i) {
            stereo[2 * i] = left[i];
            stereo[2 * i + 1] = right[i];
        }
        Resampler r;
        r.Allocate();
        r.Configure(in, out, 2);
        std::vector<float> both(2 * 20000);
        size_t written = 0, got = 0;
        while (written < left.size()) {
            written += r.Write(stereo.data() + 2 * written, std::min<size_t>(left.size() - written, 999));
            got += r.Read(both.data() + 2 * got, 20000 - got);
        }
        const std::vector<float> monoLeft = Resample(in, out, left), monoRight = Resample(in, out, right);
        ASSERT_GT(got, 1000u);
        for (size_t i = 0; i < got; ++i) {
            ASSERT_NEAR(both[2 * i], monoLeft[i], 1e-5) << i;
            ASSERT_NEAR(both[2 * i + 1], monoRight[i], 1e-5) << i;
        }
    }
}

TEST(Resampler, ResetStartsAgainFromSilence)
{
    Resampler r;
    r.Allocate();
    r.Configure(44100, 48000, 1);
    std::vector<float> first, second;
    Feed(r, Tone(440, 44100, 5000), first);
    r.Reset();
    Feed(r, Tone(440, 44100, 5000), second);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), second.begin()));
}

TEST(ModuleLength, DurationsThatAreNoLengthBecomeUnknown)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double seconds : {inf, -inf, nan, -1.0, 1e300})
        EXPECT_EQ(morvex::bass::DurationToFrames(seconds, 48000), -1) << seconds;
    EXPECT_EQ(morvex::bass::DurationToFrames(2.5, 44100), 110250);
    EXPECT_EQ(morvex::bass::DurationToFrames(0, 44100), 0);
}
