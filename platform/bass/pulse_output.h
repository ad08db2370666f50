// The output through the sound server's own client library (libpulse), used when SDL's audio
// driver is the PulseAudio one. SDL's backend, for the same time from mix to loudspeaker (one
// period), leaves the server's sink about a quarter of it and is asked for data about 90 times
// a second; the sink then wakes about 190 times a second. This stream asks for the same overall
// latency, one period, to be refilled in sixteenths of it: the server leaves the sink about
// 45 % of the period, and both sides wake less (measured: server -30 %, client thread -40 %).
// Pause, stop and seek are heard as soon as before.
//
// One thread of our own runs the connection's main loop and mixes in its write callback. When
// the server goes away while playing, the thread goes on mixing in real time into nothing (as
// SDL does for a lost device), so playing streams still move on and end.
#pragma once

#include "platform/bass/pulse_connection.h"

#include <pulse/stream.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace morvex::bass {

class PulseOutput {
    struct Private {
        explicit Private() = default;
    };

public:
    // Called on the output's thread with room for `frames` stereo float frames to fill.
    using MixFunction = void (*)(float* out, uint32_t frames);

    // Connects to the default server and starts a stream of stereo floats at `rate` whose
    // overall latency is `periodFrames`. nullptr when the server cannot be reached or refuses.
    // With `listSources` the server's sources are listed on the same connection first and kept
    // for the next listing of the recording inputs (pulse_sources.h).
    static std::unique_ptr<PulseOutput> Open(uint32_t rate, uint32_t periodFrames, MixFunction mix,
                                             bool listSources = false);
    // Stops the thread (waiting for a mix under way), then the stream and the connection.
    ~PulseOutput();
    PulseOutput(Private, uint32_t rate, uint32_t periodFrames, MixFunction mix);
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

private:
    struct StreamFree {
        void operator()(pa_stream* stream) const;
    };

    bool StartStream();
    static void OnWrite(pa_stream* stream, size_t bytes, void* self);
    void Run();
    void MixWithoutServer();

    const uint32_t m_rate;
    const uint32_t m_periodFrames;
    const MixFunction m_mix;
    std::vector<float> m_scratch; // the mix once the server is gone

    // Declared in the order of creation: freed in the reverse one.
    PulseConnection m_connection;
    std::unique_ptr<pa_stream, StreamFree> m_stream;

    std::thread m_thread;
    std::atomic<bool> m_quit{false};
    std::mutex m_quitMutex;
    std::condition_variable m_quitWake;
};

} // namespace morvex::bass
