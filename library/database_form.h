// The media library window: the library grid inside the skin's frame, its menus and mouse
// rules, the total shown every 400 ms and the artwork panel over the selected row's ArtWork
// cell. The items live in the program's library (library_store.h), so the window only shows
// them: showing it opens the library, hiding it writes and empties it.
// Created at start and owned by the program until it ends.
#pragma once

#include "skin/skin_unit_template_form.h"
#include "skin/window_text_timer.h"

#include <QPoint>

class QLabel;
class QMenu;
class QTimer;

namespace morvex {

class LibraryGridView;
class LibraryModel;

class TMORVEX_DatabaseForm : public TSkinUnitTemplateForm {
public:
    explicit TMORVEX_DatabaseForm(QWidget* parent = nullptr);
    ~TMORVEX_DatabaseForm() override;

    LibraryModel& Library();

    // The box that clips the grid to the skin's inner area, and the grid in it.
    QWidget* DBScrollBox = nullptr;
    LibraryGridView* CDDatabaseStringGrid = nullptr;
    QWidget* AlbumArtworkPanel = nullptr;
    QLabel* AlbumImage = nullptr;
    QTimer* Timer1 = nullptr;    // the refresh timer
    QMenu* PopupMenu1 = nullptr; // the grid's row menu
    QMenu* VisibleColumnsPopupMenu = nullptr;
    QMenu* ListButtonPopupMenu = nullptr;

    // Grid rows of the selection when the right button went down.
    int SelectionTop = 0;
    int SelectionBottom = 0;
    int MouseDownX = 0;
    int MouseDownY = 0;
    bool GridMouseIsDown = false;
    bool ColumnsAutoSized = false;

    void FormShow() override;
    void FormHide() override;
    void FormResize() override;
    void Timer1Timer();
    // A header click on a column: the library sorted by it, the direction reversed.
    void CDDatabaseStringGridHeaderClick(bool IsColumn, int Index);
    // Grid coordinates (header row included), as the grid's mouse events give them.
    void CDDatabaseStringGridMouseDown(Qt::MouseButton Button, QPoint Point);
    void CDDatabaseStringGridMouseUp(Qt::MouseButton Button, QPoint Point);
    void CDDatabaseStringGridClick();
    void CDDatabaseStringGridDblClick(QPoint Point);

    // The menus' commands.
    void View1Click();
    void OpenContainingFolder1Click();
    void AddSelectedToPlaylistClick();
    void Find1Click();
    void Sort1Click();
    void Remove1Click();
    void VisibleColumnsSelectClick();
    void ImportLocalCDDBFilesClick();
    void RemoveAllItemsClick();

    // Places the artwork panel over the cursor row's ArtWork cell and shows the row's album
    // picture when the album changed.
    void ShowLibraryArtwork(int GridRow);
    // The cursor row of the grid (-1 when none).
    int CursorRow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void ScheduleArtwork();

    std::unique_ptr<WindowTextTimer> m_textTimer;
    bool m_artworkPending = false;
};

inline TMORVEX_DatabaseForm* MORVEX_DatabaseForm = nullptr;

// The right button went down over the library grid (its release opens the row menu).
inline bool LibraryRightButtonDown = false;
// The album whose picture the artwork panel shows.
inline QString LastArtworkAlbum;

} // namespace morvex
