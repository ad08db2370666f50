// The media library as plain data: its items in list order and the grid that shows them
// (row 0 the column titles, each data row's Index cell the position of its item), with the
// sort state the header arrow shows. Free of widgets, so a view only draws the grid and
// forwards clicks, and items can be added while no window is shown.
//
// Invariants: the grid has item count + 1 rows (at least two: an empty library keeps one
// empty data row); every data row's Index cell names a distinct item; no two items share
// both their path and their CDDB id (compared without regard to case).
#pragma once

#include "core/string_grid_model.h"
#include "library/library_columns.h"
#include "library/library_item.h"

#include <QSet>
#include <array>
#include <vector>

namespace morvex {

class LibraryModel {
public:
    LibraryModel();
    LibraryModel(const LibraryModel&) = delete;
    LibraryModel& operator=(const LibraryModel&) = delete;

    StringGridModel& Grid() { return m_grid; }
    const StringGridModel& Grid() const { return m_grid; }
    int Count() const { return int(m_items.size()); }
    const TLibraryForSongsItem& Item(int position) const { return m_items[size_t(position)]; }
    const std::vector<TLibraryForSongsItem>& Items() const { return m_items; }

    // Builds the columns from the settings (see SetupLibraryColumns) on an emptied library.
    void SetupColumns();
    // Finds the columns again by title after the grid's header changed.
    void RefreshColumns();
    // The grid column of a library column, -1 when the grid has none of that title.
    int ColumnOf(ID_Lib_Order_Indexes id) const { return m_columnOf[id]; }

    // Appends the item and fills its row unless it is a duplicate; true when it was added.
    bool Add(TLibraryForSongsItem item);
    // Adds each item in order, duplicates skipped.
    void AddAll(std::vector<TLibraryForSongsItem>&& items);
    // Writes the sixteen cells of the row of item `position`.
    void FillRow(int position);
    // The item a grid row stands for: its Index cell as a number; -1 when that is not a
    // number or names no item.
    int ItemOfRow(int gridRow) const;
    // Removes the row's item and row; later positions drop by one in every Index cell.
    void RemoveRow(int gridRow);
    // Removes every item and row.
    void Clear();

    // Sort state: the direction the next sort takes is the opposite of the last one.
    bool SortAscending() const { return m_sortAscending; }
    int SortedColumn() const { return m_sortedColumn; }
    // Back to "no sort yet": the first sort then is ascending.
    void ResetSort();
    // Reverses the direction and sorts the data rows by the column's text.
    void SortByColumn(int gridColumn);
    // The arrow drawn in the sorted column's header: "5" ascending, "6" descending.
    QString SortGlyph() const { return m_sortAscending ? QStringLiteral("5") : QStringLiteral("6"); }
    // Moves a column of the grid: the cells follow, the sort arrow stays on its column and
    // the order setting is stored.
    void MoveColumn(int from, int to);
    // The same after a view has already moved the grid's column.
    void ColumnMoved(int from, int to);

private:
    static QString Key(const QString& path, const QString& cddbId);

    std::vector<TLibraryForSongsItem> m_items;
    QSet<QString> m_keys;
    StringGridModel m_grid;
    std::array<int, kLibraryColumnCount> m_columnOf{};
    bool m_sortAscending = false;
    int m_sortedColumn = -1;
};

// The cell texts of one item, by library column (Index = the position).
QString LibraryCellText(const TLibraryForSongsItem& item, int position, ID_Lib_Order_Indexes column);
// The Length column's painted text: minutes and seconds as "%.2d:%.2d"; an empty cell stays empty.
QString LibraryLengthText(const QString& seconds);

} // namespace morvex
