// The null device's clock, for tests. Normally the null device (BASS_Init device 0) plays in
// real time on its own thread. With the manual clock nothing plays until a test advances the
// clock: AdvanceNullDeviceClock then decodes, processes and mixes exactly that many output
// frames on the calling thread, so positions, song ends, DSP calls, FFT and levels can be
// checked sample by sample without waiting and without depending on the machine's speed.
#pragma once

#include <cstdint>

namespace morvex::bass {

// Chooses the clock of the null device for the next BASS_Init(0, ...). The choice stays until
// it is changed again.
void SetNullDeviceManualClock(bool manual);

// Plays `frames` output frames now (manual clock only). When `out` is not null it receives
// the mixed output: `frames` stereo frames of interleaved floats. While the output is paused
// the clock still advances but nothing plays (silence). False when the null device is not
// initialised with the manual clock.
bool AdvanceNullDeviceClock(uint32_t frames, float* out = nullptr);

// Output frames played since BASS_Init.
uint64_t NullDevicePlayedFrames();

// How long the output mixes without a playing channel before its device rests (output.h);
// 0 puts back the default of one second. Tests shorten it.
void SetOutputRestDelay(uint32_t milliseconds);

} // namespace morvex::bass
