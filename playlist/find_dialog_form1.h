// The CD-database search dialog.
// Created at start and owned by the program until it ends.
#pragma once

#include <QDialog>

namespace morvex {

class TFindDialogForm1 : public QDialog {
public:
    explicit TFindDialogForm1(QWidget* parent = nullptr);
};

inline TFindDialogForm1* FindDialogForm1 = nullptr;

} // namespace morvex
