// The rule for where the external-control socket lives, without the toolkit, so that the small
// client program and the player find the same place: <runtime folder>/morvex4/control, or
// <program folder>runtime/control when the session has no runtime folder.
#pragma once

#include <string>

namespace morvex {

// RuntimeFolder is $XDG_RUNTIME_DIR (null or empty when unset); ProgramFolder ends in '/'.
std::string ControlSocketPathFor(const char* RuntimeFolder, const std::string& ProgramFolder);

// The folder of the running executable (from /proc/self/exe, links resolved) with a trailing
// '/'; empty when it cannot be read.
std::string ExecutableFolder();

} // namespace morvex
