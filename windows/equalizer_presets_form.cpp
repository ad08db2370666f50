// The equalizer presets dialog; see equalizer_presets_form.h.
#include "windows/equalizer_presets_form.h"

#include "core/program_windows.h"

namespace morvex {

TEqualizerPresetsForm::TEqualizerPresetsForm(QWidget* parent) : QDialog(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("EqualizerPresetsForm"));
}

} // namespace morvex
