// The working folders beside the program.
#pragma once

#include <QStringList>

namespace morvex {

// The folders, relative to the program's folder, in the order they are created.
QStringList ProgramFolderNames();
// Creates each working folder that does not exist yet. A folder that cannot be created is not
// reported: whoever uses it later reports its own failure.
void CreateProgramFolders();

} // namespace morvex
