// Recording from a sound server (a private PulseAudio daemon with a null sink, started here when
// Debian's pulseaudio is installed): its monitor source is an input, named by its description,
// and a recording holds every sample between its start and its stop.
#include "platform/bass/bass.h"
#include "platform/bass/record_devices.h"
#include "sound_server.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace morvex::bass {
namespace {

using morvex::test::SoundServer;

bool CountFrames(HRECORD, const void*, uint32_t length, void* user)
{
    static_cast<std::atomic<uint64_t>*>(user)->fetch_add(length / (2 * sizeof(float)));
    return true;
}

TEST(SoundServerRecording, MonitorIsAnInputAndARecordingKeepsEverySample)
{
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0)
        GTEST_SKIP() << "SDL audio already runs on another driver in this process";
    SoundServer server;
    if (!server.start())
        GTEST_SKIP() << "no PulseAudio daemon could be started";

    // "What you hear": the output's monitor, by its description.
    const std::vector<std::string> names = capture::InputNames();
    const auto monitor = std::find(names.begin(), names.end(), "Monitor of TestOutput");
    ASSERT_NE(monitor, names.end());
    ASSERT_TRUE(BASS_RecordInit(-1));
    ASSERT_TRUE(BASS_RecordSetInput(int(monitor - names.begin()), BASS_INPUT_ON, -1.0f));

    // The input opened while the recording window is up; then Start, 1.5 s, Stop.
    PrepareRecordInput(44100, 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    std::atomic<uint64_t> frames{0};
    const auto start = std::chrono::steady_clock::now();
    const HRECORD recording = BASS_RecordStart(44100, 2, BASS_SAMPLE_FLOAT, &CountFrames, &frames);
    ASSERT_NE(recording, 0u);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const double between = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(BASS_ChannelStop(recording));
    const double recorded = double(frames.load()) / 44100.0;
    EXPECT_NEAR(recorded, between, 0.1) << "recorded " << recorded << " s of " << between << " s";
    BASS_RecordFree();
}

} // namespace
} // namespace morvex::bass
