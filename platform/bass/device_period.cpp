// The output device's period; see device_period.h.
#include "platform/bass/device_period.h"

namespace morvex::bass {

uint32_t DeviceFramesForBuffer(uint32_t bufferMs, uint32_t rate)
{
    const uint64_t quarter = uint64_t(bufferMs) * rate / 4000;
    uint32_t frames = kMinDeviceFrames;
    while (frames < kMaxDeviceFrames && uint64_t(frames) * 2 <= quarter)
        frames *= 2;
    return frames;
}

} // namespace morvex::bass
