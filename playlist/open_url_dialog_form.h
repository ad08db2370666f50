// The Add-URL dialog: adds internet addresses to the playlist, typed in or chosen from the
// favourite stations (url_favourites.h). The favourites are read from their file each time the
// dialog is shown and written each time it is hidden. Shown without blocking.
// Created at start and owned by the program until it ends; its controls, the grid above all, are
// made at its first showing (or by BuildControls), not at every start.
#pragma once

#include "core/string_grid.h"

#include <QDialog>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace morvex {

class PlaylistModel;

class TOpenURLDialogForm : public QDialog {
public:
    explicit TOpenURLDialogForm(QWidget* parent = nullptr);

    // The list addresses go to; the player's playlist unless a test gives another.
    void SetPlaylist(PlaylistModel* list) { m_list = list; }

    // Makes the controls when they are not made yet; showing the dialog does it itself.
    void BuildControls();
    void setVisible(bool visible) override;

    // All null until the controls are made.
    QGroupBox* FavouriteURLsGroupBox = nullptr;
    StringGrid* FavouriteURLsStringGrid = nullptr;
    QPushButton* AddNewURLButton = nullptr;
    QPushButton* RemoveURLButton = nullptr;
    QPushButton* AddToPlaylistButton = nullptr;
    QLabel* Label1 = nullptr; // "URL Examples:"
    QLabel* Label2 = nullptr; // the first example
    QLabel* Label3 = nullptr; // the second example
    QGroupBox* ADDURLtoPLGroupBox = nullptr;
    QLabel* ADDNewURLtoPLLabel = nullptr;
    QLineEdit* ADDNewURLtoPLLabeledEdit = nullptr;
    QPushButton* ADDNEWURLTOPlaylistButton = nullptr;
    QMenu* URLListPopupMenu = nullptr;
    QAction* AddSelectedtoPlaylist1 = nullptr;
    QAction* DeleteSelected1 = nullptr;
    QAction* AddnewURL1 = nullptr;

    void FormShow();
    void FormHide();
    void FavouriteURLsStringGridSetEditText(int Col, int Row, const QString& Value);
    void ADDNEWURLTOPlaylistButtonClick();
    void ADDNewURLtoPLLabeledEditKeyPress(char16_t Key);
    void AddSelectedtoPlaylist1Click();
    void DeleteSelected1Click();
    void AddnewURL1Click();
    void FavouriteURLsStringGridMouseDown(Qt::MouseButton Button, QPoint GlobalPoint);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PlaylistModel& Playlist();

    PlaylistModel* m_list = nullptr;
};

inline TOpenURLDialogForm* OpenURLDialogForm = nullptr;

// Shows the Add-URL dialog without blocking (the playlist window's Add-URL button).
void ShowOpenURLDialog();
// The playlist window's "add to favourites": the address and description go into the empty last
// row of the favourites grid as if typed there (the dialog is shown first when hidden). An
// address that the favourites cannot hold is refused, and then no description is stored either.
void AddURLToFavourites(const QString& Address, const QString& Description);

} // namespace morvex
