// Deleting the player's temporary files. Links are removed as links: no function here ever
// follows a symbolic link, neither to delete what it points to nor to reach a folder.
#pragma once

#include <QString>

namespace morvex {

// Deletes every regular file and every link lying directly in Folder; sub-folders and their
// contents stay, and so does anything else (a pipe, a socket, a device someone put there).
// Failures are ignored. Nothing happens for an empty Folder or when Folder is itself a link.
void DeleteFolderFiles(const QString& Folder);

// The same for the folder Relative below Base, where no part of Relative may be a link (Base
// itself is the program's own folder and may lie behind one). A link put in place of
// "tempunzipped" therefore cannot lead the exit clean-up into a folder of the user's.
void DeleteFolderFilesBelow(const QString& Base, const QString& Relative);

// True when nothing of that name exists (a dangling link counts as existing); otherwise the
// result of removing it. A folder is not removed.
bool DeleteFileIfExists(const QString& FileName);

} // namespace morvex
