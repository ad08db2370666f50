// The visuals screen, which hosts the visualisation plug-ins; see visuals_screen_form.h.
#include "windows/visuals_screen_form.h"

#include "core/program_windows.h"

namespace morvex {

TVisualsScreenForm::TVisualsScreenForm(QWidget* parent) : TSkinUnitTemplateForm(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("VisualsScreenForm"));
}

} // namespace morvex
