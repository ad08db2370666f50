// A system library loaded by the program when first needed rather than linked to it: large
// libraries with long dependency chains (FFmpeg, libcurl) cost every start their loading and
// relocation and keep their pages while the program never uses them. The library stays mapped
// until the process ends (closing the handle does not unmap it), so code that a thread or an
// exit handler still runs never disappears. Such a library and its table of functions:
// lazy_library.h.
// Also the one opening of a library file that lies beside the program (add-ons, plug-ins),
// which checks the file before the loader sees it.
#pragma once

#include <memory>

namespace morvex {

struct SystemLibraryCloser {
    void operator()(void* handle) const;
};
using SystemLibrary = std::unique_ptr<void, SystemLibraryCloser>;

// Loads the library by its file name (the loader's search path, e.g. "libcurl.so.4"); null when
// it cannot be loaded.
SystemLibrary OpenSystemLibrary(const char* fileName);

// Opens a library file that the program found itself (an add-on or a plug-in, by its path) in
// the loader's `mode`, once IsLoadableSharedObject has passed it, so that a damaged file is
// refused instead of ending the process; null otherwise or when the loader fails. The caller
// owns the handle and closes it with dlclose.
void* OpenLibraryFile(const char* path, int mode);

// Looks a function of a loaded library up (for the tables of lazy_library.h); when it is
// missing, `complete` becomes false.
void* FindSystemLibraryFunction(const SystemLibrary& library, const char* name, bool& complete);

} // namespace morvex
