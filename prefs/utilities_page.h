// The "Utilities" page (notebook page 13): the sound device report, the CD drive report and
// the system information window.
#pragma once

#include "prefs/preferences_page_widget.h"

class QPushButton;

namespace morvex {

class UtilitiesPage : public PreferencesPageWidget {
public:
    explicit UtilitiesPage(QWidget* parent);

    QPushButton* Button4 = nullptr;  // "Sound Device Info"
    QPushButton* Button15 = nullptr; // "CD Drives Info"
    QPushButton* Button5 = nullptr;  // "System Information"
};

} // namespace morvex
