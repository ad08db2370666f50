// The sound server output; see pulse_output.h.
#include "platform/bass/pulse_output.h"

#include "platform/bass/pulse_sources.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>

namespace morvex::bass {

namespace {

constexpr size_t kFrameBytes = 2 * sizeof(float);

} // namespace

void PulseOutput::StreamFree::operator()(pa_stream* stream) const
{
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}

PulseOutput::PulseOutput(Private, uint32_t rate, uint32_t periodFrames, MixFunction mix)
    : m_rate(rate), m_periodFrames(periodFrames), m_mix(mix), m_scratch(size_t(periodFrames) * 2)
{
}

std::unique_ptr<PulseOutput> PulseOutput::Open(uint32_t rate, uint32_t periodFrames, MixFunction mix, bool listSources)
{
    auto output = std::make_unique<PulseOutput>(Private{}, rate, periodFrames, mix);
    if (!output->m_connection.Connect() || !output->StartStream())
        return nullptr;
    // Before the output's thread runs the connection's loop: until then it is this thread's.
    if (listSources)
        KeepSourceNamesForNextListing(SoundServerSourceNames(output->m_connection));
    output->m_thread = std::thread([out = output.get()] { out->Run(); });
    return output;
}

PulseOutput::~PulseOutput()
{
    if (m_thread.joinable()) {
        {
            std::lock_guard lock(m_quitMutex);
            m_quit = true;
        }
        m_quitWake.notify_all();
        pa_mainloop_wakeup(m_connection.Loop());
        m_thread.join();
    }
}

bool PulseOutput::StartStream()
{
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, m_rate, 2};
    // The role lets the server treat the stream as music (ducking, per-role volumes).
    const std::unique_ptr<pa_proplist, void (*)(pa_proplist*)> properties(pa_proplist_new(), pa_proplist_free);
    pa_proplist_sets(properties.get(), PA_PROP_MEDIA_ROLE, "music");
    m_stream.reset(pa_stream_new_with_proplist(m_connection.Context(), "Playback", &spec, nullptr, properties.get()));
    if (!m_stream)
        return false;
    // With the latency adjusted, tlength is the whole way from the mix to the loudspeaker: the
    // server gives the sink about (tlength - 2 minreq) / 2 of it and keeps the rest as the
    // stream's buffer. The longer the sink's latency, the less often the server wakes.
    pa_buffer_attr attr{};
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(m_periodFrames * kFrameBytes);
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(m_periodFrames / 16 * kFrameBytes);
    attr.fragsize = uint32_t(-1);
    pa_stream_set_write_callback(m_stream.get(), OnWrite, this);
    if (pa_stream_connect_playback(m_stream.get(), nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
        return false;
    return m_connection.IterateUntil([&] {
        const pa_stream_state_t state = pa_stream_get_state(m_stream.get());
        return Reached(state, PA_STREAM_READY, PA_STREAM_IS_GOOD(state));
    });
}

// The server asks for `bytes`: mixed straight into its buffers, a piece at a time.
void PulseOutput::OnWrite(pa_stream* stream, size_t bytes, void* self)
{
    auto* out = static_cast<PulseOutput*>(self);
    while (bytes >= kFrameBytes) {
        void* data = nullptr;
        size_t n = bytes;
        if (pa_stream_begin_write(stream, &data, &n) < 0 || !data)
            return;
        n = std::min(n, bytes) / kFrameBytes * kFrameBytes;
        if (n == 0) {
            pa_stream_cancel_write(stream);
            return;
        }
        out->m_mix(static_cast<float*>(data), uint32_t(n / kFrameBytes));
        if (pa_stream_write(stream, data, n, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        bytes -= n;
    }
}

void PulseOutput::Run()
{
    pthread_setname_np(pthread_self(), "PulseOutput");
    while (!m_quit.load()) {
        if (pa_mainloop_iterate(m_connection.Loop(), 1, nullptr) < 0
            || !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_connection.Context()))
            || !PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream.get()))) {
            MixWithoutServer();
            return;
        }
    }
}

// The server is gone: a period is mixed every period until the output closes.
void PulseOutput::MixWithoutServer()
{
    const auto period = std::chrono::nanoseconds(int64_t(m_periodFrames) * 1000000000 / m_rate);
    auto due = std::chrono::steady_clock::now();
    std::unique_lock lock(m_quitMutex);
    while (!m_quit) {
        lock.unlock();
        m_mix(m_scratch.data(), m_periodFrames);
        lock.lock();
        due += period;
        m_quitWake.wait_until(lock, due, [&] { return m_quit.load(); });
    }
}

} // namespace morvex::bass
