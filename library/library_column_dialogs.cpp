// The logic of the library's sort dialog and column chooser; see library_column_dialogs.h.
#include "library/library_column_dialogs.h"

namespace morvex {

SortDialogLayout SortDialogLayoutFor(int ColumnCount)
{
    // Each column takes 20 pixels plus a 70-pixel margin; for 16 columns the dialog is 390 high,
    // the radio group 320, and OK sits at 335.
    const int height = ColumnCount * 20 + 70;
    return {height, ColumnCount * 20, height - 55};
}

QStringList SortDialogEntries(const StringGridModel& Grid)
{
    QStringList entries;
    // The loop starts at column 1, so Index at column 0 is never offered, and entry n stands for
    // grid column n + 1.
    for (int c = 1; c < Grid.Cols(); ++c)
        entries << Grid.Cell(c, 0);
    return entries;
}

void SortLibraryByEntry(LibraryModel& Library, int Entry)
{
    // An entry below 0 or past the last grid column is ignored, so a stale choice after the grid
    // shrank sorts nothing.
    if (Entry >= 0 && Entry + 1 < Library.Grid().Cols())
        Library.SortByColumn(Entry + 1);
}

const std::array<QString, kLibraryColumnCount>& LibraryColumnChooserCaptions()
{
    // These captions follow the order of LibraryColumns, the same order the check boxes and
    // LibraryColumnChoice use.
    static const std::array<QString, kLibraryColumnCount> captions = {
        QStringLiteral("Index"),           QStringLiteral("Artist"),
        QStringLiteral("Album"),           QStringLiteral("Song Title"),
        QStringLiteral("Album Genre"),     QStringLiteral("Album Year"),
        QStringLiteral("Track Number"),    QStringLiteral("Filename"),
        QStringLiteral("File Extension"),  QStringLiteral("File Playback Length"),
        QStringLiteral("File Size"),       QStringLiteral("File Date"),
        QStringLiteral("Title Rating"),    QStringLiteral("CDDB ID"),
        QStringLiteral("Display ArtWork"), QStringLiteral("Full Filename")};
    return captions;
}

LibraryColumnChoice FillLibraryColumnChooser(const StringGridModel& Grid)
{
    LibraryColumnChoice choice{};
    // Reading visibility also copies each visible column's width into LibraryColumns, so a column
    // hidden later can get that width back.
    for (int i = 0; i < kLibraryColumnCount; ++i)
        choice[size_t(i)] = IsLibraryColumnVisible(LibraryColumns[size_t(i)], Grid);
    return choice;
}

void ReadLibraryColumnChooser(const LibraryColumnChoice& Choice, StringGridModel& Grid)
{
    for (int i = 0; i < kLibraryColumnCount; ++i)
        SetLibraryColumnVisible(LibraryColumns[size_t(i)], Choice[size_t(i)], Grid);
    // The widths are stored after every column is set, so hidden columns are saved as 0 and shown
    // ones at their restored width.
    StoreLibraryColumnWidths(Grid);
}

} // namespace morvex
