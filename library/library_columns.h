// The library grid's sixteen columns: their titles, the order setting that builds the grid's
// columns, the width settings, hiding and showing a column while keeping its last width, and
// where the sort arrow goes when a column moves. Columns are found by their title, never by
// position, since the user moves them.
#pragma once

#include "core/settings_records.h"
#include "core/string_grid_model.h"

#include <QString>
#include <array>

namespace morvex {

inline constexpr int kLibraryColumnCount = 16;

// The column order a damaged order setting falls back to.
QString DefaultLibraryColumnOrder();

// Sets the sixteen titles ("Index", "Artist", ...) and every remembered width to 64.
void SetLibraryColumnTitles();
// The width settings in column order (Options_Lib_IndexColRecWidth first).
const std::array<SettingsVariableIntegerRecord*, kLibraryColumnCount>& LibraryColumnWidthSettings();

// The last of grid columns 0..15 whose header equals the title (any case); -1 when none.
int FindLibraryColumn(const QString& ColumnTitle, const StringGridModel& Grid);
// True when the column's width is not 0; a visible column's width is remembered in Column.
bool IsLibraryColumnVisible(Lib_ColumnRecord& Column, const StringGridModel& Grid);
// Shows the column at its remembered width (64 when none), or hides it, remembering its width.
void SetLibraryColumnVisible(Lib_ColumnRecord& Column, bool Visible, StringGridModel& Grid);
// The sixteen width settings to the columns found by title, and back.
void RestoreLibraryColumnWidths(StringGridModel& Grid);
void StoreLibraryColumnWidths(const StringGridModel& Grid);

// Rebuilds the grid as two rows and "Index" followed by one column per element 1..15 of the
// comma-separated order (elements that are not such a number are skipped; an empty element or
// the 16th element ends it). True exactly when sixteen columns were built.
bool BuildLibraryColumnOrder(StringGridModel& Grid, const QString& Order);
// The order of the grid's columns 1.. as an order text ("14,1,2,...,15,").
QString LibraryColumnOrder(const StringGridModel& Grid);
// Writes LibraryColumnOrder into its setting.
void StoreLibraryColumnOrder(const StringGridModel& Grid);
// Builds the columns from the order setting, falling back to (and storing) the default order
// when the setting does not build all sixteen, then restores the widths.
void SetupLibraryColumns(StringGridModel& Grid);

// The sorted column after a column moved from From to To.
int MovedSortedColumn(int SortedColumn, int From, int To);

} // namespace morvex
