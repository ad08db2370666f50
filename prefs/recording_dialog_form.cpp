// The recording set-up dialog; see recording_dialog_form.h.
#include "prefs/recording_dialog_form.h"

#include "core/program_windows.h"

namespace morvex {

TRecordingDialogForm::TRecordingDialogForm(QWidget* parent) : QDialog(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("RecordingDialogForm"));
}

} // namespace morvex
