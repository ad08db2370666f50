// The full-screen control bar; see full_screen_controls_form.h.
#include "windows/full_screen_controls_form.h"

#include "core/program_windows.h"

namespace morvex {

TFullScreenControlsForm::TFullScreenControlsForm(QWidget* parent) : TSkinUnitTemplateForm(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("FullScreenControlsForm"));
}

} // namespace morvex
