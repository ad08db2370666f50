// The files of a command line as the player takes them, in the bytes the system gave: this
// start's own, and those a second start hands to the running player. Plain C++ and POSIX
// without the toolkit: the small front program builds this file too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvex {

// The folder this process runs in, as bytes; "" when it cannot be told (it was removed).
std::string CurrentWorkingFolder();

// Each file argument (ReadCommandLine's files): an internet address (HoldsInternetAddressMarker)
// or an absolute path as it is, any other name relative to WorkingFolder (the folder of the start
// that was given it) made absolute; an empty argument is left out. Bytes are kept as they are,
// whatever their encoding.
std::vector<std::string> CommandLinePaths(const std::vector<std::string>& Arguments, std::string_view WorkingFolder);

} // namespace morvex
