// The skinned window base; see skin_unit_template_form.h.
#include "skin/skin_unit_template_form.h"

#include "core/program_windows.h"

namespace morvex {

TSkinUnitTemplateForm::TSkinUnitTemplateForm(QWidget* parent) : QWidget(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("SkinUnitTemplateForm"));
}

} // namespace morvex
