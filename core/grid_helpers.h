// Helpers for the player's lists and string grids: the first selected item, a bounded integer
// prompt, deleting a numbered row, sizing columns to their text, cell hit tests and sorting a
// grid by a column. Grid coordinates are those of the grid widget (header row included).
#pragma once

#include "core/string_grid.h"

#include <QPoint>
#include <QString>
#include <cstdint>

class QAbstractItemView;

namespace morvex {

// The row of the first selected item, -1 when nothing is selected.
int32_t FirstSelectedIndex(const QAbstractItemView& ListBox);

// Asks for a whole number from Min to Max (prompt "Valid values are between <Min>......<Max>",
// Value as the default text); only such an answer replaces Value.
void AskIntegerInRange(const QString& Caption, int32_t& Value, int32_t Min, int32_t Max);

// Deletes a data row whose column-0 cell holds a record index n >= 0: later rows move up,
// every index between n and the last one drops by one, and the grid loses its last row
// (a grid with a single data row keeps it, emptied).
void DeleteGridRow(StringGridModel& Grid, int32_t Row);

// Sizes a column to its widest text (header included) + 5 pixels in the grid's font.
void AutoSizeGridColumn(int32_t Col, int32_t& NewWidth, StringGrid& Grid);
// For a double click at a point in grid coordinates: when it lies on a header column's right
// border, sizes that column and gives it back in Col.
bool AutoSizeGridColumnsAt(QPoint Point, int32_t& Col, int32_t& NewWidth, StringGrid& Grid);

// The cell under a point and that cell's width; -1, -1 and 0 when there is none.
void GridCellAt(int32_t X, int32_t Y, int32_t& Col, int32_t& Row, int32_t& CellWidth, const StringGrid& Grid);
// True when the point lies within 5 pixels of a header cell's right edge (a column border).
bool GridCellBorderAt(int32_t X, int32_t Y, int32_t& Col, int32_t& Row, int32_t& CellWidth, const StringGrid& Grid);
// The cell under the mouse cursor.
void GridCellUnderMouse(const StringGrid& Grid, int32_t& Col, int32_t& Row);

// Sorts the data rows by the text of Col, then of the next column to its right, comparing
// case-insensitively in the user's locale; rows with equal texts keep the order of the
// decimal text of their old row numbers (10 before 2). Row 0 is untouched.
void SortStringGrid(StringGridModel& Grid, int32_t Col, bool Ascending);

} // namespace morvex
