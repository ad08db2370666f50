// The splash window shown while the program starts, until the main window's first show ends:
// a picture of the program and a line of text under its name.
#pragma once

#include <QWidget>

class QLabel;

namespace morvex {

class TSplashScreenForm : public QWidget {
public:
    explicit TSplashScreenForm(QWidget* parent = nullptr);

    void FormShow();

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

inline TSplashScreenForm* SplashScreenForm = nullptr;

} // namespace morvex
