// BASS_SetConfig: the three options the player uses.
#include "platform/bass/config.h"

#include "platform/bass/bass.h"
#include "platform/bass/errors.h"

#include <algorithm>

namespace morvex::bass::config {

namespace {
std::atomic<uint32_t> g_bufferMs{500};
std::atomic<bool> g_floatDsp{false};
std::atomic<uint32_t> g_netTimeoutMs{5000};
} // namespace

uint32_t BufferMs()
{
    return g_bufferMs.load(std::memory_order_relaxed);
}

bool FloatDsp()
{
    return g_floatDsp.load(std::memory_order_relaxed);
}

uint32_t NetTimeoutMs()
{
    return g_netTimeoutMs.load(std::memory_order_relaxed);
}

} // namespace morvex::bass::config

using namespace morvex::bass;

bool BASS_SetConfig(uint32_t option, uint32_t value)
{
    switch (option) {
    case BASS_CONFIG_BUFFER:
        // A buffer shorter than a few update periods would underrun, a longer one only wastes
        // memory; out-of-range values are brought into range as a sound card would.
        config::g_bufferMs.store(std::clamp<uint32_t>(value, 10, 5000));
        return Succeed();
    case BASS_CONFIG_FLOATDSP: config::g_floatDsp.store(value != 0); return Succeed();
    case BASS_CONFIG_NET_TIMEOUT: config::g_netTimeoutMs.store(value); return Succeed();
    default: return Fail(BASS_ERROR_ILLTYPE);
    }
}
