// Listing and scanning folders for files, rebuilding a path from the parts of it that exist,
// and reading a file's time stamp. Paths are "/"-delimited; entries come in the order a file
// manager shows them (names compared naturally, "Track2" before "Track10"), which is the order
// users then see in their playlists.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace morvex {

// Appends dir + name for every entry of Folder (files and folders alike) that matches Mask
// (a shell pattern, case-sensitive) and whose extension equals Mask's, ignoring case.
// Inside a folder named VIDEO_TS that holds VIDEO_TS.IFO only that file is listed.
// A folder that cannot be read adds nothing.
void ListFilesInFolder(const QString& Folder, const QString& Mask, QStringList& List);

// The same for Folder and every folder under it, depth first: a folder's own files, then its
// sub-folders one after another. A folder reached again through a link is not walked twice.
void ScanFolderRecursive(const QString& Folder, const QString& Mask, QStringList& List);

// The longest leading part of Path that exists, rebuilt from directory entries, without a
// trailing "/" (unless it is "/" alone). Once a component is missing, nothing after it counts.
void ResolvePathCase(const QString& Path, QString& Result);

// The file's modification time in seconds since 1970 (the form the player stores and shows
// as a date), -1 when the file is not found.
int32_t GetFileDate(const QString& FileName);

} // namespace morvex
