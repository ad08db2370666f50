// The test's own sound server; see sound_server.h.
#include "sound_server.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <csignal>
#include <sys/prctl.h>

#include <chrono>
#include <thread>

namespace morvex::test {

// Fails without a pulseaudio executable or a usable temporary directory. HOME and XDG_RUNTIME_DIR
// point into that directory so the daemon keeps its state there.
bool SoundServer::Start()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty() || !m_dir.isValid())
        return false;
    const QString socket = m_dir.filePath(QStringLiteral("native"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    m_daemon.setProcessEnvironment(environment);
    // The child receives SIGTERM when this process dies, so a crashed test does not leave the
    // daemon running.
    m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // Without daemonizing, the daemon stays this QProcess's child and can be killed. An
    // exit-idle-time of -1 keeps it alive without clients.
    m_daemon.start(program, {"--daemonize=no", "-n", "--exit-idle-time=-1", "--disable-shm=yes", "-L",
                             "module-null-sink sink_name=testsink sink_properties=device.description=TestOutput", "-L",
                             "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    if (!m_daemon.waitForStarted(5000))
        return false;
    // Waits up to 100 times 50 ms, five seconds in all, for the socket to appear.
    for (int i = 0; i < 100 && !QFileInfo::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The variables are set even when the socket never appeared; the return value reports that
    // case.
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    return QFileInfo::exists(socket);
}

void SoundServer::Stop()
{
    // Does nothing if the daemon never started or has already ended.
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.kill();
    m_daemon.waitForFinished(5000);
}

} // namespace morvex::test
