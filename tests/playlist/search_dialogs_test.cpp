// The playlist's search dialog and the Add-URL dialog as the user drives them: texts typed with
// Enter, the history back in the combo box after the dialog is shown again, and favourites and
// typed addresses in the Add-URL dialog.
#include "playlist/open_url_dialog_form.h"
#include "playlist/playlist_find_dialog_form.h"
#include "playlist/url_favourites.h"

#include "core/ini_file.h"
#include "core/settings_store.h"
#include "engine/supported_file_types.h"
#include "tests/playlist/playlist_fixtures.h"
#include "tests/support/dialog_pictures.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"
#include "tests/support/typing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

namespace {

QStringList Items(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

TEST(PlaylistFindDialogTest, EnterFindsAndTheHistoryComesBackAfterTheDialogIsShownAgain)
{
    TempProgramFolder folder;
    UiRecorder ui;
    PlaylistModel list;
    for (const char* artist : {"Abba", "Queen", "The Beatles", "Blur", "Oasis", "Beatnuts"}) {
        TPlayListBoxItem item = Item("/m.mp3");
        item.ArtistName = QString::fromLatin1(artist);
        list.Append(item);
    }
    {
        TPlaylistFindDialogForm dialog;
        dialog.SetPlaylist(&list);
        EXPECT_EQ(dialog.windowTitle(), "PlaylistFindDialogForm");
        EXPECT_EQ(dialog.size(), QSize(313, 175));
        // The controls are made at the first showing, not with the dialog at every start.
        EXPECT_TRUE(dialog.findChildren<QWidget*>().isEmpty());
        dialog.show();
        ASSERT_NE(dialog.RadioGroup2Buttons, nullptr);
        EXPECT_EQ(dialog.RadioGroup1Buttons->checkedId(), 0);
        EXPECT_EQ(dialog.RadioGroup2Buttons->checkedId(), 0);
        TypeAndPressEnter(*dialog.ComboBoxWithMemory, "beat");
        EXPECT_TRUE(list.IsSelected(2));
        dialog.RadioGroup2Buttons->button(1)->click();
        TypeAndPressEnter(*dialog.ComboBoxWithMemory, "beat");
        EXPECT_TRUE(list.IsSelected(5));
        EXPECT_FALSE(list.IsSelected(2));
        EXPECT_EQ(Items(*dialog.ComboBoxWithMemory), QStringList{"beat"}); // a known text is not added twice
        SavePictureIfAsked(dialog, "playlist_find_dialog");

        // Eleven new texts: the oldest goes.
        for (int i = 1; i <= 10; ++i)
            TypeAndPressEnter(*dialog.ComboBoxWithMemory, QStringLiteral("x%1").arg(i));
        EXPECT_EQ(ui->messages.size(), 10u); // none of them is found
        dialog.Button1->click();
        EXPECT_FALSE(dialog.isVisible());
    }
    const IniFile ini(SettingsFileName());
    EXPECT_EQ(ini.Keys("PLSearchHistory"), (QStringList{"H0", "H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9"}));
    EXPECT_EQ(ini.ReadString("PLSearchHistory", "H0", ""), "x10");
    EXPECT_EQ(ini.ReadString("PLSearchHistory", "H9", ""), "x1");

    // A dialog hidden before its controls are made leaves the history alone.
    TPlaylistFindDialogForm again;
    again.FormHide();
    EXPECT_EQ(IniFile(SettingsFileName()).ReadString("PLSearchHistory", "H0", ""), "x10");
    again.show();
    EXPECT_EQ(again.ComboBoxWithMemory->count(), 10);
    EXPECT_EQ(again.ComboBoxWithMemory->itemText(0), "x10");
    again.hide();
}

class OpenURLDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        URLFavourites = {};
        RegisterBuiltInStreamTypes();
        dialog.SetPlaylist(&list);
    }
    void TearDown() override
    {
        URLFavourites = {};
        ClearSupportedFileTypes();
    }

    TempProgramFolder folder;
    UiRecorder ui;
    PlaylistModel list;
    TOpenURLDialogForm dialog;
};

TEST_F(OpenURLDialogTest, ABareHostTypedWithEnterIsRefusedAndTheDialogHides)
{
    // The grid and the rest are made at the first showing, not with the dialog at every start.
    EXPECT_EQ(dialog.windowTitle(), "Add URL to Playlist");
    EXPECT_TRUE(dialog.findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(dialog.FavouriteURLsStringGrid, nullptr);

    dialog.show();
    ASSERT_NE(dialog.FavouriteURLsStringGrid, nullptr);
    const StringGridModel& grid = dialog.FavouriteURLsStringGrid->Cells();
    EXPECT_EQ(grid.Cell(0, 0), "Index");
    EXPECT_EQ(grid.Cell(1, 0), "URL of Internet Station");
    EXPECT_EQ(grid.Cell(2, 0), "Description");
    EXPECT_EQ(dialog.size(), QSize(640, 460));
    EXPECT_EQ(ui->MessageTexts(), QStringList{"File with URL Favourites (morvex4urlfavourites.ini) is damaged"});
    TypeAndPressEnter(*dialog.ADDNewURLtoPLLabeledEdit, "radio.example.org");
    EXPECT_EQ(ui->MessageTexts().last(), "radio.example.org is not a valid URL");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.ADDNewURLtoPLLabeledEdit->text().isEmpty());
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(QFile::exists(URLFavouritesFileName()));

    dialog.show();
    EXPECT_EQ(ui->messages.size(), 2u); // the file exists now
    TypeAndPressEnter(*dialog.ADDNewURLtoPLLabeledEdit, "  http://radio.example.org:8000/live ");
    EXPECT_EQ(RowTexts(list), QStringList{"http://radio.example.org:8000/live"});
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(OpenURLDialogTest, FavouritesTypedInTheGridAreSavedAtHideAndAddedFromTheGrid)
{
    dialog.show();
    StringGrid& grid = *dialog.FavouriteURLsStringGrid;
    // What the cell editor does when the user types into the empty row.
    ASSERT_TRUE(grid.model()->setData(grid.model()->index(0, 1), "http://jazz.example.com/live", Qt::EditRole));
    ASSERT_TRUE(grid.model()->setData(grid.model()->index(0, 2), "Jazz", Qt::EditRole));
    EXPECT_EQ(grid.Cells().Cell(0, 1), "1");
    EXPECT_EQ(grid.Cells().Rows(), 3);
    SavePictureIfAsked(dialog, "add_url_dialog");

    grid.SetCurrentCell(1, 1);
    dialog.AddToPlaylistButton->click();
    EXPECT_EQ(RowTexts(list), QStringList{"http://jazz.example.com/live"});
    EXPECT_TRUE(dialog.isVisible()); // adding a favourite leaves the dialog open

    // "Add New URL" puts the cursor into the empty last row.
    dialog.AddNewURLButton->click();
    EXPECT_EQ(grid.CurrentRow(), 2);
    EXPECT_EQ(grid.CurrentCol(), 1);

    dialog.hide();
    EXPECT_EQ(ReadAll(URLFavouritesFileName()), "URLLink=http://jazz.example.com/live;URLDescription=Jazz;\n");

    // Removed with the button: the file is empty after the next hide.
    dialog.show();
    grid.SetCurrentCell(1, 1);
    dialog.RemoveURLButton->click();
    EXPECT_EQ(URLFavourites.count, 0);
    dialog.hide();
    EXPECT_EQ(ReadAll(URLFavouritesFileName()), "");
}

// After a removal the empty row's entry held the removed station: a description typed alone
// into the empty row saved that address with it.
TEST_F(OpenURLDialogTest, ANewFavouriteKeepsOnlyWhatWasTyped)
{
    dialog.show();
    StringGrid& grid = *dialog.FavouriteURLsStringGrid;
    const auto type = [&](int favourite, int col, const QString& text) {
        ASSERT_TRUE(grid.model()->setData(grid.model()->index(favourite - 1, col), text, Qt::EditRole));
    };
    type(1, 1, "http://one.example/");
    type(1, 2, "One");
    type(2, 1, "http://two.example/");
    type(2, 2, "Two");
    grid.SetCurrentCell(1, 2);
    dialog.RemoveURLButton->click();
    ASSERT_EQ(URLFavourites.count, 1);
    type(2, 2, "Only a description");
    EXPECT_EQ(grid.Cells().Cell(1, 2), "");
    dialog.hide();
    EXPECT_EQ(ReadAll(URLFavouritesFileName()),
              "URLLink=http://one.example/;URLDescription=One;\n"
              "URLLink=;URLDescription=Only a description;\n");
}

TEST_F(OpenURLDialogTest, ThePlaylistWindowAddsFavouritesThroughTheDialog)
{
    OpenURLDialogForm = &dialog;
    AddURLToFavourites("http://a.example/one", "Artist One");
    EXPECT_TRUE(dialog.isVisible());
    AddURLToFavourites("http://a.example/two;x", "Refused");
    AddURLToFavourites("http://a.example/three", "Artist Three");
    OpenURLDialogForm = nullptr;
    dialog.hide();
    EXPECT_EQ(ReadAll(URLFavouritesFileName()),
              "URLLink=http://a.example/one;URLDescription=Artist One;\n"
              "URLLink=http://a.example/three;URLDescription=Artist Three;\n");
}

} // namespace
