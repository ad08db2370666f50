// The tag dialog.
// Created at start and owned by the program until it ends.
#pragma once

#include <QDialog>

namespace morvex {

class TTAGDialogForm : public QDialog {
public:
    explicit TTAGDialogForm(QWidget* parent = nullptr);
};

inline TTAGDialogForm* TAGDialogForm = nullptr;

} // namespace morvex
