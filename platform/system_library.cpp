// System libraries loaded on first use; see system_library.h.
#include "platform/system_library.h"

#include <dlfcn.h>

namespace morvex {

void SystemLibraryCloser::operator()(void* handle) const
{
    dlclose(handle);
}

SystemLibrary OpenSystemLibrary(const char* fileName)
{
    return SystemLibrary(dlopen(fileName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE));
}

void* FindSystemLibraryFunction(const SystemLibrary& library, const char* name, bool& complete)
{
    void* symbol = library ? dlsym(library.get(), name) : nullptr;
    complete = complete && symbol;
    return symbol;
}

} // namespace morvex
