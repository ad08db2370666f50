// The library grid's columns; see library_columns.h.
#include "library/library_columns.h"

#include "core/pascal_string.h"

#include <algorithm>
#include <vector>

namespace morvex {

QString DefaultLibraryColumnOrder()
{
    // The order never lists 0, because BuildLibraryColumnOrder always puts Index first; each of
    // 1..15 appears once, which builds all sixteen columns.
    return QStringLiteral("14,1,2,3,9,4,5,6,7,8,10,11,12,13,15,");
}

void SetLibraryColumnTitles()
{
    // These titles are what columns are found by, so a grid header must match one of them (in any
    // case) for its column to be found.
    static const char* const titles[kLibraryColumnCount] = {
        "Index",  "Artist",   "Album",    "Title",        "Genre",          "Year",
        "Track",  "Filename", "File Ext", "Length",       "File Size (Kb)", "File Date and Time",
        "Rating", "CDDB ID",  "ArtWork",  "Full Filename"};
    for (int i = 0; i < kLibraryColumnCount; ++i)
        LibraryColumns[size_t(i)] = {QString::fromLatin1(titles[i]), StringGridModel::DefaultColWidth};
}

const std::array<SettingsVariableIntegerRecord*, kLibraryColumnCount>& LibraryColumnWidthSettings()
{
    // The pointers follow the column order, so entry i is the width setting of LibraryColumns[i].
    static const std::array<SettingsVariableIntegerRecord*, kLibraryColumnCount> settings = {
        &Options_Lib_IndexColRecWidth,           &Options_Lib_ArtistNameColRecWidth,
        &Options_Lib_AlbumNameColRecWidth,       &Options_Lib_TitleNameColRecWidth,
        &Options_Lib_TitleAlbumGenreColRecWidth, &Options_Lib_TitleAlbumYearColRecWidth,
        &Options_Lib_TitleCDIndexColRecWidth,    &Options_Lib_FilenameColRecWidth,
        &Options_Lib_FileExtensionColRecWidth,   &Options_Lib_FilePlaybackLengthColRecWidth,
        &Options_Lib_FileSizeColRecWidth,        &Options_Lib_FileDateColRecWidth,
        &Options_Lib_TitleRatingColRecWidth,     &Options_Lib_CDDB_IDColRecWidth,
        &Options_Lib_DisplayArtWorkColRecWidth,  &Options_Lib_FullPathAndFilenameColRecWidth};
    return settings;
}

int FindLibraryColumn(const QString& ColumnTitle, const StringGridModel& Grid)
{
    int found = -1;
    // Only the first sixteen grid columns are searched, and a later match replaces an earlier one,
    // so the result is the last match.
    for (int c = 0; c < std::min(Grid.Cols(), kLibraryColumnCount); ++c)
        if (Grid.Cell(c, 0).compare(ColumnTitle, Qt::CaseInsensitive) == 0)
            found = c;
    return found;
}

bool IsLibraryColumnVisible(Lib_ColumnRecord& Column, const StringGridModel& Grid)
{
    const int width = Grid.ColWidth(FindLibraryColumn(Column.ColumnTitle, Grid));
    // A zero width means hidden, and the remembered width is left alone so a later show can bring
    // it back.
    if (width == 0)
        return false;
    Column.ColumnWidth = width;
    return true;
}

void SetLibraryColumnVisible(Lib_ColumnRecord& Column, bool Visible, StringGridModel& Grid)
{
    const int c = FindLibraryColumn(Column.ColumnTitle, Grid);
    if (c < 0)
        return;
    if (Visible) {
        // A column that never had a width remembered comes back at the grid's default width rather
        // than staying at 0.
        Grid.SetColWidth(c, Column.ColumnWidth != 0 ? Column.ColumnWidth : StringGridModel::DefaultColWidth);
    } else {
        // A column that is already hidden keeps its remembered width, since a second hide would
        // otherwise store 0.
        if (Grid.ColWidth(c) != 0)
            Column.ColumnWidth = Grid.ColWidth(c);
        Grid.SetColWidth(c, 0);
    }
}

void RestoreLibraryColumnWidths(StringGridModel& Grid)
{
    for (int i = 0; i < kLibraryColumnCount; ++i) {
        const int c = FindLibraryColumn(LibraryColumns[size_t(i)].ColumnTitle, Grid);
        if (c >= 0)
            Grid.SetColWidth(c, std::max(0, LibraryColumnWidthSettings()[size_t(i)]->Value));
    }
}

void StoreLibraryColumnWidths(const StringGridModel& Grid)
{
    for (int i = 0; i < kLibraryColumnCount; ++i) {
        const int c = FindLibraryColumn(LibraryColumns[size_t(i)].ColumnTitle, Grid);
        if (c >= 0)
            LibraryColumnWidthSettings()[size_t(i)]->Value = Grid.ColWidth(c);
    }
}

bool BuildLibraryColumnOrder(StringGridModel& Grid, const QString& Order)
{
    // The grid is reset to the header row and one empty data row, with Index alone in column 0,
    // before any column is added.
    Grid.SetRows(2);
    Grid.ClearRow(1);
    Grid.SetCols(2);
    Grid.SetCell(0, 0, LibraryColumns[idLib_Index].ColumnTitle);
    Grid.SetCell(1, 0, QString());
    std::vector<int> columns;
    QString rest = Order;
    for (int element = 0; element < kLibraryColumnCount; ++element) {
        // The text before the first comma; with no comma left there is no element.
        const int comma = pascal::Pos(QStringLiteral(","), rest);
        const QString text = pascal::Trim(pascal::Copy(rest, 1, comma - 1));
        if (text.isEmpty())
            break;
        // The element and its comma are removed: "14,1,2," becomes "1,2," after the first pass.
        pascal::Delete(rest, 1, comma);
        rest = pascal::TrimLeft(rest);
        int32_t n = 0;
        // A number outside 1..15, or text that is no number, is skipped but still uses one of the
        // sixteen passes.
        if (pascal::TryStrToInt(text, n) && n >= 1 && n < kLibraryColumnCount)
            columns.push_back(n);
    }
    // The grid grows once: every column added tells the library's views to lay out again.
    const int built = 1 + int(columns.size());
    // The grid is never made narrower here, so with no valid element the second, empty column from
    // the reset remains.
    Grid.SetCols(std::max(Grid.Cols(), built));
    for (size_t i = 0; i < columns.size(); ++i)
        Grid.SetCell(int(i) + 1, 0, LibraryColumns[size_t(columns[i])].ColumnTitle);
    // Only fifteen accepted numbers plus Index count as a full build; SetupLibraryColumns falls
    // back to the default order on anything less.
    return built == kLibraryColumnCount;
}

QString LibraryColumnOrder(const StringGridModel& Grid)
{
    QString order;
    // For each header after Index, the number of its first matching title is written; a header
    // matching no title adds nothing, so a grid showing ArtWork then Artist gives "14,1,".
    for (int c = 1; c < Grid.Cols(); ++c)
        for (int i = 1; i < kLibraryColumnCount; ++i)
            if (Grid.Cell(c, 0).compare(LibraryColumns[size_t(i)].ColumnTitle, Qt::CaseInsensitive) == 0) {
                order += QString::number(i) + QLatin1Char(',');
                break;
            }
    return order;
}

void StoreLibraryColumnOrder(const StringGridModel& Grid)
{
    Options_Lib_ColumnsOrderString.Value = LibraryColumnOrder(Grid);
}

void SetupLibraryColumns(StringGridModel& Grid)
{
    // A stored order that does not build all sixteen columns is replaced by the default, and that
    // default is written back to the setting.
    if (!BuildLibraryColumnOrder(Grid, Options_Lib_ColumnsOrderString.Value)) {
        Options_Lib_ColumnsOrderString.Value = DefaultLibraryColumnOrder();
        BuildLibraryColumnOrder(Grid, Options_Lib_ColumnsOrderString.Value);
    }
    // Widths are restored after the columns exist, because they are matched to columns by title.
    RestoreLibraryColumnWidths(Grid);
}

// Example for a move from 2 to 5: a sort on 2 goes to 5, a sort on 5 (more than From) goes to 4,
// and a sort on 3 goes to 2; for a move from 5 to 2 a sort on 2 goes to 3 and a sort on 3 goes to
// 4.
int MovedSortedColumn(int SortedColumn, int From, int To)
{
    int s = SortedColumn;
    if (s == From)
        s = To;
    else if (s == To)
        s = s > From ? To - 1 : To + 1;
    else if (From > s && To < s)
        ++s;
    else if (From < s && To > s)
        --s;
    return s;
}

} // namespace morvex
