// The full-screen control bar; see full_screen_controls_form.h.
#include "windows/full_screen_controls_form.h"

#include "core/program_windows.h"
#include "windows/visuals_screen_logic.h"

#include <QEvent>
#include <QScreen>
#include <QShowEvent>

namespace morvex {

TFullScreenControlsForm::TFullScreenControlsForm(QWidget* parent) : TSkinUnitTemplateForm(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("FullScreenControlsForm"));
}

QSize TFullScreenControlsForm::BarSize() const
{
    const QSize skin = FullScreenBarSize();
    return skin.isEmpty() ? size() : skin;
}

void TFullScreenControlsForm::FormShow()
{
    resize(BarSize());
    if (const QScreen* screen = this->screen())
        move(FullScreenBarPosition(screen->geometry(), size()));
}

void TFullScreenControlsForm::FormDeactivate()
{
    if (isVisible())
        hide();
}

void TFullScreenControlsForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        FormShow();
    TSkinUnitTemplateForm::showEvent(event);
}

void TFullScreenControlsForm::changeEvent(QEvent* event)
{
    TSkinUnitTemplateForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        FormDeactivate();
}

} // namespace morvex
