// The system information window; see system_info_form.h.
#include "windows/system_info_form.h"

#include "core/program_windows.h"

namespace morvex {

TSystemInfoForm::TSystemInfoForm(QWidget* parent) : QDialog(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("SystemInfoForm"));
}

} // namespace morvex
