// Where the external-control socket lives; see control_socket_place.h.
#include "plugins/control_socket_place.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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

// Makes each missing folder on the way to Folder: those above it as the user's mask has them, the
// last one private from the start.
bool MakeFolders(const std::string& folder)
{
    for (size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const bool last = end == std::string::npos;
        const std::string part = last ? folder : folder.substr(0, end);
        if (!part.empty() && ::mkdir(part.c_str(), last ? 0700 : 0777) != 0 && errno != EEXIST)
            return false;
        if (last)
            return true;
    }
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

UniqueFd OpenPrivateFolder(const std::string& Folder)
{
    if (Folder.empty() || !MakeFolders(Folder))
        return {};
    // Opened without following a link (a link in its place could point anywhere) and checked
    // and changed through that one handle, so nothing can swap the folder in between.
    UniqueFd fd(::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (!fd.IsValid() || ::fstat(fd.Get(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return {};
    if ((info.st_mode & 07777) != 0700 && ::fchmod(fd.Get(), 0700) != 0)
        return {};
    return fd;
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
