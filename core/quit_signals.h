// Ending the program from outside: SIGINT (Ctrl+C), SIGTERM (kill, a session's log-out) and
// SIGHUP (the terminal went away) run the same shut-down as closing the main window, so the
// settings and the default playlist are saved.
//
// The handler itself only writes the signal's number into a pipe (the one thing that is safe
// inside a signal handler); the pipe's read end is watched by the event loop, and the request
// runs on the interface thread like any other event.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace morvex {

class QuitSignals : public QObject {
public:
    // Installs the handlers; `onQuit` runs on this object's thread for the first signal that
    // arrives (later ones, while the shut-down runs, are dropped). The previous handlers come
    // back when the object goes.
    explicit QuitSignals(std::function<void()> onQuit);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool installed() const { return m_notifier != nullptr; }

private:
    void readSignals();

    std::function<void()> m_onQuit;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_quitting = false;
};

} // namespace morvex
