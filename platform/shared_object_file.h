// Checks a library file before the dynamic loader maps it. The loader maps each loadable
// segment straight from the file and reads it as memory: a segment that a damaged or cut-off
// file no longer holds ends the process with SIGBUS inside dlopen, where nothing can catch it.
#pragma once

namespace morvex {

// True when the file at `path` is a shared object (ELF, ET_DYN) of this machine's class, byte
// order and architecture whose program headers and every segment's bytes lie inside the file.
// Reads only the ELF header and the program headers, never the whole file.
bool IsLoadableSharedObject(const char* path);

} // namespace morvex
