// The preferences dialog; see preferences_dialog_form.h.
#include "prefs/preferences_dialog_form.h"

#include "core/program_windows.h"

namespace morvex {

TPreferencesDialogForm::TPreferencesDialogForm(QWidget* parent) : QDialog(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("PreferencesDialogForm"));
}

} // namespace morvex
