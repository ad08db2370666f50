// The media library window; see database_form.h.
#include "library/database_form.h"

#include "core/call_hook.h"
#include "core/program_windows.h"
#include "library/file_info_callbacks.h"
#include "library/library_artwork.h"
#include "library/library_from_playlist.h"
#include "library/library_grid_view.h"
#include "library/library_store.h"
#include "library/library_window_rules.h"
#include "playlist/playlist_menu_actions.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_loader.h"
#include "skin/skin_text_settings.h"
#include "skin/skin_window_layout.h"
#include "skin/skinned_windows.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

namespace morvex {

namespace {

// The skin loader puts the library's text settings on the grid at every skin load; the hook is
// chained, so a window installed before keeps its own.
void InstallTextSettingsHook(TMORVEX_DatabaseForm& window)
{
    // The hook holds a guarded pointer to the window, so it becomes a no-op once the window is
    // destroyed, while the chain itself keeps the hook.
    ChainPutTextSettings([form = QPointer<TMORVEX_DatabaseForm>(&window)] {
        if (form)
            PutDatabaseTextSettings(form->CDDatabaseStringGrid, form);
    });
}

} // namespace

// The children are built before any signal is connected: the grid must exist before its header,
// scroll bar, selection model and cell model can be wired. The artwork label sends its events to
// this window, so a double click on the picture reaches eventFilter.
TMORVEX_DatabaseForm::TMORVEX_DatabaseForm(QWidget* parent) : TSkinUnitTemplateForm(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("MORVEX_DatabaseForm"));
    setWindowTitle(QStringLiteral("MORVEX_Database"));
    DBScrollBox = new QWidget(this);
    DBScrollBox->setObjectName(QStringLiteral("DBScrollBox"));
    CDDatabaseStringGrid = new LibraryGridView(TheLibrary(), DBScrollBox);
    AlbumArtworkPanel = new QWidget(this);
    AlbumArtworkPanel->setObjectName(QStringLiteral("AlbumArtworkPanel"));
    AlbumArtworkPanel->hide();
    AlbumImage = new QLabel(AlbumArtworkPanel);
    AlbumImage->setObjectName(QStringLiteral("AlbumImage"));
    // The label stretches its pixmap to its own geometry, which ShowLibraryArtwork sets to the
    // panel's whole rect.
    AlbumImage->setScaledContents(true);
    AlbumImage->installEventFilter(this);

    // The text timer writes the library's total into the skin's text control. Timer1 points at the
    // timer that m_textTimer owns, so it is valid only while m_textTimer lives.
    m_textTimer = std::make_unique<WindowTextTimer>(
        *this, swDatabase, [this] { SetControlText(CDDatabaseForm_DBTextWindow, LibraryTotalSongsText(Library())); });
    Timer1 = &m_textTimer->Timer();

    StringGrid& grid = *CDDatabaseStringGrid;
    // A click on the grid's header always passes true, so every header click sorts by that column.
    connect(&grid, &StringGrid::HeaderClicked, this, [this](int col) { CDDatabaseStringGridHeaderClick(true, col); });
    connect(&grid, &StringGrid::ColumnMoved, this, [this](int from, int to) {
        // The library's column order is updated before the panel is scheduled, so the ArtWork
        // column is looked up in its new place.
        Library().ColumnMoved(from, to);
        ScheduleArtwork();
    });
    // Both viewports are filtered, so presses, releases and double clicks on data rows and on the
    // header go through eventFilter.
    grid.viewport()->installEventFilter(this);
    grid.horizontalHeader()->viewport()->installEventFilter(this);
    // The panel follows the cursor row wherever the grid moves it.
    connect(grid.selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ScheduleArtwork(); });
    // Scrolling, width changes and removed rows all move the ArtWork cell. Each goes through
    // ScheduleArtwork, so several in one pass place the panel once.
    connect(grid.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { ScheduleArtwork(); });
    connect(&grid.Cells(), &StringGridModel::ColWidthChanged, this, [this] { ScheduleArtwork(); });
    connect(&grid.Cells(), &QAbstractItemModel::rowsRemoved, this, [this] { ScheduleArtwork(); });
    BuildMenus();
    InstallTextSettingsHook(*this);
    // The playlist's "Add Selected Files To Library": a hidden library window is shown as its
    // toggle on the main window shows it, then the rows are added.
    PlaylistMenuActions.AddSelectedFilesToLibrary = [this](const PlaylistModel& list) {
        // The deck button is given a mouse-up first, and the window then takes its visibility from
        // the button's checked state, as a click on the button would set it.
        if (!isVisible()) {
            SetControlMouseState(DeckForm_DBButton, meMouseUp);
            setVisible(IsControlChecked(DeckForm_DBButton));
            if (SkinnedWindows().Deck)
                SkinnedWindows().Deck->update();
        }
        // The rows are added whether or not the window was already visible.
        AddSelectedPlaylistRowsToLibrary(list);
    };
}

TMORVEX_DatabaseForm::~TMORVEX_DatabaseForm()
{
    // The playlist action captures this window, so it is cleared here before the window is gone.
    PlaylistMenuActions.AddSelectedFilesToLibrary = nullptr;
}

LibraryModel& TMORVEX_DatabaseForm::Library()
{
    return CDDatabaseStringGrid->Library();
}

int TMORVEX_DatabaseForm::CursorRow() const
{
    return CDDatabaseStringGrid->CurrentRow();
}

void TMORVEX_DatabaseForm::FormShow()
{
    TSkinUnitTemplateForm::FormShow();
    // Items added while the window was hidden opened the library already: only the sort
    // starts anew then.
    if (LibraryIsOpen())
        Library().ResetSort();
    else
        OpenLibrary();
    // A header release stores column widths only after a double click in this showing has
    // auto-sized them.
    ColumnsAutoSized = false;
    CDDatabaseStringGrid->horizontalHeader()->viewport()->update();
    ScheduleArtwork();
}

void TMORVEX_DatabaseForm::FormHide()
{
    TSkinUnitTemplateForm::FormHide();
    CloseLibrary();
    // Clearing the remembered album makes the next showing load the picture even when the cursor
    // is on the same album.
    LastArtworkAlbum.clear();
    AlbumArtworkPanel->hide();
    if (SkinnedWindows().Deck)
        SkinnedWindows().Deck->update();
}

void TMORVEX_DatabaseForm::FormResize()
{
    // The grid is a child of DBScrollBox, so its rectangle is computed from the box's own origin
    // (0, 0), not from the window's.
    const QRect inner = SkinInnerArea(swDatabase, width(), height());
    DBScrollBox->setGeometry(inner);
    CDDatabaseStringGrid->setGeometry(SkinListRect(swDatabase, QRect(QPoint(0, 0), inner.size())));
    CDDatabaseStringGrid->viewport()->update();
    PanelForButtons->update();
    update();
    ScheduleArtwork();
}

void TMORVEX_DatabaseForm::Timer1Timer()
{
    m_textTimer->Tick();
}

void TMORVEX_DatabaseForm::CDDatabaseStringGridHeaderClick(bool IsColumn, int Index)
{
    // Clicks on a row header do not sort.
    if (!IsColumn)
        return;
    Library().SortByColumn(Index);
    CDDatabaseStringGrid->horizontalHeader()->viewport()->update();
    ScheduleArtwork();
}

// A zero-delay single shot runs after the current events are handled. m_artworkPending keeps only
// one of them waiting, and the cursor row is read when it runs, so the latest row wins.
void TMORVEX_DatabaseForm::ScheduleArtwork()
{
    if (m_artworkPending)
        return;
    m_artworkPending = true;
    QTimer::singleShot(0, this, [this] {
        m_artworkPending = false;
        ShowLibraryArtwork(CursorRow());
    });
}

void TMORVEX_DatabaseForm::ShowLibraryArtwork(int GridRow)
{
    if (!isVisible() || !LibraryArtworkPanelVisible(Library())) {
        AlbumArtworkPanel->hide();
        return;
    }
    const LibraryGridView& grid = *CDDatabaseStringGrid;
    // The cell is the ArtWork column's cell in the given grid row.
    const QRect cell = grid.CellRect(Library().ColumnOf(idLib_DisplayArtWork), GridRow);
    // A row scrolled out of sight leaves the panel where it was.
    if (cell.isEmpty() || !grid.viewport()->geometry().intersects(cell))
        return;
    // The grid's area in window coordinates: the box's position plus the grid's, with the box's
    // width and the grid's height.
    const QRect gridArea(DBScrollBox->pos() + grid.pos(), QSize(DBScrollBox->width(), grid.height()));
    AlbumArtworkPanel->setGeometry(LibraryArtworkPanelRect(cell, gridArea, grid.horizontalHeader()->height()));
    AlbumImage->setGeometry(AlbumArtworkPanel->rect());
    AlbumArtworkPanel->show();
    AlbumArtworkPanel->raise();
    // The panel is already placed when the row has no item (a negative position), so it keeps its
    // old picture.
    const int position = Library().ItemOfRow(GridRow);
    if (position < 0)
        return;
    const TLibraryForSongsItem& item = Library().Item(position);
    // Moving within one album (compared case-insensitively) does not reload its picture.
    if (item.AlbumName.compare(LastArtworkAlbum, Qt::CaseInsensitive) == 0)
        return;
    // A picture that cannot be read leaves the panel empty.
    try {
        const QImage picture = CallHook(FileInfoCallbacks.LoadArtwork, LibraryArtworkSourceOf(item));
        AlbumImage->setPixmap(QPixmap::fromImage(picture));
        // The album is remembered only after a successful load, so an album whose load threw is
        // tried again on the next call.
        LastArtworkAlbum = item.AlbumName;
    } catch (...) {
    }
}

} // namespace morvex
