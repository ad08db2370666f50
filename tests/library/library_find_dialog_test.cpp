// The library's search dialog as the user drives it: laid out from the grid's columns at every
// show, a column chosen and a text typed with Enter move the grid's cursor, and the text goes
// to the search history.
#include "library/library_find_dialog_form.h"

#include "core/ini_file.h"
#include "core/settings_store.h"
#include "core/string_grid.h"
#include "tests/support/dialog_pictures.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/typing.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

namespace {

class LibraryFindDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.Cells().SetCols(4);
        grid.Cells().SetRows(5);
        const char* rows[][3] = {{"Artist", "Album", "Genre"},
                                 {"Jazz Trio", "Blue", "Jazz"},
                                 {"Rock Band", "Loud", "Rock"},
                                 {"jazz quartet", "Red", "Jazz"},
                                 {"Folk", "Green", "Folk"}};
        for (int r = 0; r < 5; ++r) {
            grid.Cells().SetCell(0, r, r ? QString::number(r - 1) : QStringLiteral("Index"));
            for (int c = 0; c < 3; ++c)
                grid.Cells().SetCell(c + 1, r, rows[r][c]);
        }
        dialog.SetGrid(&grid);
    }

    TempProgramFolder folder;
    UiRecorder ui;
    StringGrid grid;
    TFindDialogForm1 dialog;
};

TEST_F(LibraryFindDialogTest, ShowLaysTheDialogOutFromTheGridColumns)
{
    // The controls are made at the first showing, not with the dialog at every start.
    EXPECT_TRUE(dialog.findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(dialog.OKBtn, nullptr);
    grid.SetCurrentCell(3, 2);
    dialog.show();
    ASSERT_NE(dialog.OKBtn, nullptr);
    EXPECT_EQ(dialog.width(), 258);
    EXPECT_EQ(dialog.windowTitle(), "FindDialogForm1");
    EXPECT_EQ(dialog.height(), 4 * 20 + 100);
    EXPECT_EQ(dialog.RadioGroup1->height(), 4 * 20);
    EXPECT_EQ(dialog.OKBtn->y(), dialog.height() - 55);
    EXPECT_EQ(dialog.ExecuteButton->y(), dialog.height() - 55);
    QStringList titles;
    for (QAbstractButton* button : dialog.RadioGroup1Buttons->buttons())
        titles << button->text();
    EXPECT_EQ(titles, (QStringList{"Artist", "Album", "Genre"}));
    EXPECT_EQ(dialog.RadioGroup1Buttons->checkedId(), 2);
    SavePictureIfAsked(dialog, "library_find_dialog");

    // A column more, shown again: a choice more and a taller dialog.
    dialog.hide();
    grid.Cells().SetCols(5);
    grid.Cells().SetCell(4, 0, "Year");
    dialog.show();
    EXPECT_EQ(dialog.RadioGroup1Buttons->buttons().size(), 4);
    EXPECT_EQ(dialog.height(), 5 * 20 + 100);
    dialog.hide();
}

TEST_F(LibraryFindDialogTest, ChoosingAColumnAndFindingMoveTheGridCursor)
{
    grid.SetCurrentCell(3, 2);
    dialog.show();
    dialog.RadioGroup1Buttons->button(0)->click();
    EXPECT_EQ(grid.CurrentCol(), 1);
    EXPECT_EQ(grid.CurrentRow(), 1);

    TypeAndPressEnter(*dialog.ComboBoxWithMemory, "JAZZ");
    EXPECT_EQ(grid.CurrentRow(), 3); // row 1 is the cursor's own row
    EXPECT_EQ(ui->MessageTexts(), QStringList{"Search String 'JAZZ' Found"});
    EXPECT_EQ(ui->messages[0].owner, &dialog);

    dialog.OKBtn->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(IniFile(SettingsFileName()).ReadString("CDDBSearchHistory", "H0", ""), "JAZZ");
}

} // namespace
