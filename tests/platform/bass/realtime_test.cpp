// The null device on its real-time clock: the decode-ahead and mixing threads play a short
// file to its end. The time limit is only a safety net; the test does not measure time.
#include "audio_fixtures.h"
#include "platform/bass/bass.h"
#include "tests/support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <chrono>
#include <thread>

using namespace morvex::test;

namespace {
// Counts frames, at 8 bytes per float stereo frame. The counter is atomic because the DSP runs on
// the mixing thread while the test reads it from its own thread.
void Count(HDSP, HCHANNEL, void*, uint32_t length, void* user)
{
    *static_cast<std::atomic<uint64_t>*>(user) += length / 8;
}
} // namespace

TEST(BassRealTime, NullDevicePlaysAFileToItsEnd)
{
    TempProgramFolder folder;
    const std::string file = folder.File("short.wav").toStdString();
    WriteWav(file, 44100, 2, 4410, Sine(440, 44100, 0.5));
    ASSERT_TRUE(BASS_Init(0, 44100, 0, nullptr, nullptr));
    // With float DSP on, the DSP gets float frames, which Count's division by 8 relies on.
    BASS_SetConfig(BASS_CONFIG_FLOATDSP, 1);
    HSTREAM h = BASS_StreamCreateFile(false, file.c_str(), 0, 0, BASS_SAMPLE_FLOAT);
    ASSERT_NE(h, 0u);
    std::atomic<uint64_t> frames{0};
    BASS_ChannelSetDSP(h, Count, &frames, 0);
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    // Polls every 5 ms until the channel stops or a minute has passed.
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (BASS_ChannelIsActive(h) != BASS_ACTIVE_STOPPED && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(BASS_ChannelIsActive(h), uint32_t(BASS_ACTIVE_STOPPED));
    // Each of the file's 4410 frames went through the DSP exactly once.
    EXPECT_EQ(frames.load(), 4410u);
    EXPECT_EQ(BASS_ChannelGetPosition(h, BASS_POS_BYTE), 4410u * 8);
    EXPECT_GE(BASS_GetCPU(), 0.0f);
    EXPECT_TRUE(BASS_Free());
    // After BASS_Free the handle is gone: IsActive gives 0 and sets the handle error.
    EXPECT_FALSE(BASS_ChannelIsActive(h));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
}

TEST(BassRealTime, DefaultOutputOpensThroughSdl)
{
    // SDL's dummy driver: a real SDL device without a sound card.
    const QByteArray previous = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "dummy");
    struct Restore {
        QByteArray value;
        // The destructor restores the earlier value, or unsets the variable if it had none, even
        // when an ASSERT leaves the test early.
        ~Restore() { value.isNull() ? qunsetenv("SDL_AUDIODRIVER") : qputenv("SDL_AUDIODRIVER", value); }
    } restore{previous};
    ASSERT_TRUE(BASS_Init(-1, 48000, BASS_DEVICE_LATENCY, nullptr, nullptr)) << BASS_ErrorGetCode();
    BASS_INFO info{};
    ASSERT_TRUE(BASS_GetInfo(&info));
    EXPECT_EQ(info.freq, 48000u);
    EXPECT_EQ(info.speakers, 2u);
    BASS_DEVICEINFO device{};
    // Device 1 is expected to carry the init flag, marking the open output.
    ASSERT_TRUE(BASS_GetDeviceInfo(1, &device));
    EXPECT_NE(device.flags & BASS_DEVICE_INIT, 0u);
    EXPECT_NE(BASS_StreamCreate(48000, 2, BASS_SAMPLE_FLOAT, nullptr, nullptr), 0u);
    EXPECT_TRUE(BASS_Pause());
    EXPECT_TRUE(BASS_Start());

    // A short file plays to its end through SDL's callback thread, resampled to 48 kHz.
    TempProgramFolder folder;
    const std::string file = folder.File("short.wav").toStdString();
    WriteWav(file, 44100, 1, 4410, Sine(440, 44100, 0.5));
    HSTREAM h = BASS_StreamCreateFile(false, file.c_str(), 0, 0, 0);
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (BASS_ChannelIsActive(h) != BASS_ACTIVE_STOPPED && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The stream is 16-bit mono, so 2 bytes per frame. The position counts the file's own 44100 Hz
    // frames, not the 48 kHz output frames.
    EXPECT_EQ(BASS_ChannelGetPosition(h, BASS_POS_BYTE), 4410u * 2);
    EXPECT_TRUE(BASS_Free());
    // After Free, device index 2 is expected to be refused with the device error.
    EXPECT_FALSE(BASS_GetDeviceInfo(2, &device));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_DEVICE);
}
