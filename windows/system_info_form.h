// The system information dialog, opened modally from the preferences' utilities page. The
// program reads no system information on this platform, so every value reads "Unknown".
// Created at start and owned by the program until it ends.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace morvex {

class TSystemInfoForm : public QDialog {
public:
    explicit TSystemInfoForm(QWidget* parent = nullptr);

    void FormShow();
    void Button1Click();

    // Values of "CPU : ", "Operating System :  ", "Total Physical Memory : " and
    // "Free Physical Memory  : ".
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

inline TSystemInfoForm* SystemInfoForm = nullptr;

} // namespace morvex
