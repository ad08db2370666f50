// Holding a quit request until the start-up is done; see quit_request.h.
#include "core/quit_request.h"

#include "core/call_hook.h"
#include "core/core_hooks.h"
#include "core/quit_signals.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace morvex {

namespace {

bool g_startUpRunning = false;
bool g_quitHeld = false;
bool g_answerAtOnce = false;

void RunQuit()
{
    CallHookOrElse(CoreHooks.QuitProgram, QCoreApplication::quit);
}

// Rejecting hides a dialog and ends its loop: the call that showed it returns.
void DismissOpenDialogs()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible() && dialog->isModal())
            dialog->reject();
}

} // namespace

void BeginStartUp()
{
    g_startUpRunning = true;
    g_quitHeld = false;
    g_answerAtOnce = false;
}

void EndStartUp()
{
    g_startUpRunning = false;
    if (!g_quitHeld)
        return;
    g_quitHeld = false;
    // Quitting needs the running event loop: before it, quitting would be lost.
    QTimer::singleShot(0, QCoreApplication::instance(), RunQuit);
}

bool StartUpRunning()
{
    return g_startUpRunning;
}

bool ProgramQuitHeld()
{
    return g_quitHeld;
}

bool ProgramQuitAsked()
{
    return g_quitHeld || QuitSignals::Waiting();
}

bool DialogsAnsweredAtOnce()
{
    return g_answerAtOnce;
}

void RequestProgramQuit()
{
    if (!g_startUpRunning) {
        RunQuit();
        return;
    }
    if (g_quitHeld)
        return;
    g_quitHeld = true;
    // Nobody answers the boxes of a program asked to end.
    g_answerAtOnce = true;
    DismissOpenDialogs();
}

} // namespace morvex
