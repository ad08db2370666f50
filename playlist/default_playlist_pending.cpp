// Stand-in for loading the default playlist at start until the playlist file arrives.
#include "core/program_startup_calls.h"

namespace morvex {

void LoadDefaultPlaylistAtStart() {}

} // namespace morvex
