// The equalizer window; see equalizer_form.h.
#include "windows/equalizer_form.h"

#include "core/program_windows.h"

namespace morvex {

TEqualizerForm::TEqualizerForm(QWidget* parent) : TSkinUnitTemplateForm(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("EqualizerForm"));
}

} // namespace morvex
