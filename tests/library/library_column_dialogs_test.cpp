// The sort dialog's and column chooser's logic on a library grid.
#include "library/library_column_dialogs.h"
#include "library/library_display_items_form.h"
#include "library/sort_dialog_form.h"

#include "tests/library/library_fixtures.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

using LibraryDialogsTest = LibraryFixture;

TEST_F(LibraryDialogsTest, SortDialogListsEveryColumnAfterIndexAndSortsBothWays)
{
    // The entries are the grid's columns without Index, so entry i is grid column i + 1; hidden
    // columns are offered too.
    const QStringList entries = SortDialogEntries(library.Grid());
    ASSERT_EQ(entries.size(), 15);
    EXPECT_EQ(entries.first(), "ArtWork");
    EXPECT_TRUE(entries.contains("Genre")); // hidden, still offered
    // For 16 columns, OK sits 15 pixels below the 320-high radio group and 55 above the dialog's
    // bottom at 390.
    EXPECT_EQ(SortDialogLayoutFor(16).dialogHeight, 390);
    EXPECT_EQ(SortDialogLayoutFor(16).radioGroupHeight, 320);
    EXPECT_EQ(SortDialogLayoutFor(16).okTop, 335);

    for (const char* artist : {"b", "a", "c"})
        library.Add(LibraryItem(artist, "x", QString("/%1").arg(artist)));
    const int entry = int(entries.indexOf("Artist"));
    // The first sort on an entry is ascending; sorting on the same entry again reverses it.
    SortLibraryByEntry(library, entry);
    EXPECT_TRUE(library.SortAscending());
    // Row 0 is the header, so row 1 holds the first item.
    EXPECT_EQ(library.Grid().Cell(entry + 1, 1), "a");
    SortLibraryByEntry(library, entry);
    EXPECT_FALSE(library.SortAscending());
    EXPECT_EQ(library.Grid().Cell(entry + 1, 1), "c");
    EXPECT_EQ(library.SortedColumn(), entry + 1);
}

TEST_F(LibraryDialogsTest, ChooserShowsAndHidesColumnsKeepingWidths)
{
    StringGridModel& grid = library.Grid();
    // The chooser starts ticked for the columns the grid shows: Index and Title by default, but
    // not Genre.
    LibraryColumnChoice choice = FillLibraryColumnChooser(grid);
    EXPECT_TRUE(choice[idLib_Index]);
    EXPECT_TRUE(choice[idLib_TitleName]);
    EXPECT_FALSE(choice[idLib_TitleAlbumGenre]);
    EXPECT_EQ(LibraryColumnChooserCaptions()[idLib_TitleName], "Song Title");

    // Everything unticked hides every column, Index too.
    LibraryColumnChoice none{};
    // Reading an all-unticked choice sets every width to 0 and stores 0 as the option width.
    ReadLibraryColumnChooser(none, grid);
    for (int c = 0; c < grid.Cols(); ++c)
        EXPECT_EQ(grid.ColWidth(c), 0) << c;
    EXPECT_EQ(Options_Lib_IndexColRecWidth.Value, 0);

    // Ticked again: the old widths; a column never shown gets 64.
    LibraryColumns[idLib_TitleAlbumGenre].ColumnWidth = 0;
    choice[idLib_TitleAlbumGenre] = true;
    ReadLibraryColumnChooser(choice, grid);
    EXPECT_EQ(grid.ColWidth(library.ColumnOf(idLib_Index)), 48);
    EXPECT_EQ(grid.ColWidth(library.ColumnOf(idLib_TitleName)), 140);
    EXPECT_EQ(grid.ColWidth(library.ColumnOf(idLib_TitleAlbumGenre)), 64);
    EXPECT_EQ(Options_Lib_TitleAlbumGenreColRecWidth.Value, 64);
    EXPECT_EQ(Options_Lib_TitleNameColRecWidth.Value, 140);
}

TEST_F(LibraryDialogsTest, DialogsWorkOnTheLibraryGrid)
{
    for (const char* artist : {"b", "a"})
        library.Add(LibraryItem(artist, "x", QString("/%1").arg(artist)));
    const int artist = Col(idLib_ArtistName);

    TSortDialogForm sort;
    std::vector<std::pair<int, int>> cursorMoves;
    // Clicking an entry asks for the grid cursor to move to that column on row 1.
    sort.OnMoveGridCursor = [&](int c, int r) { cursorMoves.emplace_back(c, r); };
    // The column handed in is preselected as entry artist - 1.
    sort.SetLibrary(&library, artist);
    sort.show();
    ASSERT_EQ(sort.RadioGroup1Buttons->buttons().size(), 15);
    EXPECT_EQ(sort.RadioGroup1Buttons->checkedId(), artist - 1);
    EXPECT_EQ(sort.height(), 390);
    sort.show(); // shown again: the entries are replaced, not added
    EXPECT_EQ(sort.RadioGroup1Buttons->buttons().size(), 15);
    sort.RadioGroup1Buttons->button(artist - 1)->click();
    EXPECT_EQ(cursorMoves, (std::vector<std::pair<int, int>>{{artist, 1}}));
    // OK accepts the dialog and sorts on the checked entry, ascending first, so "a" leads.
    sort.OKBtn->click();
    EXPECT_EQ(sort.result(), QDialog::Accepted);
    EXPECT_EQ(library.SortedColumn(), artist);
    EXPECT_EQ(Cell(idLib_ArtistName, 1), "a");

    // The chooser takes its boxes over however it is closed.
    TLibraryDisplayItemsForm chooser;
    chooser.SetLibrary(&library);
    chooser.show();
    EXPECT_TRUE(chooser.CheckBoxes[idLib_ArtistName]->isChecked());
    EXPECT_FALSE(chooser.CheckBoxes[idLib_TitleAlbumYear]->isChecked());
    // Artist is unticked and Year, hidden by default, is ticked; the close below applies both.
    chooser.CheckBoxes[idLib_ArtistName]->setChecked(false);
    chooser.CheckBoxes[idLib_TitleAlbumYear]->setChecked(true);
    chooser.close();
    EXPECT_EQ(library.Grid().ColWidth(artist), 0);
    EXPECT_EQ(library.Grid().ColWidth(Col(idLib_TitleAlbumYear)), 64);
    EXPECT_EQ(Options_Lib_ArtistNameColRecWidth.Value, 0);
}
