// Handing the files named on the program's command line to the playlist, one at a time.
#pragma once

#include <QString>

namespace morvex {

// Adds one file named on the command line to the playlist: an absolute name or an internet
// address, as CommandLineFileNames gives them.
void OpenCommandLineFile(const QString& FileName);

} // namespace morvex
