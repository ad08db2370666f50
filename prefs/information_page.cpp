// The information pages; see information_page.h.
#include "prefs/information_page.h"

#include "prefs/information_texts.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace morvex {

InformationPage::InformationPage(std::function<QStringList()> Lines, QWidget* parent)
    : PreferencesPageWidget(InformationCaption(), parent), m_lines(std::move(Lines))
{
    Memo = AddReadOnlyMemo(*GroupLayout());
}

void InformationPage::FillPage()
{
    Group->setTitle(InformationCaption());
    // Plain text: a file's angle brackets or ampersands are shown as they are.
    ShowMemoText(*Memo, m_lines().join(u'\n'));
}

} // namespace morvex
