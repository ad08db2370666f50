// The full-screen control bar; see full_screen_controls_form.h.
#include "windows/full_screen_controls_form.h"

#include "core/program_windows.h"
#include "windows/visuals_screen_logic.h"

#include <QScreen>

namespace morvex {

// The name and the title are set before the skin form's own show and deactivate handling can run.
TFullScreenControlsForm::TFullScreenControlsForm(QWidget* parent) : TSkinUnitTemplateForm(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("FullScreenControlsForm"));
    setWindowTitle(QStringLiteral("MORVEX_FullScreenControls"));
}

QSize TFullScreenControlsForm::BarSize() const
{
    const QSize skin = FullScreenBarSize();
    // A skin size with zero width or height falls back to the window's current size, so the bar
    // keeps the size it already has.
    return skin.isEmpty() ? size() : skin;
}

void TFullScreenControlsForm::FormShow()
{
    TSkinUnitTemplateForm::FormShow();
    // The bar is resized before it is placed, so FullScreenBarPosition gets the new size; with no
    // screen known the bar keeps its position.
    resize(BarSize());
    if (const QScreen* screen = this->screen())
        move(FullScreenBarPosition(screen->geometry(), size()));
}

void TFullScreenControlsForm::FormDeactivate()
{
    TSkinUnitTemplateForm::FormDeactivate();
    if (isVisible())
        hide();
}

} // namespace morvex
