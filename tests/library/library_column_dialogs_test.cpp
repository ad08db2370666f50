// The sort dialog's and column chooser's logic on a library grid.
#include "library/library_column_dialogs.h"

#include "library_fixtures.h"

#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

using LibraryDialogsTest = LibraryFixture;

TEST_F(LibraryDialogsTest, SortDialogListsEveryColumnAfterIndexAndSortsBothWays)
{
    const QStringList entries = SortDialogEntries(library.grid());
    ASSERT_EQ(entries.size(), 15);
    EXPECT_EQ(entries.first(), "ArtWork");
    EXPECT_TRUE(entries.contains("Genre"));   // hidden, still offered
    EXPECT_EQ(SortDialogLayoutFor(16).dialogHeight, 390);
    EXPECT_EQ(SortDialogLayoutFor(16).radioGroupHeight, 320);
    EXPECT_EQ(SortDialogLayoutFor(16).okTop, 335);

    for (const char* artist : {"b", "a", "c"})
        library.add(LibraryItem(artist, "x", QString("/%1").arg(artist)));
    const int entry = int(entries.indexOf("Artist"));
    SortLibraryByEntry(library, entry);
    EXPECT_TRUE(library.sortAscending());
    EXPECT_EQ(library.grid().cell(entry + 1, 1), "a");
    SortLibraryByEntry(library, entry);
    EXPECT_FALSE(library.sortAscending());
    EXPECT_EQ(library.grid().cell(entry + 1, 1), "c");
    EXPECT_EQ(library.sortedColumn(), entry + 1);
}

TEST_F(LibraryDialogsTest, ChooserShowsAndHidesColumnsKeepingWidths)
{
    StringGridModel& grid = library.grid();
    LibraryColumnChoice choice = FillLibraryColumnChooser(grid);
    EXPECT_TRUE(choice[idLib_Index]);
    EXPECT_TRUE(choice[idLib_TitleName]);
    EXPECT_FALSE(choice[idLib_TitleAlbumGenre]);
    EXPECT_EQ(LibraryColumnChooserCaptions()[idLib_TitleName], "Song Title");

    // Everything unticked hides every column, Index too.
    LibraryColumnChoice none{};
    ReadLibraryColumnChooser(none, grid);
    for (int c = 0; c < grid.cols(); ++c)
        EXPECT_EQ(grid.colWidth(c), 0) << c;
    EXPECT_EQ(Options_Lib_IndexColRecWidth.Value, 0);

    // Ticked again: the old widths; a column never shown gets 64.
    LibraryColumns[idLib_TitleAlbumGenre].ColumnWidth = 0;
    choice[idLib_TitleAlbumGenre] = true;
    ReadLibraryColumnChooser(choice, grid);
    EXPECT_EQ(grid.colWidth(library.columnOf(idLib_Index)), 48);
    EXPECT_EQ(grid.colWidth(library.columnOf(idLib_TitleName)), 140);
    EXPECT_EQ(grid.colWidth(library.columnOf(idLib_TitleAlbumGenre)), 64);
    EXPECT_EQ(Options_Lib_TitleAlbumGenreColRecWidth.Value, 64);
    EXPECT_EQ(Options_Lib_TitleNameColRecWidth.Value, 140);
}
