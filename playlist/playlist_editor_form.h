// The playlist window.
// Created at start and owned by the program until it ends. It shows the player's playlist in
// its list view, clipped by a box that lies inside the skin's border pieces, so the skinned frame
// that the window base paints stays visible around the list. Its three menus (the file menu of
// a right click, the sort menu and the display menu) and its 400 ms timer, which writes the
// row count and the total time into the two text windows, live here too.
#pragma once

#include "playlist/playlist_view.h"
#include "skin/skin_unit_template_form.h"
#include "skin/window_text_timer.h"

class QMenu;
class QAction;
class QTimer;

namespace morvex {

class TPlaylistEditorForm : public TSkinUnitTemplateForm {
public:
    explicit TPlaylistEditorForm(QWidget* parent = nullptr);
    ~TPlaylistEditorForm() override;

    PlaylistView& ListView() { return m_listView; }
    // Dropped files go where the main window's go (the playlist's AddDroppedFiles).
    void FormDropFiles(const QStringList& FileNames) override;
    QWidget& ScrollBox() { return m_scrollBox; }

    void FormShow() override;
    void FormHide() override;
    void FormResize() override;
    void Timer1Timer();

    QTimer* Timer1 = nullptr; // the refresh timer
    QMenu* ClickFilePopupMenu = nullptr;
    QMenu* SortPlaylistBoxPopupMenu = nullptr;
    QMenu* DisplayMethodPopupMenu = nullptr;
    QAction* ConvertFiles = nullptr;

    // The file menu's commands.
    void FileInformationClick();
    void ShowPlaylistFileInfo(bool OnlineLookup);
    void OpenContainingFolder1Click();
    void AddToLibraryOfSongs1Click();
    void ADDURLsToFavouritesClick();
    void SearchFile1Click();
    void Delete1Click();
    void CropSelected1Click();
    void ConvertFilesClick();

private:
    void BuildMenus();
    // Puts the box over the area inside the border pieces and the list inside the box.
    void PlaceList();
    // The row the commands of the file menu work on: the list's item index, else the first
    // selected row.
    int CommandRow();

    QWidget m_scrollBox; // PLScrollBox
    PlaylistView m_listView;
    std::unique_ptr<WindowTextTimer> m_textTimer;
};

inline TPlaylistEditorForm* PlaylistEditorForm = nullptr;

} // namespace morvex
