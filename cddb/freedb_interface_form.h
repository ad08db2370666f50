// The freedb settings window.
// Created at start and owned by the program until it ends.
#pragma once

#include <QDialog>

namespace morvex {

class TFreeDBInterfaceForm : public QDialog {
public:
    explicit TFreeDBInterfaceForm(QWidget* parent = nullptr);
};

inline TFreeDBInterfaceForm* FreeDBInterfaceForm = nullptr;

} // namespace morvex
