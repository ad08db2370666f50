// A connection to the sound server through its client library (libpulse): a main loop of our
// own, iterated by whoever holds the connection, and a context connected to the default
// server. Used by the output stream (pulse_output.h) and for listing the server's sources
// (pulse_sources.h).
#pragma once

#include <pulse/context.h>
#include <pulse/mainloop.h>

#include <memory>
#include <optional>

namespace morvex::bass {

// Whether the output and the recording inputs go to the sound server directly, before SDL is
// asked: unless SDL_AUDIODRIVER names another of SDL's drivers. SDL's own choice would be the
// server too wherever one runs (directly or through PipeWire's server), and starting SDL's
// audio part costs more than the whole connection.
bool SoundServerFirst();

class PulseConnection {
public:
    PulseConnection() = default;
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    // Connects to the default server, blocking until the context is ready (true) or has failed.
    bool Connect();

    // Iterates the loop until `ready` says yes (true) or no (false); blocks meanwhile.
    template <typename Ready>
    bool IterateUntil(Ready ready)
    {
        for (;;) {
            if (std::optional<bool> answer = ready())
                return *answer;
            if (pa_mainloop_iterate(Loop(), 1, nullptr) < 0)
                return false;
        }
    }

    pa_mainloop* Loop() const { return m_loop.get(); }
    pa_context* Context() const { return m_context.get(); }

private:
    struct LoopFree {
        void operator()(pa_mainloop* loop) const { pa_mainloop_free(loop); }
    };
    struct ContextFree {
        void operator()(pa_context* context) const;
    };

    // Declared in the order of creation: freed in the reverse one.
    std::unique_ptr<pa_mainloop, LoopFree> m_loop;
    std::unique_ptr<pa_context, ContextFree> m_context;
};

// Whether a context or stream in `state` has become ready: yes, never (failed or ended), or
// not yet.
template <typename State>
std::optional<bool> Reached(State state, State ready, bool good)
{
    if (state == ready)
        return true;
    if (!good)
        return false;
    return std::nullopt;
}

} // namespace morvex::bass
