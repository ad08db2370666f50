// System libraries loaded on first use; see system_library.h.
#include "platform/system_library.h"

#include "platform/shared_object_file.h"

#include <dlfcn.h>

namespace morvex {

void SystemLibraryCloser::operator()(void* handle) const
{
    // Both openers here pass RTLD_NODELETE, so this dlclose drops the reference without unmapping
    // the library.
    dlclose(handle);
}

SystemLibrary OpenSystemLibrary(const char* fileName)
{
    return SystemLibrary(dlopen(fileName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE));
}

void* OpenLibraryFile(const char* path, int mode)
{
    // The check reads the file first; dlopen runs only when it passes.
    return path && IsLoadableSharedObject(path) ? dlopen(path, mode) : nullptr;
}

void* FindSystemLibraryFunction(const SystemLibrary& library, const char* name, bool& complete)
{
    void* symbol = library ? dlsym(library.get(), name) : nullptr;
    // Once false, complete stays false, so a run of lookups reports whether every one was found.
    complete = complete && symbol;
    return symbol;
}

} // namespace morvex
