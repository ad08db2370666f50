// Stand-in for handing a command-line file to the playlist until the playlist editor arrives.
#include "core/program_startup_calls.h"

namespace morvex {

void OpenCommandLineFile(const QString&) {}

} // namespace morvex
