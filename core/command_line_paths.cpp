// Command-line files as bytes; see command_line_paths.h.
#include "core/command_line_paths.h"

#include "core/internet_address_markers.h"

#include <climits>
#include <unistd.h>

namespace morvex {

std::string CurrentWorkingFolder()
{
    char folder[PATH_MAX];
    return ::getcwd(folder, sizeof folder) ? std::string(folder) : std::string();
}

std::vector<std::string> CommandLinePaths(int argc, char** argv, std::string_view WorkingFolder)
{
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.empty())
            continue;
        if (argument.front() == '/' || HoldsInternetAddressMarker(argument))
            paths.emplace_back(argument);
        else if (WorkingFolder.empty() || WorkingFolder.back() == '/')
            paths.push_back(std::string(WorkingFolder).append(argument));
        else
            paths.push_back(std::string(WorkingFolder).append(1, '/').append(argument));
    }
    return paths;
}

} // namespace morvex
