// The "General Options" page (notebook page 9): the player's and the playlist's check boxes,
// each stored the moment it is clicked, and the buttons that explain the advanced playlist,
// restore the default options at the next start and reset the sliders.
#pragma once

#include "prefs/preferences_page_widget.h"

#include <array>

class QCheckBox;
class QPushButton;

namespace morvex {

class GeneralOptionsPage : public PreferencesPageWidget {
public:
    explicit GeneralOptionsPage(QWidget* parent);

    void FillPage() override;

    // In the order of GeneralOptionBoxes().
    std::array<QCheckBox*, 9> CheckBoxes{};
    QPushButton* Button26 = nullptr; // "?"
    QPushButton* Button18 = nullptr; // "Default Options"
    QPushButton* Button22 = nullptr; // "Default Sliders"
};

} // namespace morvex
