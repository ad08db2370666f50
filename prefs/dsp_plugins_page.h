// The "DSP Plugins" page (notebook page 7): "None" and the DSP plug-ins beside the program;
// selecting one switches the player to it at once; "Configure" opens its own settings.
#pragma once

#include "prefs/preferences_page_widget.h"

#include <QStringList>

namespace morvex {

class DSPPluginsPage : public PreferencesPageWidget {
public:
    explicit DSPPluginsPage(QWidget* parent);

    void FillPage() override;
    void ClosePage() override;
    void ListBox3Click();
    void Button6Click();
    // The host's information texts of the active plug-in into the two fields.
    void ShowDSPPluginInfoTexts();

    QGroupBox* GroupBox15 = nullptr;   // "Available DSP Plugins: N"
    QListWidget* ListBox3 = nullptr;   // the plug-ins
    QPushButton* Button6 = nullptr;    // "Configure"
    QGroupBox* GroupBox16 = nullptr;   // "Currect DSP Plugin Information"
    QLineEdit* LabeledEdit1 = nullptr; // "Plugin Name :"
    QLineEdit* LabeledEdit2 = nullptr; // "Plugin Version :"
    QStringList DSPPluginPathList;
};

} // namespace morvex
