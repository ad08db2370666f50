// The rule for where the external-control socket lives, without the toolkit, so that the small
// client program and the player find the same place: <runtime folder>/morvex4/control, or
// <program folder>runtime/control when the session has no runtime folder. Its folder is private
// to the user, and the player's lock (player_lock.h) lives there too.
#pragma once

#include "core/unique_fd.h"

#include <string>

namespace morvex {

// RuntimeFolder is $XDG_RUNTIME_DIR (null or empty when unset); ProgramFolder ends in '/'.
std::string ControlSocketPathFor(const char* RuntimeFolder, const std::string& ProgramFolder);

// Makes the folder (and the folders above it) when missing and leaves it owned by the current
// user with mode 0700; a handle to it, or none when it cannot: the path is not a real folder (a
// link, a file), belongs to someone else, or cannot be made.
UniqueFd OpenPrivateFolder(const std::string& Folder);

// The folder of the running executable (from /proc/self/exe, links resolved) with a trailing
// '/'; empty when it cannot be read.
std::string ExecutableFolder();

} // namespace morvex
