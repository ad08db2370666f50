// The playlist search dialog: a text with the memory of the last ten, the field to look in and
// where to start. Find selects the next matching row of the playlist; the dialog stays open
// beside the player (it is shown without blocking) until OK.
// Created at start and owned by the program until it ends.
#pragma once

#include "playlist/search_dialog.h"

namespace morvex {

class PlaylistModel;

class TPlaylistFindDialogForm : public SearchDialog {
public:
    explicit TPlaylistFindDialogForm(QWidget* parent = nullptr);

    // The list searched; the player's playlist unless a test gives another.
    void SetPlaylist(PlaylistModel* list) { m_list = list; }

    // Null until the controls are made (search_dialog.h).
    QGroupBox* RadioGroup2 = nullptr; // where the search starts
    QButtonGroup* RadioGroup2Buttons = nullptr;
    QPushButton* Button1 = nullptr; // "OK"

    void Button1Click();

protected:
    void Search(const QString& Text) override;
    void BuildOwnControls() override;

private:
    PlaylistModel* m_list = nullptr;
};

inline TPlaylistFindDialogForm* PlaylistFindDialogForm = nullptr;

// Shows the playlist search dialog without blocking (the playlist window's search entries).
void ShowPlaylistFindDialog();

} // namespace morvex
