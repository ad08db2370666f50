// The recording status window.
// Created at start and owned by the program until it ends.
#pragma once

#include <QDialog>

namespace morvex {

class TRecordDialogForm : public QDialog {
public:
    explicit TRecordDialogForm(QWidget* parent = nullptr);
};

inline TRecordDialogForm* RecordDialogForm = nullptr;

} // namespace morvex
