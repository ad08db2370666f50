// The freedb settings window; see freedb_interface_form.h.
#include "cddb/freedb_interface_form.h"

#include "core/program_windows.h"

namespace morvex {

TFreeDBInterfaceForm::TFreeDBInterfaceForm(QWidget* parent) : QDialog(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("FreeDBInterfaceForm"));
}

} // namespace morvex
