// The library model: duplicates, removal keeping every row on its own item, the column
// order setting, widths and hiding, the shared sort direction and the way back to the playlist.
#include "engine/supported_file_types.h"
#include "library/library_file.h"
#include "library/library_from_playlist.h"
#include "library/library_model.h"
#include "library/library_store.h"
#include "library/library_to_playlist.h"
#include "playlist/playlist_state.h"

#include "tests/library/library_fixtures.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"

#include <QDateTime>
#include <QLocale>
#include <ctime>
#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

namespace {

struct LibraryModelTest : LibraryFixture {
    // Every data row shows the item its Index cell names.
    void ExpectRowsOnTheirItems() const
    {
        ASSERT_EQ(library.Grid().Rows(), std::max(2, library.Count() + 1));
        for (int r = 1; r <= library.Count(); ++r) {
            const int position = library.ItemOfRow(r);
            ASSERT_GE(position, 0) << "row " << r;
            EXPECT_EQ(Cell(idLib_FullPathAndFilename, r), library.Item(position).FullPathAndFilename) << "row " << r;
        }
    }
};

} // namespace

TEST_F(LibraryModelTest, DuplicatesHaveTheSamePathAndCDDBIdInAnyCase)
{
    EXPECT_TRUE(library.Add(LibraryItem("A", "B", "/m/Song.mp3")));
    EXPECT_FALSE(library.Add(LibraryItem("other", "tags", "/m/Song.mp3")));
    EXPECT_FALSE(library.Add(LibraryItem("A", "B", "/M/SONG.MP3")));
    EXPECT_TRUE(library.Add(LibraryItem("A", "B", "Track01.cda", "0a0b0c0d")));
    EXPECT_FALSE(library.Add(LibraryItem("A", "B", "TRACK01.CDA", "0A0B0C0D")));
    EXPECT_TRUE(library.Add(LibraryItem("A", "B", "Track01.cda", "11111111")));
    EXPECT_EQ(library.Count(), 3);
    // A removed item may come in again.
    library.RemoveRow(1);
    EXPECT_TRUE(library.Add(LibraryItem("A", "B", "/m/Song.mp3")));
    ExpectRowsOnTheirItems();
}

TEST_F(LibraryModelTest, RemovingRowsOfASortedGridRemovesTheirOwnItems)
{
    for (const char* artist : {"d", "b", "a", "c", "e"})
        library.Add(LibraryItem(artist, "x", QString("/m/%1.mp3").arg(artist)));
    library.SortByColumn(Col(idLib_ArtistName));
    ASSERT_EQ(Cell(idLib_ArtistName, 1), "a");
    library.RemoveRow(2); // "b", item 1
    library.RemoveRow(1); // "a", item 2 before, 1 after the first removal
    ASSERT_EQ(library.Count(), 3);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(Cell(idLib_ArtistName, r), library.Item(library.ItemOfRow(r)).ArtistName);
    ExpectRowsOnTheirItems();

    // A row whose Index cell is no number is left alone.
    library.Grid().SetCell(0, 1, "x");
    library.RemoveRow(1);
    EXPECT_EQ(library.Count(), 3);

    library.Clear();
    EXPECT_EQ(library.Count(), 0);
    EXPECT_EQ(library.Grid().Rows(), 2);
    EXPECT_EQ(library.Grid().Cell(0, 1), "");
}

TEST_F(LibraryModelTest, BothSortsShareOneDirectionAndTheHeaderArrowFollows)
{
    for (const char* artist : {"b", "c", "a"})
        library.Add(LibraryItem(artist, "x", QString("/m/%1.mp3").arg(artist)));
    const int artist = Col(idLib_ArtistName);
    library.ResetSort();
    library.SortByColumn(artist);
    EXPECT_TRUE(library.SortAscending());
    EXPECT_EQ(library.SortGlyph(), "5");
    EXPECT_EQ(Cell(idLib_ArtistName, 1), "a");
    library.SortByColumn(artist);
    EXPECT_EQ(library.SortGlyph(), "6");
    EXPECT_EQ(Cell(idLib_ArtistName, 1), "c");
    EXPECT_EQ(library.SortedColumn(), artist);
    ExpectRowsOnTheirItems();

    // The arrow stays on its column when columns move; the order setting follows the grid.
    library.MoveColumn(artist, 5);
    EXPECT_EQ(library.SortedColumn(), 5);
    EXPECT_EQ(Col(idLib_ArtistName), 5);
    EXPECT_EQ(Options_Lib_ColumnsOrderString.Value, LibraryColumnOrder(library.Grid()));
    EXPECT_TRUE(Options_Lib_ColumnsOrderString.Value.startsWith("14,2,3,9,1,"));
    struct {
        int sorted, from, to, expected;
    } moves[] = {
        {3, 3, 7, 7}, {3, 1, 3, 2}, {3, 5, 3, 4}, {3, 5, 1, 4}, {3, 1, 5, 2}, {3, 4, 6, 3}, {-1, 2, 4, -1},
    };
    for (const auto& m : moves)
        EXPECT_EQ(MovedSortedColumn(m.sorted, m.from, m.to), m.expected) << m.sorted << " " << m.from << "->" << m.to;
}

TEST_F(LibraryModelTest, ColumnOrderStrings)
{
    StringGridModel grid;
    struct {
        const char* order;
        bool built;
        int cols;
        const char* secondTitle;
    } cases[] = {
        {"14,1,2,3,9,4,5,6,7,8,10,11,12,13,15,", true, 16, "ArtWork"},
        {" 1 , 2,3,4,5,6,7,8,9,10,11,12,13,14,15,", true, 16, "Artist"},
        {"3,2,1,", false, 4, "Title"},                                   // short
        {"0,16,abc,3,2,1,", false, 4, "Title"},                          // junk skipped
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", false, 15, "Artist"},    // no comma after the last
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,1,", false, 17, "Artist"}, // over-long
        {"1,,2,", false, 2, "Artist"},                                   // an empty element ends it
        {"", false, 2, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuildLibraryColumnOrder(grid, c.order), c.built) << c.order;
        EXPECT_EQ(grid.Cols(), c.cols) << c.order;
        EXPECT_EQ(grid.Cell(0, 0), "Index") << c.order;
        EXPECT_EQ(grid.Cell(1, 0), c.secondTitle) << c.order;
    }

    // A rejected setting is replaced by the default order, which then builds.
    Options_Lib_ColumnsOrderString.Value = "3,2,1,";
    SetupLibraryColumns(grid);
    EXPECT_EQ(Options_Lib_ColumnsOrderString.Value, DefaultLibraryColumnOrder());
    EXPECT_EQ(grid.Cols(), 16);
    EXPECT_EQ(LibraryColumnOrder(grid), DefaultLibraryColumnOrder());

    // The columns come in one insertion (each one makes the views lay out again).
    StringGridModel fresh;
    int insertions = 0;
    QObject::connect(&fresh, &QAbstractItemModel::columnsInserted, [&insertions] { ++insertions; });
    ASSERT_TRUE(BuildLibraryColumnOrder(fresh, DefaultLibraryColumnOrder()));
    EXPECT_EQ(fresh.Cols(), 16);
    EXPECT_EQ(insertions, 2); // the Index column's pair, then the rest at once
}

TEST_F(LibraryModelTest, WidthsComeFromTheirSettingsAndHiddenColumnsKeepTheirLastWidth)
{
    StringGridModel& grid = library.Grid();
    EXPECT_EQ(grid.ColWidth(Col(idLib_Index)), 48);
    EXPECT_EQ(grid.ColWidth(Col(idLib_TitleName)), 140);
    EXPECT_EQ(grid.ColWidth(Col(idLib_TitleAlbumGenre)), 0);
    EXPECT_EQ(grid.ColWidth(Col(idLib_DisplayArtWork)), 119);

    Lib_ColumnRecord& title = LibraryColumns[idLib_TitleName];
    grid.SetColWidth(Col(idLib_TitleName), 77);
    SetLibraryColumnVisible(title, false, grid);
    EXPECT_EQ(grid.ColWidth(Col(idLib_TitleName)), 0);
    EXPECT_FALSE(IsLibraryColumnVisible(title, grid));
    SetLibraryColumnVisible(title, false, grid); // hiding twice keeps the width
    SetLibraryColumnVisible(title, true, grid);
    EXPECT_EQ(grid.ColWidth(Col(idLib_TitleName)), 77);

    // A column never shown comes back at 64.
    Lib_ColumnRecord& genre = LibraryColumns[idLib_TitleAlbumGenre];
    genre.ColumnWidth = 0;
    SetLibraryColumnVisible(genre, true, grid);
    EXPECT_EQ(grid.ColWidth(Col(idLib_TitleAlbumGenre)), 64);

    StoreLibraryColumnWidths(grid);
    EXPECT_EQ(Options_Lib_TitleNameColRecWidth.Value, 77);
    EXPECT_EQ(Options_Lib_TitleAlbumGenreColRecWidth.Value, 64);
    // Widths are found by title, wherever the column stands.
    library.MoveColumn(Col(idLib_TitleName), 1);
    Options_Lib_TitleNameColRecWidth.Value = 90;
    RestoreLibraryColumnWidths(grid);
    EXPECT_EQ(grid.ColWidth(1), 90);
}

TEST_F(LibraryModelTest, ADoubleClickedRowSendsItsWholeAlbumButNoCDTracks)
{
    library.Add(LibraryItem("Band", "First", "/m/1.mp3"));
    library.Add(LibraryItem("Other", "First", "/m/2.mp3"));
    library.Add(LibraryItem("BAND", "first", "/m/3.mp3"));
    library.Add(LibraryItem("Band", "First", "Track04.cda", "0a0b0c0d"));
    library.Add(LibraryItem("", "", "/m/5.mp3"));
    library.Add(LibraryItem("", "", "/m/6.mp3"));
    std::vector<QStringList> sent;
    const LibraryPlaylistAdder old = SetLibraryPlaylistAdder([&](const QStringList& paths) { sent.push_back(paths); });

    AddLibraryRowToPlaylist(library, 3);
    AddLibraryRowToPlaylist(library, 6); // empty artist and album form an album too
    AddLibraryRowToPlaylist(library, 4); // a CD track
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (QStringList{"/m/1.mp3", "/m/3.mp3"}));
    EXPECT_EQ(sent[1], (QStringList{"/m/5.mp3", "/m/6.mp3"}));
    EXPECT_EQ(ui->MessageTexts(), QStringList{LibraryCDTrackMessage()});
    EXPECT_EQ(LibraryCDTrackMessage(), "This is a CD track.\rInsert CD and add files with ADD Dir instead");

    // Selected rows: their own files; a CD track and an unreadable Index are reported.
    ui->messages.clear();
    library.Grid().SetCell(0, 2, "?");
    AddSelectedLibraryRowsToPlaylist(library, 0, 4);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2], (QStringList{"/m/1.mp3", "/m/3.mp3", "/m/5.mp3"}));
    EXPECT_EQ(ui->MessageTexts(), (QStringList{"Index Error", LibraryCDTrackMessage()}));
    SetLibraryPlaylistAdder(old);
}

TEST_F(LibraryModelTest, ByDefaultPathsGoThroughThePlaylistsOwnAdding)
{
    // As with any file added: a playable name becomes a row titled from its name; a name of no
    // playable type is dropped.
    RegisterBuiltInStreamTypes();
    library.Add(LibraryItem("Band", "First", "/m/Band - Song.mp3"));
    library.Add(LibraryItem("Band", "First", "/m/cover.jpg"));
    const int before = PlayListBox().Count();
    AddLibraryRowToPlaylist(library, 1);
    ASSERT_EQ(PlayListBox().Count(), before + 1);
    EXPECT_EQ(PlayListBox().Text(before), "/m/Band - Song.mp3");
    EXPECT_EQ(PlayListBox().Item(before).TitleName, "Song");
    PlayListBox().Remove(before);
    ClearSupportedFileTypes();
}

TEST_F(LibraryModelTest, AddingWithTheLibraryClosedLoadsItFirstAndExitSavesIt)
{
    LibraryModel saved;
    saved.SetupColumns();
    saved.Add(LibraryItem("A", "B", "/m/old.mp3"));
    ASSERT_TRUE(SaveLibraryFile(saved, LibraryFileName()));

    ASSERT_FALSE(LibraryIsOpen());
    LibraryForAdding().Add(LibraryItem("A", "B", "/m/new.mp3"));
    EXPECT_EQ(TheLibrary().Count(), 2);
    SaveLibraryAtExit();
    CloseLibrary();
    ASSERT_FALSE(LibraryIsOpen());
    SaveLibraryAtExit(); // nothing loaded: the file stays as it is

    LibraryModel reread;
    reread.SetupColumns();
    ASSERT_TRUE(LoadLibraryFile(reread, LibraryFileName()));
    ASSERT_EQ(reread.Count(), 2);
    EXPECT_EQ(reread.Item(1).FullPathAndFilename, "/m/new.mp3");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LibraryModelTest, DatesShowInLocalTimeAcrossSummerTime)
{
    const QByteArray oldZone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    ASSERT_EQ(QDateTime::fromSecsSinceEpoch(1711846800).offsetFromUtc(), 7200);
    // Either side of a summer-time change, and days apart.
    const int32_t dates[] = {1711846799, 1711846800, 1711850400, 1729990800, 1730000000, 1000000000};
    for (int32_t date : dates) {
        TLibraryForSongsItem item = LibraryItem("A", "B", QString("/m/%1.mp3").arg(date));
        item.FileDate = date;
        library.Add(item);
        EXPECT_EQ(Cell(idLib_FileDate, library.Count()),
                  QLocale::system().toString(QDateTime::fromSecsSinceEpoch(date), QLocale::ShortFormat))
            << date;
    }
    oldZone.isNull() ? qunsetenv("TZ") : qputenv("TZ", oldZone);
    tzset();
}

TEST_F(LibraryModelTest, PlaylistItemsComeInOnceWithTheirFields)
{
    TPlayListBoxItem song;
    song.FullPathAndFilename = "/m/big.flac";
    song.ArtistName = "A";
    song.AlbumName = "B";
    song.TitleName = "T";
    song.TitleAlbumGenre = "G";
    song.TitleAlbumYear = "2001";
    song.TitleCDIndex = 3;
    song.PlaybackStartPos = 5;
    song.PlaybackEndPos = 9;
    song.FilePlaybackLength = 61;
    song.FileSize = 3221225472; // 3 GiB
    song.FileDate = 1234;
    EXPECT_TRUE(AddPlaylistItemToLibrary(library, song, ""));
    EXPECT_FALSE(AddPlaylistItemToLibrary(library, song, ""));
    ASSERT_EQ(library.Count(), 1);
    const TLibraryForSongsItem& item = library.Item(0);
    EXPECT_EQ(item,
              (TLibraryForSongsItem{"A", "B", "T", "G", "2001", 3, 5, 9, 61, 3221225472, 1234, 0, "", "/m/big.flac"}));
    EXPECT_EQ(Cell(idLib_FileSize, 1), "3145728");
    EXPECT_EQ(LibraryLengthText(Cell(idLib_FilePlaybackLength, 1)), "01:01");
    // The blank row an empty grid keeps shows no length; a zero length still shows.
    EXPECT_EQ(LibraryLengthText(""), "");
    EXPECT_EQ(LibraryLengthText("0"), "00:00");
}
