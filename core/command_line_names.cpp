// Command-line files as names; see command_line_names.h.
#include "core/command_line_names.h"

#include "core/byte_strings.h"

namespace morvex {

QStringList CommandLineFileNames(const std::vector<std::string>& Paths)
{
    QStringList names;
    names.reserve(qsizetype(Paths.size()));
    for (const std::string& path : Paths)
        names.append(FileNameFromLocal(path));
    return names;
}

} // namespace morvex
