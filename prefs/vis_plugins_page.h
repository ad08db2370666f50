// The "VIS Plugins" page (notebook page 6): the visualisation plug-ins beside the program, what
// the selected one needs, and starting or stopping it on the visuals screen.
#pragma once

#include "prefs/preferences_page_widget.h"

#include <QStringList>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace morvex {

struct VisPluginInfoTexts;

class VisPluginsPage : public PreferencesPageWidget {
public:
    explicit VisPluginsPage(QWidget* parent);

    void FillPage() override;
    void ClosePage() override;
    void ListBox1Click();
    void Button1Click(); // "Start Plugin", also a double click in the list
    void Button2Click(); // "Stop Plugin"
    void ShowVisPluginInfo(const VisPluginInfoTexts& Info);
    void ClearVisPluginInfo();

    QGroupBox* GroupBox9 = nullptr;    // "Available Visualization Plugins: N"
    QListWidget* ListBox1 = nullptr;   // the plug-ins
    QPushButton* Button1 = nullptr;    // "Start Plugin"
    QPushButton* Button2 = nullptr;    // "Stop Plugin"
    QLineEdit* LabeledEdit3 = nullptr; // "Plugin Format :"
    QLineEdit* LabeledEdit4 = nullptr; // "Plugin Name :"
    QLineEdit* LabeledEdit5 = nullptr; // "Plugin Version :"
    QPlainTextEdit* Memo6 = nullptr;   // "Data handled:"
    QStringList VisPluginPathList;
};

} // namespace morvex
