// A library of the program's own that the build puts beside the player's library (a module that
// links a C++ library and offers it through a few C functions, platform/bass/modules/), loaded
// on first use like the system libraries of system_library.h.
#pragma once

#include "platform/system_library.h"

namespace morvex {

// Opens the module `fileName` from the folder of the file that holds this code: the player's
// library, beside which it is installed. When this code is linked into a program of its own (a
// test, a fuzz target, a benchmark), from the folder where the build put the modules. Null when
// the module is missing there or cannot be loaded; the file is checked before the loader sees it
// (OpenLibraryFile).
SystemLibrary OpenProgramModule(const char* fileName);

} // namespace morvex
