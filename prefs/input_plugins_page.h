// The "Input Plugins" page (notebook page 5): the input plug-in files beside the program and
// the name and version of the one clicked.
#pragma once

#include "prefs/preferences_page_widget.h"

#include <QStringList>

class QGroupBox;
class QLineEdit;
class QListWidget;

namespace morvex {

class InputPluginsPage : public PreferencesPageWidget {
public:
    explicit InputPluginsPage(QWidget* parent);

    void FillPage() override;
    void ClosePage() override;
    void ListBox4Click();

    QGroupBox* GroupBox13 = nullptr;   // "Available Input Plugins: N"
    QListWidget* ListBox4 = nullptr;   // the plug-ins
    QLineEdit* LabeledEdit8 = nullptr; // "Plugin Name :"
    QLineEdit* LabeledEdit9 = nullptr; // "Plugin Version :"

private:
    QStringList m_paths;
};

} // namespace morvex
