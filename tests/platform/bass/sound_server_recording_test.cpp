// Recording from a sound server (a private PulseAudio daemon with a null sink, started here when
// Debian's pulseaudio is installed): its monitor source is an input, named by its description,
// and a recording keeps every sample the input delivers, once and in order.
#include "platform/bass/bass.h"
#include "platform/bass/pulse_connection.h"
#include "platform/bass/record_devices.h"
#include "sound_server.h"
#include "tests/support/private_x_server.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <pulse/introspect.h>
#include <pulse/stream.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace morvex::bass {
namespace {

using morvex::test::SoundServer;

constexpr uint64_t kSignalFrames = 44100;
// The monitor of a sink nothing plays to is exact silence; the signal never comes near it.
constexpr float kSilence = 1.0f / 4096;

// Frame `frame` of the signal played into the sink: each channel a staircase of its own period,
// never silent, so that within the signal no two frames are alike and a frame lost or doubled
// shows wherever it happens.
double Signal(uint64_t frame, uint32_t channel)
{
    const uint64_t period = channel == 0 ? 256 : 251;
    return (double(frame % period) + 0.5) / double(period) - 0.5;
}

// Whether the connection still stands: an answer awaited from the server never comes once it fails.
bool Connected(const PulseConnection& connection)
{
    return PA_CONTEXT_IS_GOOD(pa_context_get_state(connection.Context()));
}

// Plays the signal into the test's sink and returns once the server has played it all. The
// stream's buffer is the signal's size and it starts only when full: the server holds every
// frame before it plays the first, so no load on this machine can make the sink skip a part (a
// stream the server runs out of loses some of what comes late).
bool PlaySignalWhole()
{
    std::vector<int16_t> samples(2 * kSignalFrames);
    for (uint64_t f = 0; f < kSignalFrames; ++f)
        for (uint32_t channel = 0; channel < 2; ++channel)
            samples[2 * f + channel] = int16_t(std::lround(Signal(f, channel) * 32767));
    const auto bytes = uint32_t(samples.size() * sizeof(int16_t));

    PulseConnection connection;
    if (!connection.Connect())
        return false;
    const pa_sample_spec spec{PA_SAMPLE_S16LE, 44100, 2};
    const std::unique_ptr<pa_stream, decltype(&pa_stream_unref)> stream(
        pa_stream_new(connection.Context(), "Signal", &spec, nullptr), &pa_stream_unref);
    const pa_buffer_attr whole{bytes, bytes, bytes, uint32_t(-1), uint32_t(-1)};
    if (!stream || pa_stream_connect_playback(stream.get(), "testsink", &whole, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0
        || !connection.IterateUntil([&] {
               const pa_stream_state_t state = pa_stream_get_state(stream.get());
               return Reached(state, PA_STREAM_READY, PA_STREAM_IS_GOOD(state));
           })
        || pa_stream_write(stream.get(), samples.data(), bytes, nullptr, 0, PA_SEEK_RELATIVE) < 0)
        return false;
    std::optional<bool> played;
    const auto done = [](pa_stream*, int success, void* user) {
        *static_cast<std::optional<bool>*>(user) = success != 0;
    };
    pa_operation* draining = pa_stream_drain(stream.get(), done, &played);
    if (!draining)
        return false;
    pa_operation_unref(draining);
    const bool drained = connection.IterateUntil([&]() -> std::optional<bool> {
        if (!Connected(connection))
            return false;
        return played;
    });
    pa_stream_disconnect(stream.get());
    return drained;
}

// The indices of the server's recording streams; nothing when the server does not answer.
std::optional<std::vector<uint32_t>> RecordingStreams()
{
    struct Listing {
        std::vector<uint32_t> indices;
        bool done = false;
    } listing;
    PulseConnection connection;
    if (!connection.Connect())
        return std::nullopt;
    const auto onStream = [](pa_context*, const pa_source_output_info* info, int last, void* user) {
        auto& l = *static_cast<Listing*>(user);
        if (last)
            l.done = true;
        else
            l.indices.push_back(info->index);
    };
    pa_operation* asked = pa_context_get_source_output_info_list(connection.Context(), onStream, &listing);
    if (!asked)
        return std::nullopt;
    pa_operation_unref(asked);
    const bool listed = connection.IterateUntil([&]() -> std::optional<bool> {
        if (!Connected(connection))
            return false;
        if (listing.done)
            return true;
        return std::nullopt;
    });
    if (!listed)
        return std::nullopt;
    return listing.indices;
}

// What the recording delivered: how many frames, and those that are not silent, in order (room
// for every frame of the signal twice, so that doubled ones show).
struct Recorded {
    std::atomic<uint64_t> frames{0};
    std::vector<float> sounding = std::vector<float>(2 * 2 * kSignalFrames);
    std::atomic<size_t> soundingFrames{0};
};

bool Keep(HRECORD, const void* buffer, uint32_t length, void* user)
{
    auto& recorded = *static_cast<Recorded*>(user);
    const auto* samples = static_cast<const float*>(buffer);
    const size_t frames = length / (2 * sizeof(float));
    size_t kept = recorded.soundingFrames.load();
    for (size_t f = 0; f < frames; ++f) {
        const float left = samples[2 * f];
        const float right = samples[2 * f + 1];
        if ((std::abs(left) > kSilence || std::abs(right) > kSilence) && 2 * kept < recorded.sounding.size()) {
            recorded.sounding[2 * kept] = left;
            recorded.sounding[2 * kept + 1] = right;
            ++kept;
        }
    }
    recorded.soundingFrames = kept;
    recorded.frames += frames;
    return true;
}

TEST(SoundServerRecording, MonitorIsAnInputAndARecordingKeepsEverySample)
{
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0)
        GTEST_SKIP() << "SDL audio already runs on another driver in this process";
    SoundServer server;
    if (!server.Start())
        GTEST_SKIP() << "no PulseAudio daemon could be started";

    // "What you hear": the output's monitor, by its description.
    const std::vector<std::string> names = capture::InputNames();
    const auto monitor = std::find(names.begin(), names.end(), "Monitor of TestOutput");
    ASSERT_NE(monitor, names.end());
    ASSERT_TRUE(BASS_RecordInit(-1));
    ASSERT_TRUE(BASS_RecordSetInput(int(monitor - names.begin()), BASS_INPUT_ON, -1.0f));

    // The recording takes the stream of the input opened ahead (as while the recording window is
    // up), which delivers at once where a new one takes a second or two. The signal goes out
    // once the recording delivers, and the recording stops once it holds the signal's last frame.
    PrepareRecordInput(44100, 2);
    const std::optional<std::vector<uint32_t>> prepared = RecordingStreams();
    ASSERT_TRUE(prepared && prepared->size() == 1u);
    Recorded recorded;
    const HRECORD recording = BASS_RecordStart(44100, 2, BASS_SAMPLE_FLOAT, &Keep, &recorded);
    ASSERT_NE(recording, 0u);
    ASSERT_TRUE(test::PumpUntil([&] { return recorded.frames > 0; }));
    EXPECT_EQ(RecordingStreams(), prepared) << "the recording opened a stream of its own";
    ASSERT_TRUE(PlaySignalWhole());
    const auto holds = [&](size_t kept, uint64_t frame) {
        return std::abs(recorded.sounding[2 * kept] - Signal(frame, 0)) < 1.0 / 2048
               && std::abs(recorded.sounding[2 * kept + 1] - Signal(frame, 1)) < 1.0 / 2048;
    };
    EXPECT_TRUE(test::PumpUntil([&] {
        const size_t kept = recorded.soundingFrames;
        return kept > 0 && holds(kept - 1, kSignalFrames - 1);
    })) << recorded.soundingFrames
        << " sounding frames";
    ASSERT_TRUE(BASS_ChannelStop(recording));
    BASS_RecordFree();

    // The frames of the signal once each, in order, up to its last. A stream's start may take
    // the place of a few frames the sink had sent to its monitor already (the server rewinds
    // to start it at once), so the signal is kept from wherever the monitor began to deliver it.
    const size_t kept = recorded.soundingFrames;
    ASSERT_GE(kept, kSignalFrames / 2);
    ASSERT_LE(kept, kSignalFrames);
    const uint64_t first = kSignalFrames - kept;
    for (size_t k = 0; k < kept; ++k)
        ASSERT_TRUE(holds(k, first + k)) << "frame " << first + k << " of the signal";
}

} // namespace
} // namespace morvex::bass
