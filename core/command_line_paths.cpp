// Command-line files as bytes; see command_line_paths.h.
#include "core/command_line_paths.h"

#include "core/internet_address_markers.h"

#include <climits>
#include <unistd.h>

namespace morvex {

std::string CurrentWorkingFolder()
{
    char folder[PATH_MAX];
    // When getcwd fails, the empty result makes CommandLinePaths leave relative names as they were
    // given.
    return ::getcwd(folder, sizeof folder) ? std::string(folder) : std::string();
}

std::vector<std::string> CommandLinePaths(const std::vector<std::string>& Arguments, std::string_view WorkingFolder)
{
    std::vector<std::string> paths;
    paths.reserve(Arguments.size());
    for (const std::string& argument : Arguments) {
        if (argument.empty())
            continue;
        // Absolute paths and internet addresses are taken byte for byte.
        if (argument.front() == '/' || HoldsInternetAddressMarker(argument))
            paths.push_back(argument);
        else if (WorkingFolder.empty() || WorkingFolder.back() == '/')
            paths.push_back(std::string(WorkingFolder).append(argument));
        else
            paths.push_back(std::string(WorkingFolder).append(1, '/').append(argument));
    }
    return paths;
}

} // namespace morvex
