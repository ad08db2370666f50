// The fade-in/fade-out ramp of the playing channel. PrepareFade (main thread, on every opening)
// measures the ramp in bytes of the channel; the fade DSP (mixing thread) walks along it, and a
// seek moves the walking position. The ramp is handed over whole; the position is one atomic,
// and a block's advance never overwrites a position that a seek stored meanwhile.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace morvex {

struct FadeRampRecord {
    int32_t FadeMsecs = 0;
    int64_t FadeInStart = 0;
    int64_t FadeInEnd = 0;     // gain rises from 0 to 1 up to this byte
    int64_t FadeOutStart = 0;  // gain falls from 1 to 0 from this byte ...
    int64_t ChannelLength = 0; // ... to this one
};

// The ramp for a fade of FadeBytes (the fade time in the channel's bytes) on a channel of
// ChannelLength bytes (0 or less when the length is unknown: no fade-out).
FadeRampRecord MakeFadeRamp(int32_t FadeMsecs, int64_t FadeBytes, int64_t ChannelLength);

// Main thread: the ramp of the channel being opened; the position restarts at 0.
void SetFadeRamp(const FadeRampRecord& Ramp);
// The ramp as last set (main thread).
FadeRampRecord CurrentFadeRamp();

// Main thread: where the channel plays from now on, in the ramp's bytes (seek, start marks).
void SetFadePosition(int64_t Position);
int64_t FadePosition();

// Gain of the frame at byte position p.
float FadeGainAt(const FadeRampRecord& Ramp, int64_t p);

// Mixing thread: applies the ramp to a block of float samples in place and advances the
// position by the block's whole frames (8 bytes a stereo frame, 4 a mono one).
void FadeProcess(float* Samples, size_t Bytes, int Channels);

} // namespace morvex
