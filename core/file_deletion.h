// Deleting the player's temporary files. Links are removed as links: neither function ever
// follows a symbolic link to delete what it points to.
#pragma once

#include <QString>

namespace morvex {

// Deletes every entry lying directly in Folder as a file; sub-folders and their contents stay,
// and failures are ignored. Nothing happens for an empty Folder or when Folder is itself a link.
void DeleteFolderFiles(const QString& Folder);

// True when nothing of that name exists (a dangling link counts as existing); otherwise the
// result of removing it. A folder is not removed.
bool DeleteFileIfExists(const QString& FileName);

} // namespace morvex
