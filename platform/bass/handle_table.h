// The table of live channels behind the 32-bit handles. Handles are never 0 and are not
// reused while the counter has not wrapped, so a freed handle stays invalid (BASS_ERROR_HANDLE).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace morvex::bass {

class Channel;

namespace handles {

uint32_t Insert(std::shared_ptr<Channel> channel);
std::shared_ptr<Channel> Find(uint32_t handle);
// Takes the handle out of the table and returns what it held (null when not live).
std::shared_ptr<Channel> Remove(uint32_t handle);
// Every live handle, for BASS_Free.
void ForEach(const std::function<void(uint32_t)>& visit);

// A new id for DSP, effect and sync handles: unique across the layer, never 0.
uint32_t NewSubId();

} // namespace handles
} // namespace morvex::bass
