// What the library's sort dialog and column chooser do, apart from their widgets: the sort
// dialog lists every grid column after Index and sorts by the chosen one, sharing the sort
// direction with the header click; the chooser ticks a box per visible column and shows or
// hides the columns from the boxes, keeping each hidden column's last width.
#pragma once

#include "library/library_columns.h"
#include "library/library_model.h"

#include <QStringList>
#include <array>

namespace morvex {

// Sizes of the sort dialog for a grid of ColumnCount columns.
struct SortDialogLayout {
    int dialogHeight;
    int radioGroupHeight;
    int okTop;
};
SortDialogLayout SortDialogLayoutFor(int ColumnCount);
// The header texts of grid columns 1.. in grid order (hidden columns too).
QStringList SortDialogEntries(const StringGridModel& Grid);
// OK on entry: the grid sorted by column entry + 1, the direction reversed.
void SortLibraryByEntry(LibraryModel& Library, int Entry);

// The chooser's check box captions, in column order.
const std::array<QString, kLibraryColumnCount>& LibraryColumnChooserCaptions();
using LibraryColumnChoice = std::array<bool, kLibraryColumnCount>;
// A box per column, ticked when the column is visible; visible widths are remembered.
LibraryColumnChoice FillLibraryColumnChooser(const StringGridModel& Grid);
// Shows or hides each column from its box, then stores all sixteen widths in their settings.
void ReadLibraryColumnChooser(const LibraryColumnChoice& Choice, StringGridModel& Grid);

} // namespace morvex
