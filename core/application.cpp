// Exception-catching application object; see application.h.
#include "core/application.h"

#include "core/dialog_placement.h"
#include "core/ui_service.h"

#include <QWidget>

namespace morvex {

void ReportUnhandledException(const QString& what)
{
    // A fault while showing the fault must not escape either.
    try {
        Ui().Message(MessageRequest{QString(), what, MessageIcon::Error, mbOk});
    } catch (...) {
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // A dialog about to appear: the show event comes before the window is mapped, and its own
    // handler may still size it, or place it itself (it moves it: that placement stands).
    QWidget* dialog = nullptr;
    if (event->type() == QEvent::Show && !event->spontaneous() && receiver->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(receiver);
        if (widget->isWindow() && widget->inherits("QDialog")) {
            dialog = widget;
            dialog->setAttribute(Qt::WA_Moved, false);
        }
    }
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    if (dialog && !dialog->testAttribute(Qt::WA_Moved))
        PlaceDialogOverOwner(*dialog);
    return handled;
}

} // namespace morvex
