// The self-pipe behind QuitSignals. One object at a time owns the pipe and the handlers.
#include "core/quit_signals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace morvex {

namespace {

constexpr std::array<int, 3> kQuitSignals{SIGINT, SIGTERM, SIGHUP};

int g_pipe[2] = {-1, -1};
struct sigaction g_previous[kQuitSignals.size()];
QuitSignals* g_installed = nullptr;
volatile sig_atomic_t g_endAtOnce = 0;
volatile sig_atomic_t g_waiting = 0;

// Async-signal-safe only: sigaction(), raise(), write(), errno and a flag of sig_atomic_t.
void OnQuitSignal(int signal)
{
    if (g_endAtOnce) {
        // What was there before takes the signal again (for most the default action, the end
        // of the program, which runs when this handler returns; an ignored one stays ignored).
        for (size_t i = 0; i < kQuitSignals.size(); ++i)
            if (kQuitSignals[i] == signal)
                ::sigaction(signal, &g_previous[i], nullptr);
        ::raise(signal);
        return;
    }
    g_waiting = 1;
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a pending request: losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &number, 1);
    errno = savedErrno;
}

} // namespace

QuitSignals::QuitSignals(std::function<void()> onQuit, Stage stage) : m_onQuit(std::move(onQuit))
{
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        if (g_pipe[0] < 0)
            g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &QuitSignals::ReadSignals);
    g_installed = this;
    SetStage(stage);

    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kQuitSignals.size(); ++i)
        ::sigaction(kQuitSignals[i], &action, &g_previous[i]);
}

QuitSignals::~QuitSignals()
{
    if (!m_notifier)
        return;
    g_endAtOnce = 0;
    g_waiting = 0;
    g_installed = nullptr;
    for (size_t i = 0; i < kQuitSignals.size(); ++i)
        ::sigaction(kQuitSignals[i], &g_previous[i], nullptr);
    m_notifier.reset();
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void QuitSignals::SetStage(Stage stage)
{
    if (!m_notifier)
        return;
    g_endAtOnce = stage == Stage::EndAtOnce;
    m_notifier->setEnabled(stage == Stage::Deliver);
}

QuitSignals* QuitSignals::Installed()
{
    return g_installed;
}

bool QuitSignals::Waiting()
{
    return g_waiting != 0;
}

void QuitSignals::ReadSignals()
{
    g_waiting = 0;
    unsigned char buffer[16];
    while (::read(g_pipe[0], buffer, sizeof buffer) > 0) {
    }
    if (m_quitting)
        return;
    m_quitting = true;
    if (m_onQuit)
        m_onQuit();
}

} // namespace morvex
