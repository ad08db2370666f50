// The program's application object. An exception that escapes an event, timer or click handler
// is shown in a message box and the program goes on with its windows open, instead of
// terminating the player and losing the user's session.
#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <utility>

namespace morvex {

// Shows a fault that was caught at a handler's edge.
void ReportUnhandledException(const QString& what);

// Runs `fn`, catching and reporting anything it throws. Used where code runs outside Qt's
// event delivery (callbacks from other threads handed to the main thread, start-up steps).
template <class Fn>
bool RunGuarded(Fn&& fn)
{
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (const std::exception& e) {
        ReportUnhandledException(QString::fromUtf8(e.what()));
    } catch (...) {
        ReportUnhandledException(QStringLiteral("Unknown exception"));
    }
    return false;
}

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace morvex
