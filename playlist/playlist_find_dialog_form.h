// The playlist search dialog.
// Created at start and owned by the program until it ends.
#pragma once

#include <QDialog>

namespace morvex {

class TPlaylistFindDialogForm : public QDialog {
public:
    explicit TPlaylistFindDialogForm(QWidget* parent = nullptr);
};

inline TPlaylistFindDialogForm* PlaylistFindDialogForm = nullptr;

} // namespace morvex
