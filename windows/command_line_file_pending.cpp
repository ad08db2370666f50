// Stand-in for handing a command-line file to the playlist until the playlist editor arrives.
#include "windows/command_line_file.h"

namespace morvex {

void OpenCommandLineFile(const QString&) {}

} // namespace morvex
