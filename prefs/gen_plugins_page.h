// The "Generic Plugins" page (notebook page 8): the loaded general plug-ins, the name and
// version of the one clicked, and its own configuration.
#pragma once

#include "prefs/preferences_page_widget.h"

namespace morvex {

class GenPluginsPage : public PreferencesPageWidget {
public:
    explicit GenPluginsPage(QWidget* parent);

    void FillPage() override;
    void ListBox5Click();
    void Button25Click();

    QGroupBox* GroupBox33 = nullptr;   // "Available Generic Plugins: N"
    QListWidget* ListBox5 = nullptr;   // the plug-ins
    QPushButton* Button25 = nullptr;   // "Configure"
    QLineEdit* LabeledEdit6 = nullptr; // "Plugin Name :"
    QLineEdit* LabeledEdit7 = nullptr; // "Plugin Version :"
};

} // namespace morvex
