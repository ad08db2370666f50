// The output device rests while no channel plays and comes back when one starts: on the null
// device's real-time thread and on SDL's dummy driver the device stops while idle, a played file
// is heard whole after the rest, and on the manual clock the first frames after the rest are the
// file's first samples. The waits are only safety nets; nothing here measures time.
#include "bass_test_support.h"
#include "platform/bass/output.h"

#include <QByteArray>

#include <chrono>
#include <thread>
#include <utility>

using namespace morvex::test;

namespace {

void Count(HDSP, HCHANNEL, void*, uint32_t length, void* user)
{
    *static_cast<std::atomic<uint64_t>*>(user) += length / 8;
}

template <class Condition>
bool WaitFor(Condition condition)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

struct ShortRestDelay {
    ShortRestDelay() { morvex::bass::SetOutputRestDelay(30); }
    ~ShortRestDelay() { morvex::bass::SetOutputRestDelay(0); }
};

// Rests, plays a short file whole after the rest, rests again; pausing the output lets it rest
// too and BASS_Start brings it back.
void RestPlayRest(int device)
{
    ShortRestDelay delay;
    TempProgramFolder folder;
    const std::string file = folder.File("short.wav").toStdString();
    WriteWav(file, 44100, 2, 4410, Sine(440, 44100, 0.5));
    ASSERT_TRUE(BASS_Init(device, 44100, 0, nullptr, nullptr)) << BASS_ErrorGetCode();
    BASS_SetConfig(BASS_CONFIG_FLOATDSP, 1);
    EXPECT_TRUE(WaitFor([] { return morvex::bass::output::Resting(); }));
    // A batch under way when the rest began still ends; after that the count stands still.
    uint64_t playedAtRest = morvex::bass::NullDevicePlayedFrames();
    EXPECT_TRUE(WaitFor([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        const uint64_t now = morvex::bass::NullDevicePlayedFrames();
        return std::exchange(playedAtRest, now) == now;
    }));
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    if (device == 0) {
        EXPECT_EQ(morvex::bass::NullDevicePlayedFrames(), playedAtRest) << "a resting null device mixes nothing";
    }

    HSTREAM h = BASS_StreamCreateFile(false, file.c_str(), 0, 0, BASS_SAMPLE_FLOAT);
    ASSERT_NE(h, 0u);
    std::atomic<uint64_t> frames{0};
    BASS_ChannelSetDSP(h, Count, &frames, 0);
    ASSERT_TRUE(BASS_ChannelPlay(h, false)) << BASS_ErrorGetCode();
    EXPECT_FALSE(morvex::bass::output::Resting()) << "the device is back before play returns";
    EXPECT_TRUE(WaitFor([&] { return BASS_ChannelIsActive(h) == BASS_ACTIVE_STOPPED; }));
    EXPECT_EQ(frames.load(), 4410u);
    EXPECT_EQ(BASS_ChannelGetPosition(h, BASS_POS_BYTE), 4410u * 8);
    EXPECT_TRUE(WaitFor([] { return morvex::bass::output::Resting(); }));

    // A paused output rests as well; going on ends the rest and plays again.
    ASSERT_TRUE(BASS_ChannelPlay(h, true));
    ASSERT_TRUE(BASS_Pause());
    EXPECT_TRUE(WaitFor([] { return morvex::bass::output::Resting(); }));
    ASSERT_TRUE(BASS_Start());
    EXPECT_FALSE(morvex::bass::output::Resting());
    EXPECT_TRUE(WaitFor([&] { return BASS_ChannelIsActive(h) == BASS_ACTIVE_STOPPED; }));
    EXPECT_TRUE(BASS_Free());
}

} // namespace

TEST(BassDeviceRest, NullDeviceSleepsWhileIdle)
{
    RestPlayRest(0);
}

TEST(BassDeviceRest, SdlDeviceClosesWhileIdle)
{
    const QByteArray previous = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "dummy");
    RestPlayRest(-1);
    previous.isNull() ? qunsetenv("SDL_AUDIODRIVER") : qputenv("SDL_AUDIODRIVER", previous);
}

class BassDeviceRestManual : public NullDeviceTest {
    ShortRestDelay m_delay;
};

TEST_F(BassDeviceRestManual, FirstFramesAfterTheRestAreTheFilesFirstSamples)
{
    Advance(4410); // 100 ms of nothing
    ASSERT_TRUE(morvex::bass::output::Resting());
    const uint32_t frames = 3000;
    WriteWav(Path("ramp.wav"), 44100, 2, frames, Ramp(777), true);
    HSTREAM h = BASS_StreamCreateFile(false, Path("ramp.wav").c_str(), 0, 0, BASS_SAMPLE_FLOAT);
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    EXPECT_FALSE(morvex::bass::output::Resting());
    const std::vector<float> out = Advance(frames);
    for (uint32_t f = 0; f < frames; ++f) {
        ASSERT_EQ(out[2 * f], float(Ramp(777)(f, 0))) << f;
        ASSERT_EQ(out[2 * f + 1], float(Ramp(777)(f, 1))) << f;
    }
}
