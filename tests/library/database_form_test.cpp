// The media library window: its grid inside the skin's frame, the library's life with the
// window, the shared sort direction, columns hidden and shown from the window, the mouse rules
// and menus, the total text and the artwork panel.
#include "library/database_form.h"
#include "library/library_seams.h"
#include "library/library_display_items_form.h"
#include "library/library_file.h"
#include "library/library_grid_view.h"
#include "library/library_store.h"
#include "library/library_to_playlist.h"
#include "library/library_window_actions.h"
#include "library/sort_dialog_form.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_table.h"
#include "skin/skin_loader.h"
#include "skin/skin_text_settings.h"
#include "skin/skin_window_layout.h"
#include "windows/form_timers.h"

#include "tests/library/library_fixtures.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <memory>

using namespace morvex;
using namespace morvex::test;

namespace {

// A library window of its own (with the sort dialog and column chooser it opens) over the
// program's library, in a program folder of its own.
struct DatabaseFormTest : ::testing::Test {
    TempProgramFolder folder;
    UiRecorder ui;
    std::unique_ptr<TMORVEX_DatabaseForm> window;
    std::unique_ptr<TSortDialogForm> sortDialog;
    std::unique_ptr<TLibraryDisplayItemsForm> chooser;

    void SetUp() override
    {
        ResetLibrarySettings();
        FillDefaultSkinControls();
        CloseLibrary();
        window = std::make_unique<TMORVEX_DatabaseForm>();
        MORVEX_DatabaseForm = window.get();
        sortDialog = std::make_unique<TSortDialogForm>();
        SortDialogForm = sortDialog.get();
        chooser = std::make_unique<TLibraryDisplayItemsForm>();
        LibraryDisplayItemsForm = chooser.get();
        window->resize(640, 300);
    }
    void TearDown() override
    {
        window->hide();
        MORVEX_DatabaseForm = nullptr;
        SortDialogForm = nullptr;
        LibraryDisplayItemsForm = nullptr;
        window.reset();
        CloseLibrary();
    }
    LibraryModel& library() { return TheLibrary(); }
    LibraryGridView& grid() { return *window->CDDatabaseStringGrid; }
    int col(ID_Lib_Order_Indexes column) { return library().columnOf(column); }
    // A library file holding these items, then the window shown on it.
    void showWith(const std::vector<TLibraryForSongsItem>& items)
    {
        LibraryModel saved;
        saved.setupColumns();
        for (const TLibraryForSongsItem& item : items)
            saved.add(item);
        ASSERT_TRUE(SaveLibraryFile(saved, LibraryFileName()));
        window->show();
        QApplication::processEvents();
    }
    // The middle of a cell in grid coordinates.
    QPoint cellPoint(int gridCol, int gridRow) { return grid().cellRect(gridCol, gridRow).center(); }
    QStringList captions(const QMenu& menu)
    {
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts << (action->isSeparator() ? "-" : action->text());
        return texts;
    }
    void trigger(QMenu& menu, const QString& caption)
    {
        for (QAction* action : menu.actions())
            if (action->text() == caption)
                return action->trigger();
        ADD_FAILURE() << "no menu item " << caption.toStdString();
    }
};

TEST_F(DatabaseFormTest, GridSitsInsideTheSkinFrame)
{
    const int left = SkinControlTable[CDDatabaseForm_DBVerticalLeftImage].Width;
    const int right = SkinControlTable[CDDatabaseForm_DBVerticalRightImage].Width;
    const int top = SkinControlTable[CDDatabaseForm_DBTitleBarLeftImage].Height;
    const int bottom = SkinControlTable[CDDatabaseForm_DBBottomLeftImage].Height;
    ASSERT_GT(left, 0);
    ASSERT_GT(top, 0);
    window->show();
    for (QSize size : {QSize(420, 300), QSize(275, 116)}) {
        window->resize(size);
        const QRect inner(left, top, size.width() - left - right, size.height() - top - bottom);
        EXPECT_EQ(window->DBScrollBox->geometry(), inner);
        // The grid's own scroll bar lies in the 20 pixels the box cuts off.
        EXPECT_EQ(grid().geometry(), QRect(0, 0, inner.width() + 20, inner.height()));
        EXPECT_EQ(grid().parentWidget(), window->DBScrollBox);
    }
    EXPECT_EQ(window->windowTitle(), "MORVEX_Database");
}

TEST_F(DatabaseFormTest, ShowingLoadsHidingWritesAndClosingWithTheWindowShownWrites)
{
    // First show without a library file: the message, an empty grid; hiding writes an empty file.
    window->show();
    EXPECT_EQ(ui->messageTexts(), QStringList{"Loading CDDatabase Failed..."});
    EXPECT_EQ(grid().model()->rowCount(), 1);   // the one empty data row
    window->hide();
    EXPECT_TRUE(QFile::exists(LibraryFileName()));
    EXPECT_EQ(QFileInfo(LibraryFileName()).size(), 0);
    ui->messages.clear();

    // Added while hidden: shown once the window opens; the window's grid is the library's.
    LibraryForAdding().add(LibraryItem("A", "B", "/m/hidden.mp3"));
    window->show();
    ASSERT_EQ(library().count(), 1);
    EXPECT_EQ(grid().model()->data(grid().model()->index(0, col(idLib_FullPathAndFilename))).toString(),
              "/m/hidden.mp3");

    // Added while shown, then the program closes with the window open.
    LibraryForAdding().add(LibraryItem("A", "B", "/m/shown.mp3"));
    SaveLibraryAtExit();
    LibraryModel reread;
    reread.setupColumns();
    ASSERT_TRUE(LoadLibraryFile(reread, LibraryFileName()));
    ASSERT_EQ(reread.count(), 2);
    EXPECT_EQ(reread.item(1).FullPathAndFilename, "/m/shown.mp3");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(DatabaseFormTest, HeaderClickAndSortDialogReverseOneSharedDirection)
{
    showWith({LibraryItem("b", "x", "/b"), LibraryItem("c", "x", "/c"), LibraryItem("a", "x", "/a")});
    const int artist = col(idLib_ArtistName);
    auto firstArtist = [&] { return library().grid().cell(artist, 1); };

    // A real click on the Artist header: the first sort after showing is ascending.
    QHeaderView& header = *grid().horizontalHeader();
    const QPoint at(header.sectionViewportPosition(artist) + header.sectionSize(artist) / 2, header.height() / 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, header.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(header.viewport(), &event);
    }
    EXPECT_EQ(firstArtist(), "a");
    EXPECT_EQ(library().sortedColumn(), artist);
    EXPECT_EQ(library().sortGlyph(), "5");

    // The sort dialog, on the same column, goes the other way.
    ui->modalHandler = [&](QDialog& dialog) {
        EXPECT_EQ(&dialog, sortDialog.get());
        sortDialog->FormShow();
        sortDialog->RadioGroup1Buttons->button(artist - 1)->click();
        sortDialog->OKBtnClick();
        return int(QDialog::Accepted);
    };
    trigger(*window->PopupMenu1, "Sort Library");
    EXPECT_EQ(firstArtist(), "c");
    EXPECT_EQ(library().sortGlyph(), "6");
    EXPECT_EQ(grid().currentCol(), artist);   // choosing the entry moved the cursor there

    window->CDDatabaseStringGridHeaderClick(true, artist);
    EXPECT_EQ(firstArtist(), "a");

    // Shown again: the direction starts anew.
    window->hide();
    window->show();
    window->CDDatabaseStringGridHeaderClick(true, artist);
    EXPECT_TRUE(library().sortAscending());
}

TEST_F(DatabaseFormTest, ColumnChooserHidesAndShowsColumnsKeepingTheLastWidth)
{
    showWith({LibraryItem("a", "x", "/a")});
    const int title = col(idLib_TitleName);
    library().grid().setColWidth(title, 150);   // as after the user dragged its border
    bool tick = false;
    ui->modalHandler = [&](QDialog& dialog) {
        chooser->FormShow();
        chooser->CheckBoxes[idLib_TitleName]->setChecked(tick);
        chooser->FormHide();
        return int(QDialog::Accepted);
    };
    // The column menu opens from a right press on the header row.
    window->CDDatabaseStringGridMouseDown(Qt::RightButton, cellPoint(col(idLib_ArtistName), 0));
    EXPECT_TRUE(window->VisibleColumnsPopupMenu->isVisible());
    EXPECT_EQ(captions(*window->VisibleColumnsPopupMenu), QStringList{"Select Visible Columns"});
    window->VisibleColumnsPopupMenu->hide();

    trigger(*window->VisibleColumnsPopupMenu, "Select Visible Columns");
    EXPECT_TRUE(grid().isColumnHidden(title));
    EXPECT_EQ(Options_Lib_TitleNameColRecWidth.Value, 0);
    tick = true;
    trigger(*window->VisibleColumnsPopupMenu, "Select Visible Columns");
    EXPECT_FALSE(grid().isColumnHidden(title));
    EXPECT_EQ(grid().columnWidth(title), 150);
    EXPECT_EQ(Options_Lib_TitleNameColRecWidth.Value, 150);
}

TEST_F(DatabaseFormTest, DoubleClickSendsTheWholeAlbumAndACDTrackShowsTheMessage)
{
    showWith({LibraryItem("Band", "First", "/m/1.mp3"), LibraryItem("Other", "Second", "/m/2.mp3"),
              LibraryItem("band", "FIRST", "/m/3.mp3"), LibraryItem("Band", "First", "Track04.cda", "0a0b0c0d")});
    std::vector<QStringList> sent;
    const LibraryPlaylistAdder old = SetLibraryPlaylistAdder([&](const QStringList& paths) { sent.push_back(paths); });
    const int title = col(idLib_TitleName);

    grid().setCurrentCell(title, 3);
    window->CDDatabaseStringGridDblClick(cellPoint(title, 3));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (QStringList{"/m/1.mp3", "/m/3.mp3"}));

    grid().setCurrentCell(title, 4);
    window->CDDatabaseStringGridDblClick(cellPoint(title, 4));
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(ui->messageTexts(), QStringList{"This is a CD track.\rInsert CD and add files with ADD Dir instead"});

    // A double click on a header border sizes the column to its widest text and stores it.
    const QRect header = grid().cellRect(title, 0);
    window->CDDatabaseStringGridDblClick(QPoint(header.right() - 1, header.center().y()));
    EXPECT_TRUE(window->ColumnsAutoSized);
    EXPECT_EQ(Options_Lib_TitleNameColRecWidth.Value, grid().columnWidth(title));
    EXPECT_EQ(sent.size(), 1u);
    SetLibraryPlaylistAdder(old);
}

TEST_F(DatabaseFormTest, RowMenuWorksOnTheSelectionOfThePress)
{
    showWith({LibraryItem("a", "x", "/1"), LibraryItem("b", "x", "/2"), LibraryItem("c", "x", "/3"),
              LibraryItem("d", "x", "/4")});
    EXPECT_EQ(captions(*window->PopupMenu1),
              (QStringList{"View File Info", "Open Containing Folder", "-", "Add Selected To Playlist", "-",
                           "Search Library", "Sort Library", "-", "Remove Selected"}));
    EXPECT_EQ(captions(*window->ListButtonPopupMenu),
              (QStringList{"Import Local CDDB", "-", "Remove All Items !!!!!!"}));
    const int artist = col(idLib_ArtistName);

    // Rows 2 and 3 selected; a right click on row 4 keeps them and opens the row menu.
    grid().selectRow(1);
    grid().selectionModel()->select(grid().model()->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    window->CDDatabaseStringGridMouseDown(Qt::RightButton, cellPoint(artist, 4));
    window->CDDatabaseStringGridMouseUp(Qt::RightButton, cellPoint(artist, 4));
    EXPECT_EQ(window->SelectionTop, 2);
    EXPECT_EQ(window->SelectionBottom, 3);
    EXPECT_TRUE(window->PopupMenu1->isVisible());
    window->PopupMenu1->hide();
    std::vector<QStringList> sent;
    const LibraryPlaylistAdder old = SetLibraryPlaylistAdder([&](const QStringList& paths) { sent.push_back(paths); });
    trigger(*window->PopupMenu1, "Add Selected To Playlist");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (QStringList{"/2", "/3"}));
    SetLibraryPlaylistAdder(old);
    trigger(*window->PopupMenu1, "Remove Selected");
    ASSERT_EQ(library().count(), 2);
    EXPECT_EQ(library().item(1).FullPathAndFilename, "/4");

    // With one row selected the cursor moves to the clicked row first.
    grid().selectRow(0);
    window->CDDatabaseStringGridMouseDown(Qt::RightButton, cellPoint(artist, 2));
    window->CDDatabaseStringGridMouseUp(Qt::RightButton, cellPoint(artist, 2));
    window->PopupMenu1->hide();
    EXPECT_EQ(grid().currentRow(), 2);
    EXPECT_EQ(window->SelectionTop, 2);
    ui->openedPaths.clear();
    trigger(*window->PopupMenu1, "Open Containing Folder");
    EXPECT_EQ(ui->openedPaths, std::vector<QString>{"/"});

    trigger(*window->ListButtonPopupMenu, "Remove All Items !!!!!!");
    EXPECT_EQ(library().count(), 0);
}

TEST_F(DatabaseFormTest, FileInfoOfTheCursorRowGoesOutWithItsDiscId)
{
    showWith({LibraryItem("a", "x", "/m/1.mp3"), LibraryItem("b", "y", "Track02.cda", "0a0b0c0d")});
    std::vector<std::pair<QString, QString>> shown;
    const LibraryWindowSeams old = LibrarySeams;
    LibrarySeams.ShowFileInfo = [&](const QString& path, const QString& disc) { shown.emplace_back(path, disc); };
    grid().setCurrentCell(1, 2);
    trigger(*window->PopupMenu1, "View File Info");
    ShowLibraryItemFileInfo();   // the skin's file-information button
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], std::make_pair(QString("Track02.cda"), QString("0a0b0c0d")));
    library().grid().setCell(0, 2, "?");
    ShowLibraryItemFileInfo();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(ui->messageTexts(), QStringList{"Index Error"});
    LibrarySeams = old;
}

TEST_F(DatabaseFormTest, TotalTextTicksEvery400MsOnlyWhileShown)
{
    EnableFormTimers();
    EXPECT_FALSE(window->Timer1->isActive());
    showWith({LibraryItem("a", "x", "/1"), LibraryItem("b", "x", "/2")});
    EXPECT_TRUE(window->Timer1->isActive());
    EXPECT_EQ(window->Timer1->interval(), 400);
    SkinLoaded = true;
    window->Timer1Timer();
    SkinLoaded = false;
    EXPECT_EQ(GetControlText(CDDatabaseForm_DBTextWindow), "Total Songs: 2");
    window->hide();
    EXPECT_FALSE(window->Timer1->isActive());
    DisableFormTimers();
    window->show();
    EXPECT_FALSE(window->Timer1->isActive());
}

TEST_F(DatabaseFormTest, RowHeightAndFontFollowTheSkinsLibraryTextSettings)
{
    const DatabaseTextSettingsRecord saved = DatabaseTextSettings;
    DatabaseTextSettings.Font = "DejaVu Sans";
    DatabaseTextSettings.FontHeight = 16;   // a cell height
    DatabaseTextSettings.ItemHeight = 22;
    ASSERT_TRUE(SkinLoaderHooks().putTextSettings);
    SkinLoaderHooks().putTextSettings();
    EXPECT_EQ(grid().defaultRowHeight(), 22);
    EXPECT_EQ(grid().verticalHeader()->defaultSectionSize(), 22);
    EXPECT_EQ(grid().horizontalHeader()->height(), 22);
    // The characters and their leading fit in the font height; the characters alone do not fill it.
    const QFontMetrics metrics(grid().font());
    EXPECT_LE(metrics.height(), 16);
    EXPECT_GE(metrics.height(), 13);
    EXPECT_LT(grid().font().pixelSize(), 16);
    DatabaseTextSettings = saved;
}

TEST_F(DatabaseFormTest, SliderScrollsTheGridAndTheListButtonOpensItsMenu)
{
    std::vector<TLibraryForSongsItem> items;
    for (int i = 0; i < 200; ++i)
        items.push_back(LibraryItem("a", "x", QString("/%1").arg(i)));
    showWith(items);
    QScrollBar& bar = *grid().verticalScrollBar();
    ASSERT_GT(bar.maximum(), 0);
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
    const LibraryWindowSeams old = LibrarySeams;
    LibrarySeams.LoadArtwork = [&](const LibraryArtworkSource& source) {
        albums.push_back(source.Album);
        return red;
    };
    showWith({LibraryItem("a", "One", "/1"), LibraryItem("a", "one", "/2"), LibraryItem("a", "Two/..", "/3")});
    const int art = col(idLib_DisplayArtWork);
    ASSERT_GT(grid().columnWidth(art), 0);
    for (int row : {1, 2, 3}) {
        grid().setCurrentCell(1, row);
        QApplication::processEvents();
    }
    EXPECT_EQ(albums, (std::vector<QString>{"One", "Two_.."}));
    EXPECT_TRUE(window->AlbumArtworkPanel->isVisible());
    const QRect panel = window->AlbumArtworkPanel->geometry();
    EXPECT_EQ(panel.width(), grid().columnWidth(art));
    EXPECT_EQ(panel.height(), panel.width());
    EXPECT_FALSE(window->AlbumImage->pixmap().isNull());

    // Hidden with the ArtWork column.
    library().grid().setColWidth(art, 0);
    QApplication::processEvents();
    EXPECT_FALSE(window->AlbumArtworkPanel->isVisible());
    LibrarySeams = old;
}

} // namespace
