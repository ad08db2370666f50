// The one way into SDL's audio subsystem for output and recording. SDL is told not to install
// its own SIGINT/SIGTERM handlers: it would turn them into quit events nobody reads, and the
// player would no longer end on Ctrl+C, kill or a log-out. The program handles those itself.
#pragma once

namespace morvex::bass {

// Loads SDL when needed and starts its audio subsystem (one more reference when already
// started); false on failure.
bool InitSdlAudio();
// Whether SDL's audio subsystem runs (false while SDL is not even loaded).
bool SdlAudioRuns();
// Drops one reference to the audio subsystem (nothing when SDL was never loaded).
void QuitSdlAudio();

} // namespace morvex::bass
