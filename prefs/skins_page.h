// The "Skins" page (notebook page 4): the skins found beside the program, the kind and comments
// of the selected one, and loading it into every window at once.
#pragma once

#include "prefs/preferences_page_widget.h"

#include <QStringList>

class QGroupBox;
class QLabel;
namespace morvex {
class LinkLabel;
}
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace morvex {

class SkinsPage : public PreferencesPageWidget {
public:
    explicit SkinsPage(QWidget* parent);

    void FillPage() override;
    void ClosePage() override;

    // Shows the selected skin's kind and comments.
    void ListBox2Click();
    // Loads the selected skin (also a double click in the list).
    void Button3Click();

    QGroupBox* GroupBox12 = nullptr; // "Available Skins: N"
    QListWidget* ListBox2 = nullptr; // the skins
    QPushButton* Button3 = nullptr;  // "Load Skin"
    QPushButton* Button7 = nullptr;  // "Making Skins"
    QLabel* Label31 = nullptr;       // the value of "Skin Format:"
    QPlainTextEdit* RichEdit1 = nullptr;
    LinkLabel* Label2 = nullptr; // the skins mail address
    // The paths behind the list's entries, while the dialog is shown.
    QStringList SkinPathList;

private:
    // "Skin Format:" for the entry (kept for a skin of a plug-in).
    void ShowSkinType(int Row);
};

} // namespace morvex
