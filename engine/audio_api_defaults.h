// The audio engine interface back at its start: its variables and slots, and beside them the
// engine registry and the file-type table, which build on the interface.
#pragma once

namespace morvex {

// The interface's initial values: every variable of the interface's table
// (audio_engine_interface.h) back to its initial value (the analysis data of the calling
// thread), no engine registered or selected, an empty file-type table and every slot at its
// default. Runs first at program start.
void SetAudioAPIDefaults();

} // namespace morvex
