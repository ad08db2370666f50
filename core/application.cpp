// Exception-catching application object; see application.h.
#include "core/application.h"

#include "core/ui_service.h"

namespace morvex {

void ReportUnhandledException(const QString& what)
{
    // A fault while showing the fault must not escape either.
    try {
        Ui().message(MessageRequest{QString(), what, MessageIcon::Error, mbOk});
    } catch (...) {
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace morvex
