// The media library window's mouse rules and menus: the double click, the row menu on the
// selection of the press, file information, the scroll slider and the artwork panel.
#include "tests/library/database_form_fixture.h"

using namespace morvex;
using namespace morvex::test;

namespace {

TEST_F(DatabaseFormTest, DoubleClickSendsTheWholeAlbumAndACDTrackShowsTheMessage)
{
    // Grid row 0 is the header, so row r shows item r − 1. Items 1 and 3 differ only in case, and
    // the .cda item shares their album.
    ShowWith({LibraryItem("Band", "First", "/m/1.mp3"), LibraryItem("Other", "Second", "/m/2.mp3"),
              LibraryItem("band", "FIRST", "/m/3.mp3"), LibraryItem("Band", "First", "Track04.cda", "0a0b0c0d")});
    std::vector<QStringList> sent;
    // Captures what would go to the playlist; the old adder is put back at the end.
    const LibraryPlaylistAdder old = SetLibraryPlaylistAdder([&](const QStringList& paths) { sent.push_back(paths); });
    const int title = Col(idLib_TitleName);

    Grid().SetCurrentCell(title, 3);
    // Grid row 3 ("band", "FIRST") sends both files of the album, matched without regard to case.
    // The CD track of the same album is not among them.
    window->CDDatabaseStringGridDblClick(CellPoint(title, 3));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (QStringList{"/m/1.mp3", "/m/3.mp3"}));

    Grid().SetCurrentCell(title, 4);
    // Row 4 is the CD track: nothing is sent, and the message is shown instead.
    window->CDDatabaseStringGridDblClick(CellPoint(title, 4));
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(ui->MessageTexts(), QStringList{"This is a CD track.\rInsert CD and add files with ADD Dir instead"});

    // A double click on a header border sizes the column to its widest text and stores it.
    const QRect header = Grid().CellRect(title, 0);
    // One pixel inside the right edge of the title's header cell counts as the column border.
    window->CDDatabaseStringGridDblClick(QPoint(header.right() - 1, header.center().y()));
    EXPECT_TRUE(window->ColumnsAutoSized);
    EXPECT_EQ(Options_Lib_TitleNameColRecWidth.Value, Grid().columnWidth(title));
    // A header double click sends nothing to the playlist.
    EXPECT_EQ(sent.size(), 1u);
    SetLibraryPlaylistAdder(old);
}

TEST_F(DatabaseFormTest, RowMenuWorksOnTheSelectionOfThePress)
{
    ShowWith({LibraryItem("a", "x", "/1"), LibraryItem("b", "x", "/2"), LibraryItem("c", "x", "/3"),
              LibraryItem("d", "x", "/4")});
    EXPECT_EQ(Captions(*window->PopupMenu1),
              (QStringList{"View File Info", "Open Containing Folder", "-", "Add Selected To Playlist", "-",
                           "Search Library", "Sort Library", "-", "Remove Selected"}));
    EXPECT_EQ(Captions(*window->ListButtonPopupMenu),
              (QStringList{"Import Local CDDB", "-", "Remove All Items !!!!!!"}));
    const int artist = Col(idLib_ArtistName);

    // Rows 2 and 3 selected; a right click on row 4 keeps them and opens the row menu.
    Grid().selectRow(1);
    // View rows 1 and 2 hold "/2" and "/3", which the window reports as SelectionTop 2 and
    // SelectionBottom 3.
    Grid().selectionModel()->select(Grid().model()->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The press lands outside the selection, yet the selection stays for the menu.
    window->CDDatabaseStringGridMouseDown(Qt::RightButton, CellPoint(artist, 4));
    window->CDDatabaseStringGridMouseUp(Qt::RightButton, CellPoint(artist, 4));
    EXPECT_EQ(window->SelectionTop, 2);
    EXPECT_EQ(window->SelectionBottom, 3);
    EXPECT_TRUE(window->PopupMenu1->isVisible());
    // Actions are triggered directly, so the visible menu is hidden first.
    window->PopupMenu1->hide();
    std::vector<QStringList> sent;
    const LibraryPlaylistAdder old = SetLibraryPlaylistAdder([&](const QStringList& paths) { sent.push_back(paths); });
    Trigger(*window->PopupMenu1, "Add Selected To Playlist");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (QStringList{"/2", "/3"}));
    SetLibraryPlaylistAdder(old);
    // Removing "/2" and "/3" leaves "/1" and "/4", with "/4" now at index 1.
    Trigger(*window->PopupMenu1, "Remove Selected");
    ASSERT_EQ(Library().Count(), 2);
    EXPECT_EQ(Library().Item(1).FullPathAndFilename, "/4");

    // With one row selected the cursor moves to the clicked row first.
    Grid().selectRow(0);
    // With one row selected, the right press moves the cursor to grid row 2 ("/4" after the
    // removal).
    window->CDDatabaseStringGridMouseDown(Qt::RightButton, CellPoint(artist, 2));
    window->CDDatabaseStringGridMouseUp(Qt::RightButton, CellPoint(artist, 2));
    window->PopupMenu1->hide();
    EXPECT_EQ(Grid().CurrentRow(), 2);
    EXPECT_EQ(window->SelectionTop, 2);
    ui->openedPaths.clear();
    Trigger(*window->PopupMenu1, "Open Containing Folder");
    // The folder of "/4" is "/".
    EXPECT_EQ(ui->openedPaths, std::vector<QString>{"/"});

    Trigger(*window->ListButtonPopupMenu, "Remove All Items !!!!!!");
    EXPECT_EQ(Library().Count(), 0);
}

TEST_F(DatabaseFormTest, FileInfoOfTheCursorRowGoesOutWithItsDiscId)
{
    ShowWith({LibraryItem("a", "x", "/m/1.mp3"), LibraryItem("b", "y", "Track02.cda", "0a0b0c0d")});
    std::vector<std::pair<QString, QString>> shown;
    const FileInfoCallbackSet old = FileInfoCallbacks;
    FileInfoCallbacks.ShowFileInfo = [&](const QString& path, const QString& disc) { shown.emplace_back(path, disc); };
    // Grid row 2 is the CD track. The menu item and the skin's button each send its path with its
    // disc id.
    Grid().SetCurrentCell(1, 2);
    Trigger(*window->PopupMenu1, "View File Info");
    ShowLibraryItemFileInfo(); // the skin's file-information button
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], std::make_pair(QString("Track02.cda"), QString("0a0b0c0d")));
    // After "?" is written into column 0 of the cursor row, the lookup fails: nothing is sent and
    // "Index Error" is shown.
    Library().Grid().SetCell(0, 2, "?");
    ShowLibraryItemFileInfo();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(ui->MessageTexts(), QStringList{"Index Error"});
    FileInfoCallbacks = old;
}

TEST_F(DatabaseFormTest, SliderScrollsTheGridAndTheListButtonOpensItsMenu)
{
    std::vector<TLibraryForSongsItem> items;
    // 200 items make the grid scroll.
    for (int i = 0; i < 200; ++i)
        items.push_back(LibraryItem("a", "x", QString("/%1").arg(i)));
    ShowWith(items);
    QScrollBar& bar = *Grid().verticalScrollBar();
    ASSERT_GT(bar.maximum(), 0);
    // As the expectations read, slider 100 is the top and 0 the bottom. With 200 items, 50 is
    // expected at position 100, or at the bar's maximum if that is smaller.
    ScrollLibraryToSliderValue(100);
    EXPECT_EQ(bar.value(), 0);
    ScrollLibraryToSliderValue(50);
    EXPECT_EQ(bar.value(), std::min(100, bar.maximum()));
    ScrollLibraryToSliderValue(0);
    EXPECT_EQ(bar.value(), bar.maximum());

    PopupLibraryListButtonMenu(QPoint(10, 10));
    EXPECT_TRUE(window->ListButtonPopupMenu->isVisible());
    window->ListButtonPopupMenu->hide();
}

TEST_F(DatabaseFormTest, ArtworkPanelCoversTheCursorRowsArtWorkCellAndLoadsEachAlbumOnce)
{
    std::vector<QString> albums;
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    const FileInfoCallbackSet old = FileInfoCallbacks;
    // Records the album asked for each load and returns a plain red picture.
    FileInfoCallbacks.LoadArtwork = [&](const LibraryArtworkSource& source) {
        albums.push_back(source.Album);
        return red;
    };
    // "One" and "one" count as one album. "Two/.." is asked for as "Two_..", with its slash
    // replaced.
    ShowWith({LibraryItem("a", "One", "/1"), LibraryItem("a", "one", "/2"), LibraryItem("a", "Two/..", "/3")});
    const int art = Col(idLib_DisplayArtWork);
    ASSERT_GT(Grid().columnWidth(art), 0);
    for (int row : {1, 2, 3}) {
        Grid().SetCurrentCell(1, row);
        // Lets the panel update after each cursor move before the next one.
        QApplication::processEvents();
    }
    EXPECT_EQ(albums, (std::vector<QString>{"One", "Two_.."}));
    EXPECT_TRUE(window->AlbumArtworkPanel->isVisible());
    const QRect panel = window->AlbumArtworkPanel->geometry();
    EXPECT_EQ(panel.width(), Grid().columnWidth(art));
    // The panel is square and as wide as the ArtWork column.
    EXPECT_EQ(panel.height(), panel.width());
    EXPECT_FALSE(window->AlbumImage->pixmap().isNull());

    // Hidden with the ArtWork column.
    Library().Grid().SetColWidth(art, 0);
    QApplication::processEvents();
    EXPECT_FALSE(window->AlbumArtworkPanel->isVisible());
    FileInfoCallbacks = old;
}

} // namespace
