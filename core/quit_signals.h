// Ending the program from outside: SIGINT (Ctrl+C), SIGTERM (kill, a session's log-out) and
// SIGHUP (the terminal went away) run the same shut-down as closing the main window, so the
// settings and the default playlist are saved.
//
// The handler itself only writes the signal's number into a pipe (the one thing that is safe
// inside a signal handler); the pipe's read end is watched by the event loop, and the request
// runs on the interface thread like any other event.
//
// The program installs the handlers first thing, before anything that can take long. Until its
// windows exist a signal ends the program at once by the signal's own default action (nothing
// is made yet that a shut-down could save, so nothing is written); from then on a signal is
// delivered whenever the event loop turns, and the program's quit request holds it until the
// start-up is done. A signal can also be held in the pipe, undelivered, until the stage changes.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace morvex {

class QuitSignals : public QObject {
public:
    enum class Stage {
        EndAtOnce, // a signal ends the program at once, as if no handler were installed
        Hold,      // a signal waits in the pipe
        Deliver,   // a signal (and one that waited) runs `onQuit`
    };

    // Installs the handlers; `onQuit` runs on this object's thread for the first signal that
    // is delivered (later ones, while the shut-down runs, are dropped). The previous handlers
    // come back when the object goes.
    explicit QuitSignals(std::function<void()> onQuit, Stage stage = Stage::Deliver);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    void SetStage(Stage stage);

    // The object that holds the handlers now, or none (this one, unless the handlers could not
    // be installed).
    static QuitSignals* Installed();
    // A signal has come that the event loop has not delivered yet (held, or the loop is busy).
    static bool Waiting();

private:
    void ReadSignals();

    std::function<void()> m_onQuit;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_quitting = false;
};

} // namespace morvex
