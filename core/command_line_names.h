// The names the playlist's rows get for the files of a command line: one rule for this start's
// own arguments and for the files a second start hands over, so a name comes to the same row
// either way.
#pragma once

#include <QStringList>

#include <string>
#include <vector>

namespace morvex {

// Paths as CommandLinePaths gives them, each keeping its bytes as a file name's text
// (FileNameFromLocal), so that a name that is no UTF-8 still opens its file.
QStringList CommandLineFileNames(const std::vector<std::string>& Paths);

} // namespace morvex
