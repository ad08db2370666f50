// The library's file and life; see library_store.h.
#include "library/library_store.h"

#include "core/atomic_file.h"
#include "core/damaged_file.h"
#include "core/regular_file_reading.h"
#include "core/ui_service.h"
#include "library/library_file.h"

namespace morvex {

namespace {

bool g_libraryOpen = false;

} // namespace

bool LoadLibraryFile(LibraryModel& Library, const QString& FileName)
{
    Library.Clear();
    QByteArray bytes;
    std::vector<TLibraryForSongsItem> items;
    const QString failure = QStringLiteral("Loading CDDatabase Failed...");
    if (!ReadWholeFile(FileName, bytes)) {
        ShowMessage(failure);
        return false;
    }
    const bool whole =
        ReadLibraryRecords(bytes, [&](TLibraryForSongsItem&& item) { items.push_back(std::move(item)); });
    Library.AddAll(std::move(items));
    // What was read is written back over the file later: a damaged file is kept first.
    if (!whole)
        ReportDamagedFile(failure, FileName);
    return whole;
}

bool SaveLibraryFile(const LibraryModel& Library, const QString& FileName)
{
    if (WriteFileAtomically(FileName, WriteLibraryRecords(Library.Items())))
        return true;
    ShowMessage(QStringLiteral("Saving CDDatabase Failed..."));
    return false;
}

LibraryModel& TheLibrary()
{
    static LibraryModel library;
    return library;
}

bool LibraryIsOpen()
{
    return g_libraryOpen;
}

void OpenLibrary()
{
    if (g_libraryOpen)
        return;
    g_libraryOpen = true;
    // The titles are set once, at the first opening when the program start has not done it.
    if (LibraryColumns[idLib_Index].ColumnTitle.isEmpty())
        SetLibraryColumnTitles();
    LibraryModel& library = TheLibrary();
    library.SetupColumns();
    library.ResetSort();
    LoadLibraryFile(library, LibraryFileName());
}

void CloseLibrary()
{
    if (!g_libraryOpen)
        return;
    SaveLibraryFile(TheLibrary(), LibraryFileName());
    TheLibrary().Clear();
    g_libraryOpen = false;
}

void SaveLibraryAtExit()
{
    if (g_libraryOpen)
        SaveLibraryFile(TheLibrary(), LibraryFileName());
}

LibraryModel& LibraryForAdding()
{
    OpenLibrary();
    return TheLibrary();
}

} // namespace morvex
