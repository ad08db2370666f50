// The recording set-up dialog.
// Created at start and owned by the program until it ends.
#pragma once

#include <QDialog>

namespace morvex {

class TRecordingDialogForm : public QDialog {
public:
    explicit TRecordingDialogForm(QWidget* parent = nullptr);
};

inline TRecordingDialogForm* RecordingDialogForm = nullptr;

} // namespace morvex
