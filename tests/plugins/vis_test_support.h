// Helpers of the visualisation tests (host, visuals screen, delivered plug-in): letting the main
// thread show frames while the render thread runs, and the recording test plug-ins that
// tests/visplugin builds beside the test programs.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QThread>
#include <functional>

namespace morvex::test {

// Processes the main thread's events until `done` or `timeoutMs` passed; gives `done()`. The
// limit only ends a hang: a shared, loaded machine may take seconds for a few sanitized frames.
inline bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return done();
}

// Copies the recording test plug-in `variant` ("recording", "noinit", ...) to `target`.
inline bool CopyTestVisPlugin(const QString& variant, const QString& target)
{
    QFile::remove(target);
    return QFile::copy(QCoreApplication::applicationDirPath() + "/visplugins/vxvis_" + variant + ".svp", target);
}

} // namespace morvex::test
