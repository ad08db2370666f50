// The media library window; see database_form.h.
#include "library/database_form.h"

#include "core/program_windows.h"

namespace morvex {

TMORVEX_DatabaseForm::TMORVEX_DatabaseForm(QWidget* parent) : TSkinUnitTemplateForm(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("MORVEX_DatabaseForm"));
}

} // namespace morvex
