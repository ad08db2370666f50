// Opening the preferences dialog at a page; see preferences_pages.h.
#include "prefs/preferences_pages.h"

#include "prefs/preferences_dialog_form.h"

namespace morvex {

void ShowPreferencesDialogAtPage(int Page)
{
    (void)Page; // selects the notebook page and tree node once the dialog has them
    if (!PreferencesDialogForm)
        return;
    PreferencesDialogForm->show();
    PreferencesDialogForm->raise();
    PreferencesDialogForm->activateWindow();
}

} // namespace morvex
