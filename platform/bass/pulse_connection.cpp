// The sound server connection; see pulse_connection.h.
#include "platform/bass/pulse_connection.h"

#include <cerrno> // program_invocation_short_name
#include <cstdlib>
#include <strings.h>

namespace morvex::bass {

bool SoundServerFirst()
{
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // An unset or empty SDL_AUDIODRIVER counts as no choice, so the server is tried first; the
    // driver's name is compared without regard to case.
    return !driver || !*driver || strcasecmp(driver, "pulseaudio") == 0;
}

void PulseConnection::ContextFree::operator()(pa_context* context) const
{
    pa_context_disconnect(context);
    pa_context_unref(context);
}

bool PulseConnection::Connect()
{
    m_loop.reset(pa_mainloop_new());
    if (!m_loop)
        return false;
    // The server is given the program's short name (a glibc global) as the client's name.
    m_context.reset(pa_context_new(pa_mainloop_get_api(m_loop.get()), program_invocation_short_name));
    // On failure, m_loop and m_context stay set and are freed with the connection.
    if (!m_context || pa_context_connect(m_context.get(), nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
        return false;
    return IterateUntil([&] {
        const pa_context_state_t state = pa_context_get_state(m_context.get());
        return Reached(state, PA_CONTEXT_READY, PA_CONTEXT_IS_GOOD(state));
    });
}

} // namespace morvex::bass
