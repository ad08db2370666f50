// The output: one device (the default output, on the sound server or through SDL2, or the
// null device) with one mixer. Played streams join the mixer; whenever the device asks for
// data the mixing thread asks each of them to add its processed samples to the stereo float
// mix.
#pragma once

#include "platform/bass/bass.h"

#include <cstdint>

namespace morvex::bass {

// What the mixer needs of a played channel. MixInto runs on the mixing thread: it must not
// allocate, do I/O or wait on a lock another thread can hold.
class MixSource {
public:
    virtual ~MixSource() = default;
    // Adds `frames` stereo frames at `rate` to `out`.
    virtual void MixInto(float* out, uint32_t frames, uint32_t rate) = 0;
    // Manual clock only, before MixInto on the same thread: decode what MixInto will need.
    virtual void Prepare(uint32_t frames, uint32_t rate) = 0;
    // Whether the source plays now; any thread may ask.
    virtual bool IsPlaying() const = 0;
};

namespace output {

bool IsInitialised();
bool ManualClock();
uint32_t Rate();
bool Paused();
// How far, in output frames, what is being heard lies behind the last frame mixed, at the time
// of the mix: one period on the sound server's stream (its overall latency), two through SDL
// (its device holds the period just mixed and the sound server or card about one more). 0 for
// the null device, which plays what it mixes at once.
uint32_t HeardLagFrames();

// A channel has just started playing. When the device rests (nothing played for a while) it is
// opened again before this returns, so the channel's first samples are the device's first.
// False when the device cannot be opened again.
bool Wake();
// The device rests: closed (default output) or its thread asleep (null device) because no
// channel played.
bool Resting();

// Joins the mix; false (BASS_ERROR_NOCHAN) when every slot is taken.
bool Attach(MixSource* source);
// Leaves the mix; when it returns the mixing thread no longer uses `source`.
void Detach(MixSource* source);

// CPU time spent by the layer's threads, for BASS_GetCPU.
void AddWorkTime(int64_t nanoseconds);
int64_t ThreadCpuNow();

} // namespace output
} // namespace morvex::bass
