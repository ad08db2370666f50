// The preferences dialog.
// Created at start and owned by the program until it ends.
#pragma once

#include <QDialog>

namespace morvex {

class TPreferencesDialogForm : public QDialog {
public:
    explicit TPreferencesDialogForm(QWidget* parent = nullptr);
};

inline TPreferencesDialogForm* PreferencesDialogForm = nullptr;

} // namespace morvex
