// The favourite stations of the Add-URL dialog without its window: the file read into the list
// and the grid and written back, editing, removing with renumbering, the texts the line format
// cannot carry, and addresses handed to the playlist.
#include "playlist/url_favourites.h"

#include "engine/supported_file_types.h"
#include "tests/playlist/playlist_fixtures.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

namespace {

// Each test starts and ends with an empty URLFavourites and an unregistered set of file types, so
// entries or registrations from one test never reach the next; TempProgramFolder gives every test
// its own folder for the favourites file.
class URLFavouritesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // URLFavourites is reset before the grid is prepared, so the grid is laid out from an
        // empty list.
        URLFavourites = {};
        PrepareURLFavouritesGrid(grid);
        // Stream types are registered for each test and cleared again in TearDown, so the playlist
        // test's address checks run against the same registrations every time.
        RegisterBuiltInStreamTypes();
    }
    void TearDown() override
    {
        URLFavourites = {};
        ClearSupportedFileTypes();
    }

    // Reads one grid column from top to bottom, header row included: with two favourites,
    // Column(0) gives "Index", "1", "2" and "" for the trailing empty row.
    QStringList Column(int col) const
    {
        QStringList texts;
        for (int row = 0; row < grid.Rows(); ++row)
            texts << grid.Cell(col, row);
        return texts;
    }

    TempProgramFolder folder;
    UiRecorder ui;
    StringGridModel grid;
};

// An empty description survives the round trip as "URLDescription=;", so a save after a load
// writes the same bytes.
TEST_F(URLFavouritesTest, ALineReadsIntoListAndGridAndIsWrittenBackByteForByte)
{
    const QByteArray file =
        "URLLink=http://jazz.example.com:8000/live;URLDescription=Jazz;\n"
        "URLLink=http://news.example.org/;URLDescription=;\n";
    WriteAll(URLFavouritesFileName(), file);

    LoadURLFavourites(grid);
    EXPECT_TRUE(ui->messages.empty());
    ASSERT_EQ(URLFavourites.count, 2);
    EXPECT_EQ(URLFavourites.entries[0].address, "http://jazz.example.com:8000/live");
    EXPECT_EQ(URLFavourites.entries[0].description, "Jazz");
    // The grid holds the header row, one row per favourite and one empty row for typing a new one:
    // two favourites give four rows.
    EXPECT_EQ(Column(0), (QStringList{"Index", "1", "2", ""}));
    EXPECT_EQ(Column(1), (QStringList{"URL of Internet Station", "http://jazz.example.com:8000/live",
                                      "http://news.example.org/", ""}));
    EXPECT_EQ(Column(2), (QStringList{"Description", "Jazz", "", ""}));

    // Nothing was edited, so the saved file must equal the loaded bytes exactly.
    ASSERT_TRUE(SaveURLFavourites());
    EXPECT_EQ(ReadAll(URLFavouritesFileName()), file);
}

// Every case is one line of a single file, so the order of entries matches the order of cases.
TEST_F(URLFavouritesTest, LinesOfEveryShape)
{
    struct Case {
        const char* line;
        const char* address;
        const char* description;
    } cases[] = {
        {"URLLink=http://a.example/;URLDescription=A;", "http://a.example/", "A"},
        {"urllink=http://b.example/;urldescription=B;", "http://b.example/", "B"}, // any letter case
        {"URLDescription=Only;", "", "Only"},                                      // no address key
        {"URLLink=http://c.example/", "", ""},                                     // no terminator
        {"plain text", "", ""},
        {"", "", ""},
        {"URLLink=http://d.example/;URLDescription=D;\r", "http://d.example/", "D"}, // CR LF file
    };
    QStringList lines;
    for (const Case& c : cases)
        lines << QString::fromLatin1(c.line);
    // The lines are joined without a final line end, so the CR case is also the file's last line.
    WriteAll(URLFavouritesFileName(), lines.join('\n').toLatin1());

    LoadURLFavourites(grid);
    // Every line, including the empty one and the unreadable ones, becomes a favourite: seven
    // lines give a count of 7.
    ASSERT_EQ(URLFavourites.count, int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The line is streamed into each failure, so a failing case names itself.
        EXPECT_EQ(URLFavourites.entries[i].address, cases[i].address) << cases[i].line;
        EXPECT_EQ(URLFavourites.entries[i].description, cases[i].description) << cases[i].line;
    }
}

TEST_F(URLFavouritesTest, AHundredAndTwentyLinesGiveNinetyNineFavourites)
{
    QByteArray file;
    for (int i = 1; i <= 120; ++i)
        file +=
            "URLLink=http://s" + QByteArray::number(i) + ".example/;URLDescription=S" + QByteArray::number(i) + ";\n";
    WriteAll(URLFavouritesFileName(), file);

    LoadURLFavourites(grid);
    EXPECT_EQ(URLFavourites.count, 99);
    // 99 favourites plus the header row and the empty row give 101 rows.
    EXPECT_EQ(grid.Rows(), 101);
    // Row 99 holds the 99th favourite, numbered "99"; row 100 is the empty row.
    EXPECT_EQ(grid.Cell(0, 99), "99");
    EXPECT_EQ(grid.Cell(1, 99), "http://s99.example/");
    EXPECT_EQ(grid.Cell(1, 100), "");

    ASSERT_TRUE(SaveURLFavourites());
    const QList<QByteArray> saved = ReadAll(URLFavouritesFileName()).split('\n');
    EXPECT_EQ(saved.size(), 100); // 99 lines and the empty text after the last line end
    // Index 98 is the 99th line, so S99 is the last one written, and S100 to S120 are gone.
    EXPECT_EQ(saved[98], "URLLink=http://s99.example/;URLDescription=S99;");

    // A hundredth favourite typed into the empty row is not kept.
    EXPECT_FALSE(SetURLFavouriteText(grid, 1, 100, "http://s100.example/"));
    // The refused text neither raises the count nor adds another empty row.
    EXPECT_EQ(URLFavourites.count, 99);
    EXPECT_EQ(grid.Rows(), 101);
}

// A missing file is reported as damaged when the list is loaded, yet the save at hide still
// succeeds.
TEST_F(URLFavouritesTest, FirstShowWithoutFileReportsOnceAndTheHideLeavesAnEmptyFile)
{
    LoadURLFavourites(grid);
    EXPECT_EQ(ui->MessageTexts(), (QStringList{"File with URL Favourites (morvex4urlfavourites.ini) is damaged"}));
    EXPECT_EQ(URLFavourites.count, 0);
    // With no favourites, only the header row and the empty row remain.
    EXPECT_EQ(grid.Rows(), 2);

    ASSERT_TRUE(SaveURLFavourites());
    EXPECT_TRUE(QFile::exists(URLFavouritesFileName()));
    EXPECT_EQ(ReadAll(URLFavouritesFileName()), "");
    // The save adds no message of its own, so the count stays at the single load report.
    EXPECT_EQ(ui->messages.size(), 1u);
}

// The load reports the damaged file, the edit gives the save something to write, and the save
// fails with a second message.
TEST_F(URLFavouritesTest, AFileThatCannotBeReadOrWrittenIsReported)
{
    // A folder in the file's place: neither read nor replaced, whoever runs the test.
    ASSERT_TRUE(QDir().mkpath(URLFavouritesFileName()));
    LoadURLFavourites(grid);
    SetURLFavouriteText(grid, 1, 1, "http://a.example/");
    EXPECT_FALSE(SaveURLFavourites());
    EXPECT_EQ(ui->MessageTexts(), (QStringList{"File with URL Favourites (morvex4urlfavourites.ini) is damaged",
                                               "Error While Saving morvex4urlfavourites.ini"}));
    // The folder standing where the file should be is left in place.
    EXPECT_TRUE(QFileInfo(URLFavouritesFileName()).isDir());
}

TEST_F(URLFavouritesTest, TypingInTheEmptyRowAddsANumberedFavouriteAndANewEmptyRow)
{
    LoadURLFavourites(grid); // no file yet
    ASSERT_EQ(grid.Rows(), 2);
    // An empty text typed into the empty row adds no favourite.
    EXPECT_FALSE(SetURLFavouriteText(grid, 1, 1, "")); // an editor closed without typing
    EXPECT_EQ(URLFavourites.count, 0);

    // An address typed into the empty row makes favourite 1 and opens a new empty row, so the grid
    // grows from 2 to 3 rows.
    EXPECT_TRUE(SetURLFavouriteText(grid, 1, 1, "http://new.example/"));
    EXPECT_EQ(URLFavourites.count, 1);
    EXPECT_EQ(grid.Cell(0, 1), "1");
    EXPECT_EQ(grid.Rows(), 3);
    // Editing the description of an existing row changes that entry in place and leaves the count
    // as it was.
    EXPECT_TRUE(SetURLFavouriteText(grid, 2, 1, "New\nStation")); // line breaks are dropped
    EXPECT_EQ(URLFavourites.entries[0].description, "NewStation");
    EXPECT_EQ(grid.Cell(2, 1), "NewStation");
    EXPECT_EQ(URLFavourites.count, 1);

    // The description typed first into the empty row makes a favourite too.
    EXPECT_TRUE(SetURLFavouriteText(grid, 2, 2, "Second"));
    // The second favourite gets its row, and the grid grows to 4 rows.
    EXPECT_EQ(URLFavourites.count, 2);
    EXPECT_EQ(grid.Rows(), 4);

    // A favourite without an address is saved with an empty "URLLink=;" field.
    ASSERT_TRUE(SaveURLFavourites());
    EXPECT_EQ(ReadAll(URLFavouritesFileName()),
              "URLLink=http://new.example/;URLDescription=NewStation;\n"
              "URLLink=;URLDescription=Second;\n");
}

TEST_F(URLFavouritesTest, ASemicolonIsRefusedSoTheFileReadsBackTheSame)
{
    WriteAll(URLFavouritesFileName(), "URLLink=http://a.example/;URLDescription=A;\n");
    LoadURLFavourites(grid);

    // The editor has already put the text into the cell, so the refusal must restore the cell from
    // the entry.
    grid.SetCell(2, 1, "Rock; Pop"); // what the cell editor leaves in the grid
    EXPECT_FALSE(SetURLFavouriteText(grid, 2, 1, "Rock; Pop"));
    EXPECT_EQ(ui->MessageTexts().last(), "A favourite cannot hold \";\": Rock; Pop");
    EXPECT_EQ(URLFavourites.entries[0].description, "A");
    // The cell reads "A" again, the description kept in the entry.
    EXPECT_EQ(grid.Cell(2, 1), "A");

    // The same text in the empty row is refused: the count stays at 1, the grid keeps 3 rows and
    // the cell is cleared.
    grid.SetCell(1, 2, "http://b.example/?a=1;b=2");
    EXPECT_FALSE(SetURLFavouriteText(grid, 1, 2, "http://b.example/?a=1;b=2"));
    EXPECT_EQ(URLFavourites.count, 1);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cell(1, 2), "");

    // Index and other columns store nothing.
    EXPECT_FALSE(SetURLFavouriteText(grid, 0, 1, "7"));
    // Column 3 lies outside the three columns and stores nothing either.
    EXPECT_FALSE(SetURLFavouriteText(grid, 3, 1, "x"));
}

TEST_F(URLFavouritesTest, RemovingARowRenumbersTheRest)
{
    WriteAll(URLFavouritesFileName(),
             "URLLink=http://a.example/;URLDescription=A;\n"
             "URLLink=http://b.example/;URLDescription=B;\n"
             "URLLink=http://c.example/;URLDescription=C;\n");
    LoadURLFavourites(grid);

    // Three favourites fill rows 1 to 3, so row 4 is the empty row.
    RemoveURLFavouriteRow(grid, 4); // the empty row: nothing to remove
    EXPECT_EQ(URLFavourites.count, 3);

    // Removing b moves c up into row 2 and renumbers it from 3 to 2.
    RemoveURLFavouriteRow(grid, 2);
    EXPECT_EQ(URLFavourites.count, 2);
    EXPECT_EQ(Column(0), (QStringList{"Index", "1", "2", ""}));
    EXPECT_EQ(Column(1), (QStringList{"URL of Internet Station", "http://a.example/", "http://c.example/", ""}));
    EXPECT_EQ(URLFavourites.entries[1].address, "http://c.example/");
    EXPECT_EQ(URLFavourites.entries[1].description, "C");

    // Row 1 is removed twice: first a, then c, which has moved up into row 1.
    RemoveURLFavouriteRow(grid, 1);
    RemoveURLFavouriteRow(grid, 1);
    EXPECT_EQ(URLFavourites.count, 0);
    // Only the header and the empty row are left, and the saved file is empty.
    EXPECT_EQ(grid.Rows(), 2);
    ASSERT_TRUE(SaveURLFavourites());
    EXPECT_EQ(ReadAll(URLFavouritesFileName()), "");
}

TEST_F(URLFavouritesTest, AddressesReachThePlaylistTrimmedAndOthersAreRefused)
{
    // The first address is padded with spaces; the second has no scheme.
    WriteAll(URLFavouritesFileName(),
             "URLLink=  http://a.example/live  ;URLDescription=A;\n"
             "URLLink=a.example/live;URLDescription=B;\n");
    LoadURLFavourites(grid);
    PlaylistModel list;

    AddURLFavouriteToPlaylist(grid, 1, list);
    AddURLFavouriteToPlaylist(grid, 2, list);
    // The empty row adds nothing and produces no message, since only the two refusals are
    // reported.
    AddURLFavouriteToPlaylist(grid, 3, list); // the empty row
    // Leading and trailing whitespace, the line end included, is trimmed, while the scheme's
    // letter case is kept as typed.
    AddTypedURLToPlaylist(" MMS://b.example/x\n", list);
    AddTypedURLToPlaylist("radio.example.org", list);

    EXPECT_EQ(RowTexts(list), (QStringList{"http://a.example/live", "MMS://b.example/x"}));
    // The refusals are reported in call order, each naming the address as it was given.
    EXPECT_EQ(ui->MessageTexts(),
              (QStringList{"a.example/live is not a valid URL", "radio.example.org is not a valid URL"}));
}

} // namespace
