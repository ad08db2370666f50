// Puts recording and its lists behind the main window's seams at program start: the encoder and
// freedb server list files (first show, close query), the recording input chosen at first show,
// and the engine's slot that shows the recording settings window.
#pragma once

namespace morvex {

void InstallRecordingSeams();

} // namespace morvex
