// The splash window shown while the program starts, until the main window's first show ends.
#pragma once

#include <QWidget>

namespace morvex {

class TSplashScreenForm : public QWidget {
public:
    explicit TSplashScreenForm(QWidget* parent = nullptr);
};

inline TSplashScreenForm* SplashScreenForm = nullptr;

} // namespace morvex
