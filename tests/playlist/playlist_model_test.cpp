// The playlist model: deleting around the current row, the total time, selection, reordering
// that keeps the current row's number, block moves and scrolling to a slider.
#include "playlist/playlist_operations.h"
#include "playlist/playlist_sort_keys.h"
#include "playlist/playlist_state.h"
#include "playlist/playlist_string_list.h"
#include "tests/playlist/playlist_fixtures.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

// Each case starts from a fresh five-row list, so no case sees another's deletion. The expected
// total drops the deleted row's length, 10 + deleted: deleting row 4 takes 14 from 60 and leaves
// 46.
TEST(PlaylistModel, DeleteAdjustsTheCurrentRowAndTheTotal)
{
    // current is the row made current before the delete, deleted is the row passed to
    // DeletePlaylistItem, and currentAfter is the expected current row, with -1 meaning none.
    struct {
        int current, deleted, currentAfter;
    } cases[] = {
        {2, 0, 1},              // a row above: the current row moves up
        {2, 2, -1},             // the current row itself
        {2, 4, 2},              // a row below
        {-1, 1, -1}, {2, 5, 2}, // out of range: nothing happens
        {2, -1, 2},
    };
    for (const auto& c : cases) {
        PlaylistModel list;
        FillRows(list, 5); // lengths 10..14, total 60
        list.SetCurrentIndex(c.current);
        DeletePlaylistItem(list, c.deleted);
        // Only an index from 0 to 4 removes a row; -1 and 5 must leave the count at 5 and the
        // total at 60.
        const bool inRange = c.deleted >= 0 && c.deleted < 5;
        EXPECT_EQ(list.CurrentIndex(), c.currentAfter) << c.deleted;
        EXPECT_EQ(list.Count(), inRange ? 4 : 5);
        EXPECT_EQ(list.TotalSeconds(), inRange ? 60 - (10 + c.deleted) : 60);
    }
}

// Only lengths above zero count: -1 and 0 add nothing, so the four rows total 100 + 20 = 120.
TEST(PlaylistModel, TotalCountsOnlyKnownLengths)
{
    PlaylistModel list;
    AddPlaylistItem(list, Item("a", 100));
    AddPlaylistItem(list, Item("b", -1));
    AddPlaylistItem(list, Item("c", 0));
    AddPlaylistItem(list, Item("d", 20));
    EXPECT_EQ(list.TotalSeconds(), 120);
    list.ReplaceItem(1, Item("b", 30)); // a tag read finds the length
    list.ReplaceItem(0, Item("a", -5));
    // ReplaceItem moves the total by the difference of counted lengths: b adds 30 and a, now -5,
    // takes away its 100, so 120 + 30 - 100 = 50.
    EXPECT_EQ(list.TotalSeconds(), 50);
    DeletePlaylistItem(list, 0); // unknown length: nothing leaves the total
    EXPECT_EQ(list.TotalSeconds(), 50);
    // Clearing resets the total as well as the count, whatever lengths the rows had.
    ClearPlaylist(list);
    EXPECT_EQ(list.TotalSeconds(), 0);
    EXPECT_EQ(list.Count(), 0);
}

// PlaylistDeletingItem is a global flag and the subscriber records its value at each notification.
// The test therefore requires exactly one notification during the delete, with the flag raised,
// and the flag lowered again afterward.
TEST(PlaylistModel, DeletingFlagIsSetOnlyWhileARowGoes)
{
    PlaylistModel list;
    FillRows(list, 2);
    std::vector<bool> seen;
    list.Subscribe([&] { seen.push_back(PlaylistDeletingItem); });
    DeletePlaylistItem(list, 0);
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_FALSE(PlaylistDeletingItem);
}

TEST(PlaylistModel, SelectionOperations)
{
    PlaylistModel list;
    FillRows(list, 5);
    list.SetCurrentIndex(3);
    Select(list, {1, 3});
    // Rows 1 and 3 are selected and row 3 is current. Inverting selects rows 0, 2 and 4, so three
    // rows are selected and row 0 is the first.
    InvertPlaylistSelection(list);
    EXPECT_EQ(list.SelectedCount(), 3);
    EXPECT_EQ(list.FirstSelected(), 0);
    KeepOnlySelectedPlaylistItems(list); // keeps r0, r2, r4
    EXPECT_EQ(RowTexts(list), (QStringList{"r0", "r2", "r4"}));
    // The current row 3 was one of the removed rows, so no row is current afterward.
    EXPECT_EQ(list.CurrentIndex(), -1);
    EXPECT_EQ(list.TotalSeconds(), 10 + 12 + 14);
    SelectNoPlaylistItems(list);
    list.SetSelected(1, true);
    // After the keep, row 1 holds r2, so only r2 is deleted.
    DeleteSelectedPlaylistItems(list);
    EXPECT_EQ(RowTexts(list), (QStringList{"r0", "r4"}));
    SelectAllPlaylistItems(list);
    EXPECT_EQ(list.SelectedCount(), 2);
}

// Each case is checked in both orders, so swapping the arguments must flip the sign.
TEST(PlaylistModel, ComparisonRules)
{
    struct {
        QByteArray a, b;
        int sign;
    } cases[] = {
        {"abc", "ABC", 0},                               // a..z fold
        {"abc", "abd", -1}, {"ab", "abc", -1},           // a prefix first
        {"", "a", -1},      {"10", "9", -1},             // numbers as text
        {"-5", "5", -1},    {"\xc3\xa4", "\xc3\x84", 1}, // no folding beyond a..z: bytes decide
        {"_", "a", 1},                                   // 'a' folds to 'A' (0x41), below '_' (0x5F)
    };
    for (const auto& c : cases) {
        const int r = ComparePlaylistKeys(c.a, c.b);
        // (r > 0) - (r < 0) turns any result into -1, 0 or 1, since the test checks only the sign
        // of a comparison.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a.toStdString() << " / " << c.b.toStdString();
        EXPECT_EQ((ComparePlaylistKeys(c.b, c.a) > 0) - (ComparePlaylistKeys(c.b, c.a) < 0), -c.sign);
    }
}

// Keys are text. Size and date are written as decimal numbers, both 3000000000, beyond a 32-bit
// int, and -1. The file name is what follows the last '/', and the extension starts at that name's
// last dot.
TEST(PlaylistModel, SortKeys)
{
    TPlayListBoxItem item = Item("/music/Some Dir.x/Song.Name.mp3");
    item.ArtistName = "Artist";
    item.TitleName = "Title";
    item.AlbumName = "Album";
    item.FileSize = 3000000000LL;
    item.FileDate = -1;
    EXPECT_EQ(PlaylistSortKey(item, srSortByFullPathAndFilename), "/music/Some Dir.x/Song.Name.mp3");
    EXPECT_EQ(PlaylistSortKey(item, srSortByArtistName), "Artist");
    EXPECT_EQ(PlaylistSortKey(item, srSortBySongName), "Title");
    EXPECT_EQ(PlaylistSortKey(item, srSortByAlbumName), "Album");
    EXPECT_EQ(PlaylistSortKey(item, srSortByFilename), "Song.Name.mp3");
    EXPECT_EQ(PlaylistSortKey(item, srSortByFileExtension), ".mp3");
    EXPECT_EQ(PlaylistSortKey(item, srSortByFileSize), "3000000000");
    EXPECT_EQ(PlaylistSortKey(item, srSortByFileDate), "-1");
    // The dot in the folder name does not count as an extension, so a file name without a dot
    // yields an empty key.
    EXPECT_EQ(PlaylistSortKey(Item("/a.dir/noext"), srSortByFileExtension), "");
    // A path without any '/' is its own file name.
    EXPECT_EQ(PlaylistSortKey(Item("plain"), srSortByFilename), "plain");
}

// SortPlaylist with one argument reads the global PlaylistSortOption, so each case sets it before
// sorting.
TEST(PlaylistModel, SortOrders)
{
    struct {
        SortingOptions option;
        QStringList expected;
    } cases[] = {
        {srSortByFileSize, {"/z/ten", "/x/big", "/y/nine"}}, // "10" < "3000000000" < "9"
        {srSortByFilename, {"/x/big", "/y/nine", "/z/ten"}},
        {srSortByFullPathAndFilename, {"/x/big", "/y/nine", "/z/ten"}},
    };
    for (const auto& c : cases) {
        PlaylistModel list;
        TPlayListBoxItem nine = Item("/y/nine"), ten = Item("/z/ten"), big = Item("/x/big");
        nine.FileSize = 9;
        ten.FileSize = 10;
        big.FileSize = 3000000000LL;
        for (auto* item : {&nine, &ten, &big})
            list.Append(*item);
        PlaylistSortOption = c.option;
        SortPlaylist(list);
        EXPECT_EQ(RowTexts(list), c.expected) << int(c.option);
    }
    // The option is global and outlives this test, so it is put back to sorting by file name.
    PlaylistSortOption = srSortByFilename;
}

// Each pass builds a fresh list and reorders it by sorting, reversing or shuffling with seed 7.
// The current row "/b" and the selected row "/d" must end up wherever their items go.
TEST(PlaylistModel, ReorderingTakesTheCurrentRowAndSelectionWithTheirItems)
{
    for (int operation = 0; operation < 3; ++operation) {
        PlaylistModel list;
        for (const char* name : {"/d", "/b", "/e", "/a", "/c"})
            list.Append(Item(name, 1));
        list.SetCurrentIndex(1);
        list.SetSelected(0, true); // "/d"
        // This sort takes its option as an argument instead of reading the global setting.
        if (operation == 0)
            SortPlaylist(list, srSortByFullPathAndFilename);
        else if (operation == 1)
            ReversePlaylist(list);
        else
            RandomizePlaylist(list, 7);
        // ASSERT ends the pass before Text is asked for a row that is not valid.
        ASSERT_TRUE(list.ValidRow(list.CurrentIndex())) << operation;
        EXPECT_EQ(list.Text(list.CurrentIndex()), "/b") << operation;
        ASSERT_EQ(list.SelectedCount(), 1);
        EXPECT_EQ(list.Text(list.FirstSelected()), "/d");
        QStringList texts = RowTexts(list);
        // The exact order is checked only for sort and reverse; the shuffle is checked only as a
        // permutation below.
        if (operation == 0) {
            EXPECT_EQ(texts, (QStringList{"/a", "/b", "/c", "/d", "/e"}));
        }
        if (operation == 1) {
            EXPECT_EQ(texts, (QStringList{"/c", "/a", "/e", "/b", "/d"}));
        }
        texts.sort();
        EXPECT_EQ(texts, (QStringList{"/a", "/b", "/c", "/d", "/e"})); // a permutation
        // Each row was appended with length 1, so a total of 5 shows that no row was lost or
        // counted twice.
        EXPECT_EQ(list.TotalSeconds(), 5);
    }
}

// The test relies on a shuffle of 200 rows changing the order. Sorting both lists then shows that
// no row was lost or duplicated.
TEST(PlaylistModel, RandomizeMovesRowsAndIsAPermutation)
{
    PlaylistModel list;
    FillRows(list, 200);
    const QStringList before = RowTexts(list);
    RandomizePlaylist(list);
    QStringList after = RowTexts(list);
    EXPECT_NE(after, before);
    after.sort();
    QStringList sortedBefore = before;
    sortedBefore.sort();
    EXPECT_EQ(after, sortedBefore);
}

// In the second case, rows 2 and 3 move down one. r4 rises to row 2 and the current row, r4,
// follows it there, while the selection moves to rows 3 and 4.
TEST(PlaylistModel, BlockMoves)
{
    struct {
        std::vector<int> selected;
        int delta, current;
        QStringList expected;
        int currentAfter;
        std::vector<int> selectedAfter;
    } cases[] = {
        {{0, 1}, -1, 4, {"r0", "r1", "r2", "r3", "r4"}, 4, {0, 1}}, // leading row at the top
        {{2, 3}, 1, 4, {"r0", "r1", "r4", "r2", "r3"}, 2, {3, 4}},  // current follows its item
        {{2, 3}, 2, 0, {"r0", "r1", "r2", "r3", "r4"}, 0, {2, 3}},  // would leave: nothing moves
        {{1, 3}, -1, 1, {"r1", "r0", "r3", "r2", "r4"}, 0, {0, 2}},
        {{3}, -3, 0, {"r3", "r0", "r1", "r2", "r4"}, 1, {0}},
        // Rows are visited from the last for a positive delta: row 4 cannot move, so row 1
        // stays too.
        {{1, 4}, 1, 3, {"r0", "r1", "r2", "r3", "r4"}, 3, {1, 4}},
    };
    for (const auto& c : cases) {
        PlaylistModel list;
        FillRows(list, 5);
        for (int row : c.selected)
            list.SetSelected(row, true);
        list.SetCurrentIndex(c.current);
        // A move that would take any selected row past either end moves nothing: in the third case
        // row 3 + 2 = 5 lies beyond the five rows.
        MoveSelectedPlaylistItems(list, c.delta);
        EXPECT_EQ(RowTexts(list), c.expected) << c.delta;
        EXPECT_EQ(list.CurrentIndex(), c.currentAfter);
        std::vector<int> selected;
        for (int row = 0; row < list.Count(); ++row)
            if (list.IsSelected(row))
                selected.push_back(row);
        EXPECT_EQ(selected, c.selectedAfter);
        // Moving rows never changes the total of 60.
        EXPECT_EQ(list.TotalSeconds(), 60);
    }
}

// Slider 100 puts row 0 at the top and slider 0 puts the last row there. Values beyond 0..100 act
// like the nearest end, and 10 rows at 50 give row 5.
TEST(PlaylistModel, ScrollToSliderClampsTheTopRow)
{
    struct {
        int count, slider, top;
    } cases[] = {
        {10, 100, 0}, {10, 50, 5}, {10, 0, 9}, {10, -20, 9}, {10, 130, 0}, {0, 0, 0}, {3, 1, 2},
    };
    for (const auto& c : cases) {
        PlaylistModel list;
        FillRows(list, c.count);
        ScrollPlaylistToSliderValue(list, c.slider);
        EXPECT_EQ(list.TopIndex(), c.top) << c.count << " " << c.slider;
    }
}

// SetTopIndex keeps the top row at most count - pageRows so the last page stays full. With pages
// of 5, 20 rows stop at 15; with pages of 10, 1000 rows stop at 990. A list no longer than a page
// stays at 0. The slider value runs back from 100 at the top to 0 at the last full page.
TEST(PlaylistModel, TheTopRowStopsAtTheLastFullPageAndTheSliderValueScrollsBackToIt)
{
    struct {
        int count, pageRows, asked, top, slider;
    } cases[] = {
        {20, 5, 99, 15, 0}, {20, 5, 0, 0, 100},      {20, 5, 7, 7, 65},        {4, 5, 3, 0, 100},    {0, 5, 3, 0, 100},
        {3, 1, 1, 1, 66},   {1000, 10, 995, 990, 0}, {1000, 10, 500, 500, 50}, {1000, 10, 3, 3, 99},
    };
    for (const auto& c : cases) {
        PlaylistModel list;
        FillRows(list, c.count);
        list.SetPageRows(c.pageRows);
        list.SetTopIndex(c.asked);
        EXPECT_EQ(list.TopIndex(), c.top) << c.count << " " << c.asked;
        const int slider = PlaylistScrollSliderValue(list);
        EXPECT_EQ(slider, c.slider) << c.count << " " << c.asked;
        // Only 101 slider values exist, too few to reach every top row of a 1000-row list. The
        // round trip is therefore checked only up to 100 rows, and not for an empty list.
        if (c.count > 0 && c.count <= 100) {
            ScrollPlaylistToSliderValue(list, slider);
            EXPECT_EQ(list.TopIndex(), c.top) << "back from " << slider;
        }
    }
    // A list that shrinks under its page keeps its last page full.
    PlaylistModel list;
    FillRows(list, 20);
    list.SetPageRows(5);
    list.SetTopIndex(15);
    // With 8 rows to a page, the top row falls back from 15 to 20 - 8 = 12.
    list.SetPageRows(8);
    EXPECT_EQ(list.TopIndex(), 12);
}

// Clearing 50 rows must notify a subscriber once, not once per row. After Unsubscribe with the id
// that Subscribe returned, an append notifies nobody.
TEST(PlaylistModel, UpdateModeAnnouncesOnce)
{
    PlaylistModel list;
    FillRows(list, 50);
    int changes = 0;
    const int id = list.Subscribe([&] { ++changes; });
    ClearPlaylist(list);
    EXPECT_EQ(changes, 1);
    list.Unsubscribe(id);
    list.Append(Item("x"));
    EXPECT_EQ(changes, 1);
}

// PlayListBox is one shared model, so the test empties it before and after. Deleting row 0 moves
// the current row from 2 to 1 and the stored setting follows; the total loses r0's 10 seconds.
TEST(PlaylistModel, GlobalPlaylistKeepsItsCurrentRowInTheSetting)
{
    PlaylistModel& list = PlayListBox();
    ClearPlaylist(list);
    FillRows(list, 3);
    CurrentPlaylistIndex = 2;
    DeletePlaylistItem(list, 0);
    EXPECT_EQ(Options_PlayListBoxCurrentSongIndex.Value, 1);
    EXPECT_EQ(TotalPlaylistSeconds(), 11 + 12);
    ClearPlaylist(list);
}

// Freeing at 2 or at -1 falls outside the two records and leaves them alone. Freeing 0 shifts
// "/b", with its length 6, to the front, and FreeStringListWithItems empties the list.
TEST(PlaylistModel, StringListOwnsItsRecords)
{
    PlaylistStringList files;
    AddItemToStringList(files, Item("/a", 5));
    AddItemToStringList(files, Item("/b", 6));
    FreeStringListItem(files, 2);
    FreeStringListItem(files, -1);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[1].text, "/b");
    FreeStringListItem(files, 0);
    EXPECT_EQ(files[0].item.FilePlaybackLength, 6);
    FreeStringListWithItems(files);
    EXPECT_TRUE(files.empty());
}
