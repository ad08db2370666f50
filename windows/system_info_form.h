// The system information window.
// Created at start and owned by the program until it ends.
#pragma once

#include <QDialog>

namespace morvex {

class TSystemInfoForm : public QDialog {
public:
    explicit TSystemInfoForm(QWidget* parent = nullptr);
};

inline TSystemInfoForm* SystemInfoForm = nullptr;

} // namespace morvex
