// The splash window; see splash_screen_form.h.
#include "windows/splash_screen_form.h"

#include "core/program_windows.h"

#include <QGuiApplication>
#include <QScreen>

namespace morvex {

TSplashScreenForm::TSplashScreenForm(QWidget* parent) : QWidget(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("SplashScreenForm"));
    setFixedSize(300, 114);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

} // namespace morvex
