// The library window test fixture: a window of its own (with the sort dialog and column chooser
// it opens) over the program's library, in a program folder of its own.
#pragma once

#include "library/database_form.h"
#include "library/file_info_callbacks.h"
#include "library/library_display_items_form.h"
#include "library/library_file.h"
#include "library/library_grid_view.h"
#include "library/library_store.h"
#include "library/library_to_playlist.h"
#include "library/library_window_actions.h"
#include "library/sort_dialog_form.h"
#include "skin/form_timers.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_table.h"
#include "skin/skin_loader.h"
#include "skin/skin_text_settings.h"
#include "skin/skin_window_layout.h"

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

namespace morvex::test {

// Each test gets its own program folder, UI recorder and window objects. The globals
// MORVEX_DatabaseForm, SortDialogForm and LibraryDisplayItemsForm point into this fixture for the
// test's length.
struct DatabaseFormTest : ::testing::Test {
    TempProgramFolder folder;
    UiRecorder ui;
    std::unique_ptr<TMORVEX_DatabaseForm> window;
    std::unique_ptr<TSortDialogForm> sortDialog;
    std::unique_ptr<TLibraryDisplayItemsForm> chooser;

    void SetUp() override
    {
        // Settings, skin controls and the library are reset before the window is built, so nothing
        // left by an earlier test is in place when it is constructed.
        ResetLibrarySettings();
        FillDefaultSkinControls();
        CloseLibrary();
        window = std::make_unique<TMORVEX_DatabaseForm>();
        MORVEX_DatabaseForm = window.get();
        sortDialog = std::make_unique<TSortDialogForm>();
        SortDialogForm = sortDialog.get();
        chooser = std::make_unique<TLibraryDisplayItemsForm>();
        LibraryDisplayItemsForm = chooser.get();
        // Gives the grid a known size for the cell-rectangle and scrollbar checks.
        window->resize(640, 300);
    }
    void TearDown() override
    {
        window->hide();
        // The globals are cleared before the window is destroyed, so none of them is left pointing
        // at a deleted form. The dialog and chooser are freed later with the fixture.
        MORVEX_DatabaseForm = nullptr;
        SortDialogForm = nullptr;
        LibraryDisplayItemsForm = nullptr;
        window.reset();
        CloseLibrary();
    }
    LibraryModel& Library() { return TheLibrary(); }
    LibraryGridView& Grid() { return *window->CDDatabaseStringGrid; }
    // Maps a library column id to its grid column index, which can differ from test to test as
    // column settings change.
    int Col(ID_Lib_Order_Indexes column) { return Library().ColumnOf(column); }
    // A library file holding these items, then the window shown on it.
    void ShowWith(const std::vector<TLibraryForSongsItem>& items)
    {
        // Builds and saves a separate model; the window then picks up its rows once shown. An
        // ASSERT here only returns from ShowWith, so the caller goes on after a failed save.
        LibraryModel saved;
        saved.SetupColumns();
        for (const TLibraryForSongsItem& item : items)
            saved.Add(item);
        ASSERT_TRUE(SaveLibraryFile(saved, LibraryFileName()));
        window->show();
        QApplication::processEvents();
    }
    // The middle of a cell in grid coordinates.
    QPoint CellPoint(int gridCol, int gridRow) { return Grid().CellRect(gridCol, gridRow).center(); }
    // Separators appear as "-" so a menu's layout can be compared as one list.
    QStringList Captions(const QMenu& menu)
    {
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts << (action->isSeparator() ? "-" : action->text());
        return texts;
    }
    void Trigger(QMenu& menu, const QString& caption)
    {
        // Triggers only the first action with that caption. A missing caption is a non-fatal
        // failure, and the test goes on.
        for (QAction* action : menu.actions())
            if (action->text() == caption)
                return action->trigger();
        ADD_FAILURE() << "no menu item " << caption.toStdString();
    }
};

} // namespace morvex::test
