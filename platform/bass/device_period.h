// How many frames SDL's output device takes per callback. Every callback wakes the mixing
// thread and, through a sound server, the server too (its buffer is about one period long), so a
// short period costs CPU on both sides all the time a stream plays; a long one delays pause and
// stop. The period follows the playback buffer length (BASS_CONFIG_BUFFER): a quarter of it,
// as a power of two within bounds, so the default 500 ms gives about 93 ms at 44.1 kHz.
#pragma once

#include <cstdint>

namespace morvex::bass {

constexpr uint32_t kMinDeviceFrames = 1024;
constexpr uint32_t kMaxDeviceFrames = 4096;

uint32_t DeviceFramesForBuffer(uint32_t bufferMs, uint32_t rate);

} // namespace morvex::bass
