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
    virtual void SetRunning(bool running) = 0;
    // Delivers frames at the rate of the wall clock (not the null device's manual clock).
    virtual bool RealTime() const { return true; }
};

namespace capture {

// The names of the inputs: the system's capture devices, or the null device's one input.
std::vector<std::string> InputNames();
// Opens input `input` (-1 the default) at the given format; null when it cannot be opened.
// The prepared input of the same format is taken when there is one.
std::unique_ptr<CaptureDevice> Open(int input, uint32_t rate, uint32_t channels, CaptureSink sink);

// Opens an input ahead of a recording and keeps it open, delivering to nobody: a sound server
// may take up to a second or two to deliver a new stream's first samples, which a recording
// opened at its start would lose. Replaces an input prepared before.
void PrepareInput(int input, uint32_t rate, uint32_t channels);
// Closes the prepared input, if a recording has not taken it.
void ReleasePreparedInput();

// Chooses the null capture device instead of the system's for the inputs and recordings made
// from now on; `manual` puts it on the manual clock.
void UseNullDevice(bool use, bool manual);
// Manual clock: every running null recording delivers `frames` frames now, on this thread.
void AdvanceNullClock(size_t frames);
// The tone of the null device: sample `frame` (counted from the start of the recording).
float NullToneSample(uint64_t frame, uint32_t rate);

} // namespace capture

// The input the next BASS_RecordStart records from, opened ahead at that format (freq and chans
// as BASS_RecordStart takes them); nothing when the recording device is not initialised.
void PrepareRecordInput(uint32_t freq, uint32_t chans);

} // namespace morvex::bass
