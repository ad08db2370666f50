// The library window's mouse rules on its grid: the right button's menus (the column menu on the
// header row, the row menu on a data row, working on the selection as it was at the press), the
// widths stored after a column was sized, and the double click that sizes a column to its text
// or sends the row's album to the playlist.
#include "library/database_form.h"

#include "core/grid_helpers.h"
#include "library/library_columns.h"
#include "library/library_grid_view.h"
#include "library/library_to_playlist.h"
#include "library/library_window_actions.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

namespace morvex {

namespace {

constexpr int kPointerSlack = 5;

} // namespace

bool TMORVEX_DatabaseForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == AlbumImage && event->type() == QEvent::MouseButtonDblClick) {
        ShowLibraryItemFileInfo();
        return true;
    }
    LibraryGridView& grid = *CDDatabaseStringGrid;
    const bool onHeader = watched == grid.horizontalHeader()->viewport();
    if (!onHeader && watched != grid.viewport())
        return TSkinUnitTemplateForm::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint point = static_cast<QWidget*>(watched)->mapTo(&grid, mouse->position().toPoint());
    switch (type) {
    case QEvent::MouseButtonPress:
        CDDatabaseStringGridMouseDown(mouse->button(), point);
        // The right button leaves the selection as it is: the row menu works on it.
        return mouse->button() == Qt::RightButton;
    case QEvent::MouseButtonRelease:
        CDDatabaseStringGridMouseUp(mouse->button(), point);
        if (mouse->button() == Qt::LeftButton)
            CDDatabaseStringGridClick();
        return mouse->button() == Qt::RightButton;
    default:
        CDDatabaseStringGridDblClick(point);
        // The header's own double click would size the column by other rules.
        return onHeader;
    }
}

void TMORVEX_DatabaseForm::CDDatabaseStringGridMouseDown(Qt::MouseButton Button, QPoint Point)
{
    PanelForButtons->update();
    const LibraryGridView& grid = *CDDatabaseStringGrid;
    LibraryRightButtonDown = Button == Qt::RightButton;
    if (LibraryRightButtonDown) {
        SelectionTop = grid.SelectionTop();
        SelectionBottom = grid.SelectionBottom();
    }
    GridMouseIsDown = true;
    MouseDownX = Point.x();
    MouseDownY = Point.y();
    if (!LibraryRightButtonDown)
        return;
    int32_t col = -1, row = -1, width = 0;
    GridCellAt(Point.x() - kPointerSlack, Point.y(), col, row, width, grid);
    if (row == 0)
        VisibleColumnsPopupMenu->popup(grid.mapToGlobal(Point + QPoint(0, 20)));
}

void TMORVEX_DatabaseForm::CDDatabaseStringGridMouseUp(Qt::MouseButton Button, QPoint Point)
{
    LibraryGridView& grid = *CDDatabaseStringGrid;
    int32_t col = -1, row = -1, width = 0;
    GridCellAt(Point.x(), Point.y(), col, row, width, grid);
    if (LibraryRightButtonDown && col > 0 && row > 0) {
        if (SelectionTop == SelectionBottom) {
            grid.SetCurrentCell(col, row);
            SelectionTop = SelectionBottom = row;
        }
        PopupMenu1->popup(grid.mapToGlobal(Point));
    }
    if (GridMouseIsDown) {
        if (row == 0 && col > 0 && ColumnsAutoSized) {
            StoreLibraryColumnWidths(grid.Cells());
            ColumnsAutoSized = false;
        }
        GridMouseIsDown = false;
    }
    if (GridCellBorderAt(Point.x(), Point.y(), col, row, width, grid))
        StoreLibraryColumnWidths(grid.Cells());
}

void TMORVEX_DatabaseForm::CDDatabaseStringGridClick()
{
    GridMouseIsDown = false;
}

void TMORVEX_DatabaseForm::CDDatabaseStringGridDblClick(QPoint Point)
{
    LibraryGridView& grid = *CDDatabaseStringGrid;
    int32_t col = -1, width = 0;
    if (AutoSizeGridColumnsAt(Point, col, width, grid)) {
        ColumnsAutoSized = true;
        StoreLibraryColumnWidths(grid.Cells());
        return;
    }
    int32_t row = -1;
    GridCellAt(Point.x(), Point.y(), col, row, width, grid);
    const int cursor = CursorRow();
    if (row > 0 && cursor > 0 && cursor < Library().Count() + 1)
        AddLibraryRowToPlaylist(Library(), cursor);
}

} // namespace morvex
