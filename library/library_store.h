// The library's life: the one library of the program, loaded from its file the first time it
// is needed (the window is shown, or items are added while it is hidden), written back when
// the window is hidden and when the program closes with the library loaded.
#pragma once

#include "library/library_model.h"

#include <QString>

namespace morvex {

// Replaces the library's items with the file's whole records; any failure (a missing file
// too) shows "Loading CDDatabase Failed..." and keeps the items read before it. A damaged
// file is kept beside it first, and the message names the copy.
bool LoadLibraryFile(LibraryModel& Library, const QString& FileName);
// Writes the items in list order through a temporary file; on failure "Saving CDDatabase
// Failed..." and the old file stays.
bool SaveLibraryFile(const LibraryModel& Library, const QString& FileName);

// The program's library (columns built or not, items loaded or not).
LibraryModel& TheLibrary();
bool LibraryIsOpen();
// Builds the columns from the settings and loads the library file, unless already done.
void OpenLibrary();
// Writes the library file and empties the library.
void CloseLibrary();
// The program is closing: writes the library file when the library is loaded.
void SaveLibraryAtExit();
// The library ready for adding items: opened when it is not.
LibraryModel& LibraryForAdding();

} // namespace morvex
