// Chosen cases on a private X server; see private_x_server.h.
#include "tests/support/private_x_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace morvex::test {

::testing::AssertionResult RunCasesOnPrivateXServer(const QString& Filter, int Passed, int FirstDisplay,
                                                    const QString& Screen)
{
    const auto socket = [](int display) { return QStringLiteral("/tmp/.X11-unix/X%1").arg(display); };
    int display = FirstDisplay;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)) || QFileInfo::exists(socket(display)))
        ++display;
    QProcess server;
    server.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(display), QStringLiteral("-screen"),
                                          QStringLiteral("0"), Screen, QStringLiteral("-nolisten"),
                                          QStringLiteral("tcp")});
    if (!server.waitForStarted(10000))
        return ::testing::AssertionFailure() << "Xvfb (scripts/debian-packages.txt) did not start";
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(socket(display)) && clock.elapsed() < 10000)
        QThread::msleep(20);
    if (!QFileInfo::exists(socket(display)))
        return ::testing::AssertionFailure() << "Xvfb made no socket";

    QProcess cases;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    cases.setProcessEnvironment(environment);
    cases.setProcessChannelMode(QProcess::MergedChannels);
    cases.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + Filter});
    const bool finished = cases.waitForFinished(120000);
    const QString output = QString::fromLocal8Bit(cases.readAll());
    server.terminate();
    server.waitForFinished(10000);
    const QString passed = QStringLiteral("[  PASSED  ] %1 test").arg(Passed);
    if (!finished || cases.exitCode() != 0 || !output.contains(passed) || output.contains(QStringLiteral("SKIPPED")))
        return ::testing::AssertionFailure() << output.toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace morvex::test
