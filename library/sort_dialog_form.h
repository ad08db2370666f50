// The media library's sort dialog.
// Created at start and owned by the program until it ends.
#pragma once

#include <QDialog>

namespace morvex {

class TSortDialogForm : public QDialog {
public:
    explicit TSortDialogForm(QWidget* parent = nullptr);
};

inline TSortDialogForm* SortDialogForm = nullptr;

} // namespace morvex
