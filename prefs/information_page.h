// The information pages of the preferences dialog ("About", "What's New", "Credits", "FAQ",
// "Help"): a group captioned with the product and version around a read-only memo. The text is
// asked for at every show, so "What's New" is read from its file each time.
#pragma once

#include "prefs/preferences_page_widget.h"

#include <QStringList>
#include <functional>

class QPlainTextEdit;

namespace morvex {

class InformationPage : public PreferencesPageWidget {
public:
    InformationPage(std::function<QStringList()> Lines, QWidget* parent);

    void FillPage() override;

    QPlainTextEdit* Memo = nullptr;

private:
    std::function<QStringList()> m_lines;
};

} // namespace morvex
