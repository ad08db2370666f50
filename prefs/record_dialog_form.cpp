// The recording status window; see record_dialog_form.h.
#include "prefs/record_dialog_form.h"

#include "core/program_windows.h"

namespace morvex {

TRecordDialogForm::TRecordDialogForm(QWidget* parent) : QDialog(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("RecordDialogForm"));
}

} // namespace morvex
