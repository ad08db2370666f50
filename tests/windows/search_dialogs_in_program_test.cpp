// The search and Add-URL dialogs in the running program: the playlist window's Add-URL button
// opens its dialog and a typed address reaches the playlist; the library window's search button
// runs its dialog modally over the library grid; the playlist search history typed before a
// close is in the settings file and back in the combo box after the next start.
#include "core/ini_file.h"
#include "core/settings_store.h"
#include "engine/engine_registry.h"
#include "library/database_form.h"
#include "library/library_find_dialog_form.h"
#include "library/library_grid_view.h"
#include "playlist/open_url_dialog_form.h"
#include "playlist/playlist_find_dialog_form.h"
#include "playlist/playlist_state.h"
#include "program/program_body.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_table.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/typing.h"
#include "tests/windows/running_program.h"
#include "windows/deck_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace morvex;
using morvex::test::TypeAndPressEnter;

namespace {

void Start()
{
    InitialiseProgramModules();
    ClearAudioAPIRegistry();
    StartProgram({});
    DeckForm->show();
}

void Close()
{
    DeckForm->close();
    FinishProgram();
}

} // namespace

TEST(SearchDialogsInProgram, AddUrlButtonOpensTheDialogAndATypedAddressIsAdded)
{
    test::RunningProgram program;
    ASSERT_TRUE(OpenURLDialogForm);
    RunControlClickProcedure(PlayListEditorForm_PLAddUrlButton);
    ASSERT_TRUE(OpenURLDialogForm->isVisible());
    TypeAndPressEnter(*OpenURLDialogForm->ADDNewURLtoPLLabeledEdit, "http://radio.example.org:8000/live");
    EXPECT_FALSE(OpenURLDialogForm->isVisible());
    ASSERT_EQ(PlayListBox().Count(), 1);
    EXPECT_EQ(PlayListBox().Text(0), "http://radio.example.org:8000/live");
}

TEST(SearchDialogsInProgram, LibrarySearchButtonRunsItsDialogOverTheLibraryGrid)
{
    test::RunningProgram program;
    ASSERT_TRUE(FindDialogForm1 && MORVEX_DatabaseForm);
    int columns = 0;
    program.ui->modalHandler = [&](QDialog& dialog) {
        dialog.show();
        columns = FindDialogForm1->RadioGroup1->findChildren<QAbstractButton*>().size();
        dialog.hide();
        return int(QDialog::Accepted);
    };
    RunControlClickProcedure(CDDatabaseForm_DBMenu1Buttons);
    EXPECT_EQ(program.ui->modalDialogs, std::vector<QString>{"FindDialogForm1"});
    EXPECT_EQ(columns, MORVEX_DatabaseForm->CDDatabaseStringGrid->Cells().Cols() - 1);
    EXPECT_GT(columns, 0);
}

TEST(SearchDialogsInProgram, PlaylistSearchHistoryOutlivesACloseAndARestart)
{
    test::TempProgramFolder folder;
    test::UiRecorder ui;

    Start();
    ShowPlaylistFindDialog();
    ASSERT_TRUE(PlaylistFindDialogForm->isVisible());
    TypeAndPressEnter(*PlaylistFindDialogForm->ComboBoxWithMemory, "beat");
    TypeAndPressEnter(*PlaylistFindDialogForm->ComboBoxWithMemory, "nuts");
    Close(); // with the dialog still open

    const IniFile ini(SettingsFileName());
    EXPECT_EQ(ini.ReadString("PLSearchHistory", "H0", ""), "nuts");
    EXPECT_EQ(ini.ReadString("PLSearchHistory", "H1", ""), "beat");
    EXPECT_TRUE(ini.SectionExists("Settings"));

    Start();
    ShowPlaylistFindDialog();
    EXPECT_EQ(PlaylistFindDialogForm->ComboBoxWithMemory->count(), 2);
    EXPECT_EQ(PlaylistFindDialogForm->ComboBoxWithMemory->itemText(0), "nuts");
    Close();
    EXPECT_EQ(IniFile(SettingsFileName()).ReadString("PLSearchHistory", "H1", ""), "beat");
}
