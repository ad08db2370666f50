// The library window's three menus (the row menu, the column menu and the list button's menu)
// and what their commands do.
#include "library/database_form.h"

#include "core/popup_menus.h"
#include "core/ui_service.h"
#include "library/library_cddb_import.h"
#include "library/library_display_items_form.h"
#include "library/library_file_info.h"
#include "library/library_find_dialog_form.h"
#include "library/library_grid_view.h"
#include "library/library_to_playlist.h"
#include "library/library_window_rules.h"
#include "library/sort_dialog_form.h"

#include <QHeaderView>
#include <QMenu>

namespace morvex {

namespace {

// Each menu item runs a member function of the window. The window is the connection's context, so
// the connection ends when the window is destroyed.
template <class Handler>
void AddItem(QMenu* menu, const char* caption, TMORVEX_DatabaseForm* window, Handler handler)
{
    QObject::connect(menu->addAction(QLatin1String(caption)), &QAction::triggered, window,
                     [window, handler] { (window->*handler)(); });
}

} // namespace

// Called once from the constructor. The mouse handlers pop up these menus, so they must exist
// before any grid event arrives.
void TMORVEX_DatabaseForm::BuildMenus()
{
    PopupMenu1 = NewPopupMenu(this, "PopupMenu1");
    AddItem(PopupMenu1, "View File Info", this, &TMORVEX_DatabaseForm::View1Click);
    AddItem(PopupMenu1, "Open Containing Folder", this, &TMORVEX_DatabaseForm::OpenContainingFolder1Click);
    PopupMenu1->addSeparator();
    AddItem(PopupMenu1, "Add Selected To Playlist", this, &TMORVEX_DatabaseForm::AddSelectedToPlaylistClick);
    PopupMenu1->addSeparator();
    AddItem(PopupMenu1, "Search Library", this, &TMORVEX_DatabaseForm::Find1Click);
    AddItem(PopupMenu1, "Sort Library", this, &TMORVEX_DatabaseForm::Sort1Click);
    PopupMenu1->addSeparator();
    AddItem(PopupMenu1, "Remove Selected", this, &TMORVEX_DatabaseForm::Remove1Click);

    VisibleColumnsPopupMenu = NewPopupMenu(this, "VisibleColumnsPopupMenu");
    AddItem(VisibleColumnsPopupMenu, "Select Visible Columns", this, &TMORVEX_DatabaseForm::VisibleColumnsSelectClick);

    ListButtonPopupMenu = NewPopupMenu(this, "ListButtonPopupMenu");
    AddItem(ListButtonPopupMenu, "Import Local CDDB", this, &TMORVEX_DatabaseForm::ImportLocalCDDBFilesClick);
    ListButtonPopupMenu->addSeparator();
    AddItem(ListButtonPopupMenu, "Remove All Items !!!!!!", this, &TMORVEX_DatabaseForm::RemoveAllItemsClick);
}

void TMORVEX_DatabaseForm::View1Click()
{
    // The file information window works on the cursor row, not on the selection stored at the
    // press.
    ShowLibraryRowFileInfo(Library(), CursorRow());
    // The information window may have installed new artwork for the album.
    LastArtworkAlbum.clear();
    // With the remembered album cleared, the picture is reloaded even though the album is the
    // same.
    ShowLibraryArtwork(CursorRow());
}

void TMORVEX_DatabaseForm::OpenContainingFolder1Click()
{
    OpenLibraryRowFolder(Library(), CursorRow());
}

void TMORVEX_DatabaseForm::AddSelectedToPlaylistClick()
{
    // Grid row 0 is the header, so one is subtracted from the stored grid rows. For example, rows
    // 3 to 5 are passed as 2 to 4.
    AddSelectedLibraryRowsToPlaylist(Library(), SelectionTop - 1, SelectionBottom - 1);
}

void TMORVEX_DatabaseForm::Find1Click()
{
    // Without a find dialog nothing happens. The dialog is given the grid so its search can move
    // the grid's cursor.
    if (FindDialogForm1) {
        FindDialogForm1->SetGrid(CDDatabaseStringGrid);
        Ui().ExecModal(*FindDialogForm1);
    }
}

void TMORVEX_DatabaseForm::Sort1Click()
{
    if (!SortDialogForm)
        return;
    LibraryGridView& grid = *CDDatabaseStringGrid;
    // The sort dialog starts on the grid's current column.
    SortDialogForm->SetLibrary(&Library(), grid.CurrentCol());
    // The callback captures the grid by reference. It is cleared after the modal run, so the
    // dialog keeps no reference once it closes.
    SortDialogForm->OnMoveGridCursor = [&grid](int col, int row) { grid.SetCurrentCell(col, row); };
    Ui().ExecModal(*SortDialogForm);
    SortDialogForm->OnMoveGridCursor = nullptr;
    grid.horizontalHeader()->viewport()->update();
}

void TMORVEX_DatabaseForm::Remove1Click()
{
    // Unlike adding to the playlist, removal is passed the stored grid rows unchanged.
    RemoveSelectedLibraryRows(Library(), SelectionTop, SelectionBottom);
}

void TMORVEX_DatabaseForm::VisibleColumnsSelectClick()
{
    if (!LibraryDisplayItemsForm)
        return;
    LibraryDisplayItemsForm->SetLibrary(&Library());
    Ui().ExecModal(*LibraryDisplayItemsForm);
    // The grid is repainted because the dialog may have changed which columns are shown.
    CDDatabaseStringGrid->viewport()->update();
}

void TMORVEX_DatabaseForm::ImportLocalCDDBFilesClick()
{
    ImportLocalCDDBIntoLibrary(this);
}

void TMORVEX_DatabaseForm::RemoveAllItemsClick()
{
    // The cursor is put on column 0, row 1 (the first data row) before all items are cleared.
    CDDatabaseStringGrid->SetCurrentCell(0, 1);
    Library().Clear();
}

} // namespace morvex
