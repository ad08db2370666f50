// The library window's skin-free rules.
#include "library/library_window_rules.h"

#include "tests/library/library_fixtures.h"

#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

using LibraryWindowRulesTest = LibraryFixture;

// Rows count from 1 under the header: row 2's folder keeps its trailing slash, the CD track and
// row 9 open nothing and leave one message between them, and removing rows 2 to 3 lifts the CD
// track to row 2.
TEST_F(LibraryWindowRulesTest, TotalTextRemovingSelectedRowsAndOpeningFolders)
{
    EXPECT_EQ(LibraryTotalSongsText(library), "Total Songs: 0");
    EXPECT_FALSE(LibraryArtworkPanelVisible(library));
    for (const char* path : {"/m/a/1.mp3", "/m/b/2.mp3", "/m/c/3.mp3", "Track04.cda"})
        library.Add(LibraryItem("x", "y", path));
    EXPECT_EQ(LibraryTotalSongsText(library), "Total Songs: 4");
    EXPECT_TRUE(LibraryArtworkPanelVisible(library));

    OpenLibraryRowFolder(library, 2);
    EXPECT_EQ(ui->openedPaths, std::vector<QString>{"/m/b/"});
    OpenLibraryRowFolder(library, 4); // a CD track has no folder
    OpenLibraryRowFolder(library, 9); // past the items: nothing
    EXPECT_EQ(ui->MessageTexts(), QStringList{"Index Error"});

    RemoveSelectedLibraryRows(library, 2, 3);
    ASSERT_EQ(library.Count(), 2);
    EXPECT_EQ(Cell(idLib_FullPathAndFilename, 2), "Track04.cda");
    EXPECT_EQ(library.Item(library.ItemOfRow(2)).FullPathAndFilename, "Track04.cda");

    library.Grid().SetColWidth(Col(idLib_DisplayArtWork), 0);
    EXPECT_FALSE(LibraryArtworkPanelVisible(library));
}

TEST(LibraryArtworkPanel, StaysInsideTheGrid)
{
    // The panel is a square as wide as the cell, placed at the cell's corner plus the grid's
    // origin (110,70); ending at 250 would pass the grid's bottom at 230, so it ends there at 170;
    // at 190 wide, 230-190=40 would rise above 30+18, so it sits at 48.
    const QRect grid(10, 30, 300, 200);
    struct {
        QRect cell;
        QRect expected;
        const char* why;
    } cases[] = {
        {QRect(100, 40, 60, 18), QRect(110, 70, 60, 60), "fits under the cell"},
        {QRect(100, 160, 60, 18), QRect(110, 170, 60, 60), "aligned to the grid's bottom"},
        {QRect(100, 170, 190, 18), QRect(110, 48, 190, 190), "too big for that: under the header"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LibraryArtworkPanelRect(c.cell, grid, 18), c.expected) << c.why;
}
