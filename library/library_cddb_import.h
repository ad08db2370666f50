// The import of the local CD database into the library: every track of every disc file in the
// category folders (each category in lower and in upper case) becomes a library item named
// "TrackNN.cda" with the disc's id. The import collects its items on its own list and hands
// them to the library only at the end, so hiding the library window or closing the program
// meanwhile cannot pull the list from under it.
#pragma once

#include "library/library_item.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace morvex {

// The tracks of every disc file in one category folder. Only entries named by a disc id (eight
// hex digits) that are files an entry can be are read (as the local CD database reads them:
// UTF-8, or ISO-8859-1 when not valid UTF-8); others are passed over.
std::vector<TLibraryForSongsItem> ImportLocalCDDBFolder(const QString& Folder);

// After each category: its index 0..10 and the text to show; false stops the import.
using LocalCDDBImportProgress = std::function<bool(int Position, const QString& Text)>;
// Every category folder of the database folder in the categories' order, lower case first.
// A stop keeps the tracks read before it.
std::vector<TLibraryForSongsItem> ImportLocalCDDBEntries(const QString& DatabaseFolder,
                                                         const LocalCDDBImportProgress& Progress);

// The program's command: the database beside the program, the plain progress window over Owner
// (its Cancel stops the import after the category under way), and the tracks added to the
// library (loaded first when it is not), duplicates skipped.
void ImportLocalCDDBIntoLibrary(QWidget* Owner);

} // namespace morvex
