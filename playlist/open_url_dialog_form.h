// The Add-URL dialog with its favourites.
// Created at start and owned by the program until it ends.
#pragma once

#include <QDialog>

namespace morvex {

class TOpenURLDialogForm : public QDialog {
public:
    explicit TOpenURLDialogForm(QWidget* parent = nullptr);
};

inline TOpenURLDialogForm* OpenURLDialogForm = nullptr;

} // namespace morvex
