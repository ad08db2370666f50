// The test's side of holding the program at an open; see held_open.h.
#include "tests/support/held_open.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvex::test {

HeldOpen::HeldOpen(const QString& fileName)
    : m_fileName(fileName), m_pipe(QFile::encodeName(m_pipeFolder.filePath(QStringLiteral("held"))))
{
    EXPECT_EQ(::mkfifo(m_pipe.constData(), 0600), 0);
}

HeldOpen::~HeldOpen()
{
    if (m_writeEnd >= 0)
        ::close(m_writeEnd);
}

void HeldOpen::AddTo(QProcessEnvironment& environment) const
{
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(MORVEX_HELD_OPEN_SHIM));
    environment.insert(QStringLiteral("MORVEX_TEST_HELD_FILE"), m_fileName);
    environment.insert(QStringLiteral("MORVEX_TEST_HELD_PIPE"), QFile::decodeName(m_pipe));
    // The shim comes before the sanitizers' runtime among the preloaded libraries.
    const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       (options.isEmpty() ? QString() : options + u':') + QStringLiteral("verify_asan_link_order=0"));
}

bool HeldOpen::WaitUntilHeld(const QProcess& program)
{
    // The write end opens once the held program opened the read end: that is the event waited
    // for. The minute only ends a run that would hang.
    QElapsedTimer waited;
    waited.start();
    while ((m_writeEnd = ::open(m_pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 && errno == ENXIO
           && program.state() == QProcess::Running && waited.elapsed() < 60000)
        QThread::msleep(10);
    return m_writeEnd >= 0;
}

void HeldOpen::Release()
{
    if (m_writeEnd >= 0)
        ::close(m_writeEnd);
    m_writeEnd = -1;
}

} // namespace morvex::test
