// The SDL device's period follows the playback buffer length, and the analysis history hands out
// the frames being heard behind such a period rather than the last ones mixed.
#include "bass_test_support.h"
#include "platform/bass/analysis.h"
#include "platform/bass/device_period.h"

#include <QByteArray>

#include <vector>

using morvex::bass::DeviceFramesForBuffer;
using morvex::bass::SampleHistory;

TEST(BassDevicePeriod, IsAQuarterOfTheBufferAsAPowerOfTwoWithinBounds)
{
    struct Case {
        uint32_t bufferMs, rate, frames;
    };
    const Case cases[] = {
        {500, 44100, 4096}, // the default: 125 ms asked, 93 ms given
        {500, 48000, 4096},  {200, 44100, 2048}, {150, 44100, 1024},
        {100, 44100, 1024},  {10, 44100, 1024}, // never shorter than SDL's usual period
        {5000, 96000, 4096},                    // nor longer than a pause may lag
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceFramesForBuffer(c.bufferMs, c.rate), c.frames) << c.bufferMs << " ms at " << c.rate;
}

TEST(BassDevicePeriod, SdlDeviceOpensWithThePeriodOfTheBufferLength)
{
    const QByteArray previous = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "dummy");
    struct Restore {
        QByteArray value;
        ~Restore()
        {
            value.isNull() ? qunsetenv("SDL_AUDIODRIVER") : qputenv("SDL_AUDIODRIVER", value);
            BASS_SetConfig(BASS_CONFIG_BUFFER, 500);
        }
    } restore{previous};
    for (const auto& [bufferMs, latencyMs] :
         {std::pair{500u, 4096u * 1000 / 44100}, std::pair{100u, 1024u * 1000 / 44100}}) {
        ASSERT_TRUE(BASS_SetConfig(BASS_CONFIG_BUFFER, bufferMs));
        ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr)) << BASS_ErrorGetCode();
        BASS_INFO info{};
        EXPECT_TRUE(BASS_GetInfo(&info));
        EXPECT_EQ(info.latency, latencyMs) << bufferMs << " ms buffer";
        EXPECT_TRUE(BASS_Free());
    }
}

namespace {

// A mono history holding frames 1..count (frame i has the value i), all written at time 0.
struct Numbered : SampleHistory {
    explicit Numbered(size_t count) : SampleHistory(1)
    {
        std::vector<float> frames(count);
        for (size_t i = 0; i < count; ++i)
            frames[i] = float(i + 1);
        Append(frames.data(), count, 0);
    }
};

float LastHeard(const SampleHistory& history, size_t lag, int64_t nowNs)
{
    std::vector<float> out(4);
    history.CopyHeard(out.data(), out.size(), lag, 1000, nowNs); // 1000 frames a second
    return out.back();
}

} // namespace

TEST(BassSampleHistory, HeardFramesLagTheWriterAndMoveOnWithTheClock)
{
    const Numbered history(10000);
    EXPECT_EQ(LastHeard(history, 0, 0), 10000.0f) << "no lag: the last frame written";
    EXPECT_EQ(LastHeard(history, 0, 5'000'000'000), 10000.0f);
    EXPECT_EQ(LastHeard(history, 2000, 0), 8000.0f) << "at the append, the lag behind";
    EXPECT_EQ(LastHeard(history, 2000, 300'000'000), 8300.0f) << "300 ms later, 300 frames on";
    EXPECT_EQ(LastHeard(history, 2000, 5'000'000'000), 9000.0f) << "never past half the lag";
    EXPECT_EQ(LastHeard(history, 2000, -1'000'000), 8000.0f) << "a clock behind the append counts as none";

    std::vector<float> out(4);
    history.CopyHeard(out.data(), out.size(), 2000, 1000, 0);
    EXPECT_EQ(out, (std::vector<float>{7997, 7998, 7999, 8000})) << "consecutive frames, oldest first";
}

TEST(BassSampleHistory, FramesBeforeTheFirstReadAsSilence)
{
    const Numbered history(3);
    std::vector<float> out(5, -1.0f);
    history.CopyHeard(out.data(), out.size(), 0, 1000, 0);
    EXPECT_EQ(out, (std::vector<float>{0, 0, 1, 2, 3}));
    history.CopyHeard(out.data(), out.size(), 2, 1000, 0);
    EXPECT_EQ(out, (std::vector<float>{0, 0, 0, 0, 1}));
    history.CopyHeard(out.data(), out.size(), 100, 1000, 0);
    EXPECT_EQ(out, (std::vector<float>(5, 0.0f))) << "a lag longer than all written";
}

// The level meter's peak is read in place: it must be the peak of exactly the frames a copy
// hands out, whatever the lag, the clock, the length and the channels (frames never written
// are silence, odd channels count on the right).
TEST(BassSampleHistory, PeakHeardIsThePeakOfTheFramesHeard)
{
    using morvex::bass::PeakLevel;
    for (const uint32_t channels : {1u, 2u, 3u}) {
        // Frame i of channel c: a wave of its own per channel, and loud frames at both ends of the
        // 882 frames heard 1000 frames behind the newest, and just outside them.
        std::vector<float> frames(30001 * channels);
        for (size_t i = 0; i < 30001; ++i)
            for (uint32_t c = 0; c < channels; ++c)
                frames[i * channels + c] = float(((i * (c + 3)) % 97) / 200.0 - 0.2);
        const uint32_t last = channels - 1;
        frames[28118 * channels] = 0.99f;
        frames[28119 * channels] = 0.95f;
        frames[29000 * channels + last] = -0.8f;
        frames[29001 * channels + last] = -0.99f;
        struct Case {
            size_t written, count, lag;
            int64_t nowNs;
        } cases[] = {
            {30001, 882, 0, 0},     {30001, 882, 1000, 0}, {30001, 882, 1000, 300'000'000},
            {30001, 8192, 8192, 0}, {30001, 1, 0, 0},      {30001, 882, 20000, 0}, // a lag past the ring
            {3, 882, 0, 0},         {3, 882, 2, 0},        {100, 882, 500, 0},     // before the first
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << channels << " channels, " << c.written << " written, " << c.count
                                            << " frames, lag " << c.lag << ", " << c.nowNs << " ns");
            SampleHistory one(channels);
            one.Append(frames.data() + (30001 - c.written) * channels, c.written, 0);
            std::vector<float> copy(c.count * channels);
            one.CopyHeard(copy.data(), c.count, c.lag, 1000, c.nowNs);
            EXPECT_EQ(one.PeakHeard(c.count, c.lag, 1000, c.nowNs), PeakLevel(copy.data(), c.count, channels));
        }
    }
}
