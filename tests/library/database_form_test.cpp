// The media library window: its grid inside the skin's frame, the library's life with the
// window, the shared sort direction, columns hidden and shown from the window, the total text
// and the skin's text settings on the grid.
#include "tests/library/database_form_fixture.h"
#include "windows/click_procedures.h"

#include <algorithm>

#include "skin/skin_bitmap_copy.h"

#include <QImage>

using namespace morvex;
using namespace morvex::test;

namespace {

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
        EXPECT_EQ(Grid().geometry(), QRect(0, 0, inner.width() + 20, inner.height()));
        EXPECT_EQ(Grid().parentWidget(), window->DBScrollBox);
    }
    EXPECT_EQ(window->windowTitle(), "MORVEX_Database");
}

TEST_F(DatabaseFormTest, ShowingLoadsHidingWritesAndClosingWithTheWindowShownWrites)
{
    // First show without a library file: the message, an empty grid; hiding writes an empty file.
    window->show();
    EXPECT_EQ(ui->MessageTexts(), QStringList{"Loading CDDatabase Failed..."});
    EXPECT_EQ(Grid().model()->rowCount(), 1); // the one empty data row
    window->hide();
    EXPECT_TRUE(QFile::exists(LibraryFileName()));
    EXPECT_EQ(QFileInfo(LibraryFileName()).size(), 0);
    ui->messages.clear();

    // Added while hidden: shown once the window opens; the window's grid is the library's.
    LibraryForAdding().Add(LibraryItem("A", "B", "/m/hidden.mp3"));
    window->show();
    ASSERT_EQ(Library().Count(), 1);
    EXPECT_EQ(Grid().model()->data(Grid().model()->index(0, Col(idLib_FullPathAndFilename))).toString(),
              "/m/hidden.mp3");

    // Added while shown, then the program closes with the window open.
    LibraryForAdding().Add(LibraryItem("A", "B", "/m/shown.mp3"));
    SaveLibraryAtExit();
    LibraryModel reread;
    reread.SetupColumns();
    ASSERT_TRUE(LoadLibraryFile(reread, LibraryFileName()));
    ASSERT_EQ(reread.Count(), 2);
    EXPECT_EQ(reread.Item(1).FullPathAndFilename, "/m/shown.mp3");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(DatabaseFormTest, HeaderClickAndSortDialogReverseOneSharedDirection)
{
    ShowWith({LibraryItem("b", "x", "/b"), LibraryItem("c", "x", "/c"), LibraryItem("a", "x", "/a")});
    const int artist = Col(idLib_ArtistName);
    auto firstArtist = [&] { return Library().Grid().Cell(artist, 1); };

    // A real click on the Artist header: the first sort after showing is ascending.
    QHeaderView& header = *Grid().horizontalHeader();
    const QPoint at(header.sectionViewportPosition(artist) + header.sectionSize(artist) / 2, header.height() / 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, header.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(header.viewport(), &event);
    }
    EXPECT_EQ(firstArtist(), "a");
    EXPECT_EQ(Library().SortedColumn(), artist);
    EXPECT_EQ(Library().SortGlyph(), "5");

    // The sort dialog, on the same column, goes the other way.
    ui->modalHandler = [&](QDialog& dialog) {
        EXPECT_EQ(&dialog, sortDialog.get());
        sortDialog->FormShow();
        sortDialog->RadioGroup1Buttons->button(artist - 1)->click();
        sortDialog->OKBtnClick();
        return int(QDialog::Accepted);
    };
    Trigger(*window->PopupMenu1, "Sort Library");
    EXPECT_EQ(firstArtist(), "c");
    EXPECT_EQ(Library().SortGlyph(), "6");
    EXPECT_EQ(Grid().CurrentCol(), artist); // choosing the entry moved the cursor there

    window->CDDatabaseStringGridHeaderClick(true, artist);
    EXPECT_EQ(firstArtist(), "a");

    // Shown again: the direction starts anew.
    window->hide();
    window->show();
    window->CDDatabaseStringGridHeaderClick(true, artist);
    EXPECT_TRUE(Library().SortAscending());
}

TEST_F(DatabaseFormTest, SortButtonSetsUpTheDialogAsTheMenuEntryDoes)
{
    ShowWith({LibraryItem("b", "y", "/b"), LibraryItem("c", "x", "/c"), LibraryItem("a", "z", "/a")});
    const int artist = Col(idLib_ArtistName);
    const int album = Col(idLib_AlbumName);
    Grid().SetCurrentCell(artist, 1);
    ui->modalHandler = [&](QDialog& dialog) {
        EXPECT_EQ(&dialog, sortDialog.get());
        sortDialog->FormShow();
        // The column under the grid's cursor is the one preselected.
        EXPECT_EQ(sortDialog->RadioGroup1Buttons->checkedId(), artist - 1);
        sortDialog->RadioGroup1Buttons->button(album - 1)->click();
        sortDialog->OKBtnClick();
        return int(QDialog::Accepted);
    };
    const auto bindings = LibraryClickBindings();
    const auto sortButton = std::find_if(bindings.begin(), bindings.end(), [](const ClickBinding& binding) {
        return binding.Id == CDDatabaseForm_DBMenu2Buttons;
    });
    ASSERT_NE(sortButton, bindings.end());
    sortButton->Procedure();
    ASSERT_EQ(ui->modalDialogs.size(), 1u);
    EXPECT_NE(Library().Grid().Cell(album, 1), "y"); // sorted on the album, whichever way
    EXPECT_EQ(Library().SortedColumn(), album);
    EXPECT_EQ(Grid().CurrentCol(), album); // the cursor followed the chosen entry
}

TEST_F(DatabaseFormTest, ColumnChooserHidesAndShowsColumnsKeepingTheLastWidth)
{
    ShowWith({LibraryItem("a", "x", "/a")});
    const int title = Col(idLib_TitleName);
    Library().Grid().SetColWidth(title, 150); // as after the user dragged its border
    bool tick = false;
    ui->modalHandler = [&](QDialog& dialog) {
        chooser->FormShow();
        chooser->CheckBoxes[idLib_TitleName]->setChecked(tick);
        chooser->FormHide();
        return int(QDialog::Accepted);
    };
    // The column menu opens from a right press on the header row.
    window->CDDatabaseStringGridMouseDown(Qt::RightButton, CellPoint(Col(idLib_ArtistName), 0));
    EXPECT_TRUE(window->VisibleColumnsPopupMenu->isVisible());
    EXPECT_EQ(Captions(*window->VisibleColumnsPopupMenu), QStringList{"Select Visible Columns"});
    window->VisibleColumnsPopupMenu->hide();

    Trigger(*window->VisibleColumnsPopupMenu, "Select Visible Columns");
    EXPECT_TRUE(Grid().isColumnHidden(title));
    EXPECT_EQ(Options_Lib_TitleNameColRecWidth.Value, 0);
    tick = true;
    Trigger(*window->VisibleColumnsPopupMenu, "Select Visible Columns");
    EXPECT_FALSE(Grid().isColumnHidden(title));
    EXPECT_EQ(Grid().columnWidth(title), 150);
    EXPECT_EQ(Options_Lib_TitleNameColRecWidth.Value, 150);
}

TEST_F(DatabaseFormTest, TotalTextTicksEvery400MsOnlyWhileShown)
{
    EnableFormTimers();
    EXPECT_FALSE(window->Timer1->isActive());
    ShowWith({LibraryItem("a", "x", "/1"), LibraryItem("b", "x", "/2")});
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

// The index column is drawn in the header colour for entries; the blank row of an empty
// library is no entry and shows no grey block under "Index".
TEST_F(DatabaseFormTest, TheBlankRowOfAnEmptyLibraryHasNoHeaderColouredIndexCell)
{
    const DatabaseTextSettingsRecord saved = DatabaseTextSettings;
    DatabaseTextSettings.NormalBG = 0x202020;
    DatabaseTextSettings.Headers = 0x808080;
    window->show();
    ui->messages.clear();
    const auto indexCellColour = [&] {
        QImage image(Grid().viewport()->size(), QImage::Format_ARGB32);
        Grid().viewport()->render(&image);
        const QRect cell = Grid().visualRect(Grid().model()->index(0, 0));
        return QColor(image.pixel(cell.left() + 2, cell.bottom() - 2));
    };
    const QColor normal = ToolkitColourToQColor(DatabaseTextSettings.NormalBG);
    ASSERT_NE(normal, ToolkitColourToQColor(DatabaseTextSettings.Headers));
    EXPECT_EQ(indexCellColour(), normal);

    Library().Add(LibraryItem("Band", "Album", folder.File("song.mp3")));
    Grid().viewport()->update();
    EXPECT_EQ(indexCellColour(), ToolkitColourToQColor(DatabaseTextSettings.Headers));
    DatabaseTextSettings = saved;
}

TEST_F(DatabaseFormTest, RowHeightAndFontFollowTheSkinsLibraryTextSettings)
{
    const DatabaseTextSettingsRecord saved = DatabaseTextSettings;
    DatabaseTextSettings.Font = "DejaVu Sans";
    DatabaseTextSettings.FontHeight = 16; // a cell height
    DatabaseTextSettings.ItemHeight = 22;
    ASSERT_TRUE(SkinLoaderHooks().putTextSettings);
    SkinLoaderHooks().putTextSettings();
    EXPECT_EQ(Grid().DefaultRowHeight(), 22);
    EXPECT_EQ(Grid().verticalHeader()->defaultSectionSize(), 22);
    EXPECT_EQ(Grid().horizontalHeader()->height(), 22);
    // The characters and their leading fit in the font height; the characters alone do not fill it.
    const QFontMetrics metrics(Grid().font());
    EXPECT_LE(metrics.height(), 16);
    EXPECT_GE(metrics.height(), 13);
    EXPECT_LT(Grid().font().pixelSize(), 16);
    DatabaseTextSettings = saved;
}

} // namespace
