// Capture devices for recording: the system's capture devices through SDL2, and the layer's
// null capture device, which produces a known tone (a 1 kHz sine at half scale on every
// channel) for tests. The null device runs in real time on a thread of its own, or on a manual
// clock that a test advances, delivering exactly the frames asked for on the calling thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace morvex::bass {

// Receives interleaved float frames on the capture thread.
using CaptureSink = std::function<void(const float* frames, size_t count)>;

class CaptureDevice {
public:
    virtual ~CaptureDevice() = default;
    // Starts or pauses delivering frames.
    virtual void setRunning(bool running) = 0;
};

namespace capture {

// The names of the inputs: the system's capture devices, or the null device's one input.
std::vector<std::string> InputNames();
// Opens input `input` (-1 the default) at the given format; null when it cannot be opened.
std::unique_ptr<CaptureDevice> Open(int input, uint32_t rate, uint32_t channels, CaptureSink sink);

// Chooses the null capture device instead of the system's for the inputs and recordings made
// from now on; `manual` puts it on the manual clock.
void UseNullDevice(bool use, bool manual);
// Manual clock: every running null recording delivers `frames` frames now, on this thread.
void AdvanceNullClock(size_t frames);
// The tone of the null device: sample `frame` (counted from the start of the recording).
float NullToneSample(uint64_t frame, uint32_t rate);

} // namespace capture
} // namespace morvex::bass
