// The search dialogs' rules without their windows: finding in the playlist from the start and
// from the selection, finding in a library grid column below the cursor, and the history of
// search texts with its section in the settings file.
#include "playlist/playlist_search.h"
#include "playlist/search_history.h"

#include "core/ini_file.h"
#include "core/settings_store.h"
#include "tests/playlist/playlist_fixtures.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

namespace {

// Builds a row whose tags vary while every row shares one path unless a path is given.
TPlayListBoxItem Song(const QString& artist, const QString& title = {}, const QString& album = {},
                      const QString& path = QStringLiteral("/music/a.mp3"))
{
    TPlayListBoxItem item = Item(path);
    item.ArtistName = artist;
    item.TitleName = title;
    item.AlbumName = album;
    return item;
}

// Lists the selected rows in ascending order, for comparison with expected row lists.
QList<int> SelectedRows(const PlaylistModel& list)
{
    QList<int> rows;
    for (int row = 0; row < list.Count(); ++row) {
        if (list.IsSelected(row))
            rows << row;
    }
    return rows;
}

// Each test starts from seven artists, of which "beat" matches row 2, "The Beatles", and row 5,
// "Beatnuts". Messages shown during a test are read through ui->messages.
class PlaylistSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* artist : {"Abba", "Queen", "The Beatles", "Blur", "Oasis", "Beatnuts", "Prince"})
            list.Append(Song(QString::fromLatin1(artist)));
    }

    UiRecorder ui;
    PlaylistModel list;
};

TEST_F(PlaylistSearchTest, FromStartThenFromCurrentWalksTheMatchesAndThenReportsNone)
{
    // From the start, the first match is selected alone. From current, the search begins after the
    // selected row, so row 5 comes next.
    EXPECT_EQ(SearchPlaylist(list, psfArtist, "beat", pssFromStart), 2);
    EXPECT_EQ(SelectedRows(list), (QList<int>{2}));
    EXPECT_EQ(SearchPlaylist(list, psfArtist, "beat", pssFromCurrent), 5);
    EXPECT_EQ(SelectedRows(list), (QList<int>{5}));
    EXPECT_TRUE(ui->messages.empty());

    // After row 5 only row 6 is left to search, so the search fails and shows one information
    // message with an OK button.
    EXPECT_EQ(SearchPlaylist(list, psfArtist, "beat", pssFromCurrent), -1);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Search String 'beat' NOT Found");
    EXPECT_EQ(ui->messages[0].caption, "Information");
    EXPECT_EQ(ui->messages[0].buttons, MessageButtons(mbOk));
    EXPECT_EQ(SelectedRows(list), (QList<int>{5})); // nothing found, nothing changes
}

// A search from current wraps to the top only when the selected row is the last one. With rows 0
// and 1 selected, a match at row 2 deselects row 0, the first selected row, and leaves row 1
// selected.
TEST_F(PlaylistSearchTest, StartRowsFieldsAndLetterCase)
{
    PlaylistModel songs;
    songs.Append(Song("One", "Yellow Submarine", "Revolver", "/m/01.mp3"));
    songs.Append(Song("Two", "Help", "Café Tacvba", "/m/02.ogg"));
    songs.Append(Song("Three", "Submarine Song", "Help!", "/M/03.MP3"));
    struct Case {
        const char* what;
        std::initializer_list<int> selectedBefore;
        int field, start;
        const char* text;
        int found;
        QList<int> selectedAfter;
    } cases[] = {
        {"title, from start", {}, psfTitle, pssFromStart, "SUBMARINE", 0, {0}},
        {"from current with nothing selected starts at the top", {}, psfTitle, pssFromCurrent, "submarine", 0, {0}},
        {"from current after the first selected row", {0}, psfTitle, pssFromCurrent, "submarine", 2, {2}},
        {"from current on the last row wraps to the top", {2}, psfTitle, pssFromCurrent, "submarine", 0, {0}},
        {"only the first selected row gives way", {0, 1}, psfAlbum, pssFromStart, "help", 2, {1, 2}},
        {"album", {}, psfAlbum, pssFromStart, "revolver", 0, {0}},
        {"full path", {}, psfFullPath, pssFromStart, ".mp3", 0, {0}},
        {"a to z fold, other letters must match", {}, psfAlbum, pssFromStart, "cAFé", 1, {1}},
        {"an accented letter does not fold", {}, psfAlbum, pssFromStart, "CAFÉ", -1, {}},
        {"empty text matches the first row", {}, psfArtist, pssFromStart, "", 0, {0}},
    };
    for (const Case& c : cases) {
        // Clearing the selection first keeps each case independent of the one before.
        songs.SetAllSelected(false);
        Select(songs, c.selectedBefore);
        // fromUtf8 keeps the accented letters intact. Only a..z fold, so "cAFé" matches "Café"
        // while "CAFÉ" does not.
        EXPECT_EQ(SearchPlaylist(songs, c.field, QString::fromUtf8(c.text), c.start), c.found) << c.what;
        EXPECT_EQ(SelectedRows(songs), c.selectedAfter) << c.what;
    }
}

// An empty playlist returns -1 without the NOT Found message that a miss in a filled list shows.
TEST_F(PlaylistSearchTest, AnEmptyPlaylistIsLeftAlone)
{
    PlaylistModel empty;
    EXPECT_EQ(SearchPlaylist(empty, psfArtist, "x", pssFromStart), -1);
    EXPECT_TRUE(ui->messages.empty());
}

// Column 0 holds row numbers and row 0 holds the column titles. The cursor is written column
// first, row second, as {1, 3} leaving row 3 shows.
TEST(LibrarySearchTest, SearchesTheColumnBelowTheCursorAndMovesIt)
{
    UiRecorder ui;
    StringGridModel grid;
    grid.SetCols(3);
    grid.SetRows(5);
    const char* rows[][2] = {{"Artist", "Album"},
                             {"Jazz Trio", "Blue"},
                             {"Rock Band", "Jazz Nights"},
                             {"jazz quartet", "Red"},
                             {"Folk", "Green"}};
    for (int r = 0; r < 5; ++r) {
        grid.SetCell(0, r, r ? QString::number(r - 1) : QStringLiteral("Index"));
        grid.SetCell(1, r, rows[r][0]);
        grid.SetCell(2, r, rows[r][1]);
    }

    GridCursor cursor{1, 1};
    // The current row itself holds "jazz" but the search starts below it.
    EXPECT_TRUE(SearchLibrary(grid, cursor, 1, "JAZZ"));
    EXPECT_EQ(cursor.row, 3);
    EXPECT_EQ(cursor.col, 1);
    EXPECT_EQ(ui->messages.back().text, "Search String 'JAZZ' Found");
    EXPECT_EQ(ui->messages.back().caption, "Information");

    // Another column: the cursor takes that column.
    cursor = {1, 1};
    EXPECT_TRUE(SearchLibrary(grid, cursor, 2, "jazz"));
    EXPECT_EQ(cursor.col, 2);
    EXPECT_EQ(cursor.row, 2);

    cursor = {1, 3};
    // Below row 3 only "Folk" remains, so the search fails and the cursor stays on row 3.
    EXPECT_FALSE(SearchLibrary(grid, cursor, 1, "jazz"));
    EXPECT_EQ(cursor.row, 3);
    EXPECT_EQ(ui->messages.back().text, "Search String 'jazz' NOT Found");

    // Without a cursor the column titles are never searched.
    cursor = {-1, -1};
    // The only "artist" is the title in row 0, which the search never reaches.
    EXPECT_FALSE(SearchLibrary(grid, cursor, 1, "artist"));
}

// Ten texts fill the history, newest first. A known text in any letter case, or an empty text, is
// refused and stays where it is, so t5 sits at index 5 after t10 to t6. An eleventh new text goes
// on top and drops t1, keeping ten.
TEST(SearchHistoryTest, NewTextsGoOnTopKnownOnesStayAndTheOldestDropsOut)
{
    QStringList history;
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(RememberSearchText(history, QStringLiteral("t%1").arg(i), SearchHistorySize));
    EXPECT_EQ(history.first(), "t10");
    EXPECT_EQ(history.last(), "t1");

    EXPECT_FALSE(RememberSearchText(history, "t5", SearchHistorySize));
    EXPECT_FALSE(RememberSearchText(history, "T5", SearchHistorySize)); // the list box ignores case
    EXPECT_FALSE(RememberSearchText(history, "", SearchHistorySize));
    EXPECT_EQ(history.indexOf("t5"), 5);

    EXPECT_TRUE(RememberSearchText(history, "t11", SearchHistorySize));
    EXPECT_EQ(history.size(), 10);
    EXPECT_EQ(history.first(), "t11");
    EXPECT_FALSE(history.contains("t1"));
}

// Loading reads the section's numbered keys in order, skipping the empty H1 and leaving out H10.
// Saving rewrites only its own section, so the Volume key survives, and H2 still holds "kept"
// because only H0 was written.
TEST(SearchHistoryTest, SectionOfTheSettingsFileKeepsTheRestOfTheFile)
{
    TempProgramFolder folder;
    const QByteArray before = "[Settings]\nVolume=40\n\n[PLSearchHistory]\nH0=old\nH1=\nH2=kept\nH10=ignored\n";
    WriteAll(SettingsFileName(), before);

    EXPECT_EQ(LoadSearchHistory(PlaylistSearchHistorySection, SearchHistorySize), (QStringList{"old", "kept"}));
    EXPECT_TRUE(LoadSearchHistory(LibrarySearchHistorySection, SearchHistorySize).isEmpty());

    SaveSearchHistory(PlaylistSearchHistorySection, {"new"});
    SaveSearchHistory(LibrarySearchHistorySection, {"a", "b"});
    const IniFile ini(SettingsFileName());
    EXPECT_EQ(ini.ReadString("Settings", "Volume", ""), "40");
    // Keys past the list keep what they held.
    EXPECT_EQ(LoadSearchHistory(PlaylistSearchHistorySection, SearchHistorySize), (QStringList{"new", "kept"}));
    EXPECT_EQ(LoadSearchHistory(LibrarySearchHistorySection, SearchHistorySize), (QStringList{"a", "b"}));

    // The settings store's own save leaves both sections alone.
    SaveDefaultSettingsFile();
    EXPECT_EQ(LoadSearchHistory(PlaylistSearchHistorySection, SearchHistorySize), (QStringList{"new", "kept"}));
    EXPECT_EQ(LoadSearchHistory(LibrarySearchHistorySection, SearchHistorySize), (QStringList{"a", "b"}));
}

TEST(SearchHistoryTest, MissingFileGivesNoHistory)
{
    // With a fresh program folder and no settings file written, loading gives an empty history.
    TempProgramFolder folder;
    EXPECT_TRUE(LoadSearchHistory(PlaylistSearchHistorySection, SearchHistorySize).isEmpty());
}

} // namespace
