// Opening the preferences dialog at a page; see preferences_pages.h.
#include "prefs/preferences_pages.h"

#include "prefs/preferences_dialog_form.h"

#include <QStackedWidget>

namespace morvex {

void ShowPreferencesDialogAtPage(int Page)
{
    if (PreferencesDialogForm)
        PreferencesDialogForm->ShowAtPage(Page);
}

void ResetPreferencesPage()
{
    if (PreferencesDialogForm)
        PreferencesDialogForm->Notebook1->setCurrentIndex(0);
}

void ShowPreferencesCPUText(const QString& Text)
{
    if (PreferencesDialogForm)
        PreferencesDialogForm->ShowCPUText(Text);
}

} // namespace morvex
