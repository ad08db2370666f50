// Layer-wide settings (BASS_SetConfig). Read by the mixer and streams on any thread.
#pragma once

#include <atomic>
#include <cstdint>

namespace morvex::bass::config {

// Decode-ahead buffer of played streams, ms (10..5000).
uint32_t BufferMs();
// DSP callbacks get float samples whatever the channel format.
bool FloatDsp();
// Network time-out in ms, for internet streams.
uint32_t NetTimeoutMs();

} // namespace morvex::bass::config
