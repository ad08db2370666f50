// The program's own modules, found beside the file that holds this code; see program_module.h.
#include "platform/program_module.h"

#include <dlfcn.h>
#include <string>
#include <sys/auxv.h>

namespace morvex {

namespace {

// The folder (with a trailing separator) that the module is looked for in.
std::string ModuleFolder()
{
    Dl_info holder{};
    if (!dladdr(reinterpret_cast<void*>(&ModuleFolder), &holder) || !holder.dli_fname)
        return {};
    // The program's own header table lies in the program's first segment: the same file base
    // means that this code was linked into the program itself rather than into a library.
    Dl_info program{};
    if (dladdr(reinterpret_cast<void*>(getauxval(AT_PHDR)), &program) && program.dli_fbase == holder.dli_fbase)
        return MORVEX_BUILT_PROGRAM_DIR "/";
    const std::string path = holder.dli_fname;
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

} // namespace

SystemLibrary OpenProgramModule(const char* fileName)
{
    const std::string folder = ModuleFolder();
    if (folder.empty())
        return nullptr;
    return SystemLibrary(OpenLibraryFile((folder + fileName).c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE));
}

} // namespace morvex
