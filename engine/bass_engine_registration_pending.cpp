// Stand-in for the BASS engine's registration until the engine arrives: no engine is
// registered, so the main window reports that no audio engine could be loaded.
#include "core/program_startup_calls.h"

namespace morvex {

void RegisterBassEngine() {}

} // namespace morvex
