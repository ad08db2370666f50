// Where the external-control socket lives; see control_socket_place.h.
#include "plugins/control_socket_place.h"

#include <climits>
#include <cstdlib>
#include <vector>

namespace morvex {

namespace {

// The folder's name with "//", "." and ".." taken out and no trailing '/'.
std::string CleanFolderName(const std::string& folder)
{
    std::vector<std::string> parts;
    size_t at = 0;
    while (at <= folder.size()) {
        size_t end = folder.find('/', at);
        if (end == std::string::npos)
            end = folder.size();
        const std::string part = folder.substr(at, end - at);
        if (part == "..") {
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (folder[0] != '/')
                parts.push_back(part);
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = end + 1;
    }
    std::string clean = folder[0] == '/' ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i)
        clean += (i ? "/" : "") + parts[i];
    return clean.empty() ? "." : clean;
}

} // namespace

std::string ControlSocketPathFor(const char* RuntimeFolder, const std::string& ProgramFolder)
{
    if (RuntimeFolder && *RuntimeFolder) {
        std::string folder = CleanFolderName(RuntimeFolder);
        if (folder != "/")
            folder += '/';
        return folder + "morvex4/control";
    }
    return ProgramFolder + "runtime/control";
}

std::string ExecutableFolder()
{
    char resolved[PATH_MAX];
    if (!::realpath("/proc/self/exe", resolved))
        return {};
    std::string path = resolved;
    return path.substr(0, path.rfind('/') + 1);
}

} // namespace morvex
