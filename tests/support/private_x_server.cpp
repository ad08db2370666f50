// Runs test cases on a private X server; see private_x_server.h.
#include "tests/support/private_x_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace morvex::test {

bool OnX()
{
    // Only the xcb platform talks to an X server; offscreen and the other platforms give false.
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

namespace {

xcb_connection_t* Connection()
{
    // nativeInterface gives nullptr on any other platform, so the helpers built on this may only
    // run on xcb.
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

} // namespace

void PumpEvents(int Milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // The loop runs for the full time even when no events come. Each pass handles events for up to
    // 5 ms and then sleeps 2 ms.
    while (clock.elapsed() < Milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    // `done` is asked once more at the end, so a condition that turned true during the last pass
    // counts as success.
    return done();
}

bool ServerSharesMemory()
{
    xcb_connection_t* c = Connection();
    const char name[] = "MIT-SHM";
    std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(c, xcb_query_extension(c, sizeof name - 1, name), nullptr), &std::free);
    return reply && reply->present;
}

QImage WindowPixels(const QWidget& Window)
{
    xcb_connection_t* c = Connection();
    const auto id = static_cast<xcb_window_t>(Window.winId());
    // The plane mask ~0u takes every plane. Width and height are cut to 16 bits, which is the
    // protocol's field size.
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, id, 0, 0, uint16_t(Window.width()),
                                          uint16_t(Window.height()), ~0u),
                            nullptr),
        &std::free);
    if (!reply)
        return {};
    // This reads 32 bits per pixel, as a depth-24 server sends them (the private server runs at
    // 320x240x24). The view borrows the reply's memory, so it must be copied before the reply is
    // freed at return.
    const QImage view(xcb_get_image_data(reply.get()), Window.width(), Window.height(), QImage::Format_RGB32);
    return view.copy();
}

void PaintWindowWhite(const QWidget& Window)
{
    xcb_connection_t* c = Connection();
    const auto id = static_cast<xcb_window_t>(Window.winId());
    const xcb_gcontext_t white = xcb_generate_id(c);
    // In a 24-bit TrueColor visual, the foreground pixel 0xffffff is white.
    const uint32_t values[] = {0xffffffu};
    xcb_create_gc(c, white, id, XCB_GC_FOREGROUND, values);
    const xcb_rectangle_t all{0, 0, uint16_t(Window.width()), uint16_t(Window.height())};
    xcb_poly_fill_rectangle(c, id, white, 1, &all);
    xcb_free_gc(c, white);
    // The server handles requests in order, so once this round trip's reply arrives the fill is
    // done. The reply itself is not needed and is freed at once.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

::testing::AssertionResult PassOnAPrivateXServer(const QString& Filter, int Cases, const QStringList& ServerOptions)
{
    // The server picks a display number nobody uses and writes it to its output: tests running
    // side by side, or other X servers of the machine, never race for one number.
    QProcess server;
    // With -displayfd 1, Xvfb prints the display number it chose on its standard output. -nolisten
    // tcp keeps it off the network.
    server.start(QStringLiteral("Xvfb"),
                 QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("320x240x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")}
                     + ServerOptions);
    if (!server.waitForStarted(10000))
        return ::testing::AssertionFailure() << "Xvfb (scripts/debian-packages.txt) did not start";
    // The limit only ends a hang: on a loaded machine the server may take many seconds to start.
    QElapsedTimer clock;
    clock.start();
    QByteArray said;
    // Output is read until a full line arrives, 60 s pass, or the server exits. For example, "3\n"
    // gives display 3.
    while (!said.contains('\n') && clock.elapsed() < 60000 && server.state() == QProcess::Running)
        if (server.waitForReadyRead(100))
            said += server.readAllStandardOutput();
    bool numbered = false;
    const int display = said.trimmed().toInt(&numbered);
    if (!numbered)
        return ::testing::AssertionFailure() << "Xvfb named no display: " << said.toStdString();

    QProcess cases;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The display number becomes DISPLAY=":3". QT_QPA_PLATFORM is forced to xcb, so the cases do
    // not skip.
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    cases.setProcessEnvironment(environment);
    cases.setProcessChannelMode(QProcess::MergedChannels);
    cases.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + Filter});
    // If the 120 s run times out, the server is still terminated below before the result is
    // judged.
    const bool finished = cases.waitForFinished(120000);
    const QString output = QString::fromLocal8Bit(cases.readAll());
    server.terminate();
    server.waitForFinished(10000);
    // The summary must name exactly Cases tests, so Cases 2 needs "[  PASSED  ] 2 tests". Any
    // "SKIPPED" fails as well, because a case that skipped did not run on X.
    if (!finished || cases.exitCode() != 0 || !output.contains(QStringLiteral("[  PASSED  ] %1 test").arg(Cases))
        || output.contains(QStringLiteral("SKIPPED")))
        return ::testing::AssertionFailure() << output.toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace morvex::test
