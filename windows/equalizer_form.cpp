// The equalizer window; see equalizer_form.h.
#include "windows/equalizer_form.h"

#include "core/program_windows.h"
#include "windows/deck_form.h"

namespace morvex {

TEqualizerForm::TEqualizerForm(QWidget* parent) : TSkinUnitTemplateForm(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("EqualizerForm"));
    setWindowTitle(QStringLiteral("MORVEX_Equalizer"));
    // The timer holds this window, so it is made once the window is prepared, and it watches
    // DeckForm as it is at this moment.
    Timer1 = std::make_unique<TEqualizerTimer>(*this);
    Timer1->WatchMainWindow(DeckForm);
}

TEqualizerForm::~TEqualizerForm() = default;

void TEqualizerForm::FormHide()
{
    TSkinUnitTemplateForm::FormHide();
    // Skipped while DeckForm is still null.
    if (DeckForm)
        DeckForm->update();
}

} // namespace morvex
