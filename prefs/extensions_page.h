// The "Extensions" page (notebook page 14): one check item per row of the supported file-type
// table. No file association is made on this platform: the page only lets the user tick items,
// and "Apply" disables itself again.
#pragma once

#include "prefs/preferences_page_widget.h"

#include <QStringList>

class QListWidget;
class QPushButton;

namespace morvex {

// Description, nine blanks, "[", library, " (", version, ") ]" for each row, in table order
// (a missing row is left out).
QStringList ExtensionItemTexts();

class ExtensionsPage : public PreferencesPageWidget {
public:
    explicit ExtensionsPage(QWidget* parent);

    void FillPage() override;

    QListWidget* CheckListBox1 = nullptr; // the file types, checkable
    QPushButton* Button10 = nullptr;      // "Select All"
    QPushButton* Button11 = nullptr;      // "Select None"
    QPushButton* Button9 = nullptr;       // "Apply"

private:
    void CheckAll(bool Checked);
};

} // namespace morvex
