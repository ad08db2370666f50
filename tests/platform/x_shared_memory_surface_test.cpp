// Pictures shown through memory shared with the X server. The suite runs without a display, so
// one test starts a private Xvfb and runs this program's X cases again on it (they skip on any
// other platform); the X cases read the window's pixels back from the server.
#include "platform/x_shared_memory_surface.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

using namespace morvex;

namespace {

bool OnX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

xcb_connection_t* Connection() { return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection(); }

// A picture whose every pixel differs from its neighbours, shifted by Seed.
QImage Pattern(int width, int height, int seed)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 7 + seed) & 0xff, (y * 11 + seed) & 0xff, (x + y + seed * 3) & 0xff));
    return picture;
}

// The window's pixels as the X server holds them.
QImage WindowPixels(const QWidget& window)
{
    xcb_connection_t* c = Connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, id, 0, 0, uint16_t(window.width()),
                                          uint16_t(window.height()), ~0u),
                            nullptr),
        &std::free);
    if (!reply)
        return {};
    const QImage view(xcb_get_image_data(reply.get()), window.width(), window.height(), QImage::Format_RGB32);
    return view.copy();
}

void Pump(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

// The window's pixel at (x, y) against what the surface was to show there.
::testing::AssertionResult ShowsPicture(const QImage& shown, const QImage& expected)
{
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if ((shown.pixel(x, y) & 0xffffffu) != (expected.pixel(x, y) & 0xffffffu))
                return ::testing::AssertionFailure()
                    << "pixel (" << x << ", " << y << ") is " << std::hex << (shown.pixel(x, y) & 0xffffffu)
                    << ", not " << (expected.pixel(x, y) & 0xffffffu);
    return ::testing::AssertionSuccess();
}

// What a window of Size shows after a put of Picture: the picture, black beyond it.
QImage OnBlack(const QImage& picture, QSize size)
{
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(0u);
    for (int y = 0; y < std::min(size.height(), picture.height()); ++y)
        for (int x = 0; x < std::min(size.width(), picture.width()); ++x)
            expected.setPixel(x, y, picture.pixel(x, y));
    return expected;
}

class XSharedMemorySurfaceOnX : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!OnX())
            GTEST_SKIP() << "runs on X, through XSharedMemorySurface.OnAPrivateXServer";
        window.setAttribute(Qt::WA_NativeWindow);
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.setGeometry(0, 0, 64, 48);
        window.show();
        Pump(200);
        surface = XSharedMemorySurface::Create(static_cast<uint32_t>(window.winId()));
        ASSERT_NE(surface, nullptr);
    }

    QWidget window;
    std::unique_ptr<XSharedMemorySurface> surface;
};

} // namespace

TEST_F(XSharedMemorySurfaceOnX, ShowsThePictureOnBlackAndRepaintsOnlyTheRegion)
{
    const QImage first = Pattern(40, 30, 1);
    EXPECT_TRUE(surface->Put(first, QRect(0, 0, 64, 48), window.size()));
    Pump(50);
    EXPECT_TRUE(ShowsPicture(WindowPixels(window), OnBlack(first, window.size())));

    // A put of two boxes leaves everything else as it was.
    const QImage second = Pattern(40, 30, 90);
    QImage expected = OnBlack(first, window.size());
    const QRegion boxes = QRegion(5, 6, 8, 4) + QRegion(36, 20, 10, 15); // the second reaches past the picture
    for (const QRect& box : boxes)
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                expected.setPixel(x, y, x < 40 && y < 30 ? second.pixel(x, y) : 0u);
    surface->Put(second, boxes, window.size());
    Pump(50);
    EXPECT_TRUE(ShowsPicture(WindowPixels(window), expected));

    // A picture of another format cannot be shown: black, never stray memory.
    surface->Put(first.convertToFormat(QImage::Format_RGB888), QRect(0, 0, 64, 48), window.size());
    Pump(50);
    EXPECT_TRUE(ShowsPicture(WindowPixels(window), OnBlack(QImage(), window.size())));
}

TEST_F(XSharedMemorySurfaceOnX, WaitsForTheServerOnlyWhenItHasNotTakenThePreviousPicture)
{
    // Pictures a few milliseconds apart, as the visuals screen's come: no wait at all.
    for (int frame = 0; frame < 10; ++frame) {
        surface->Put(Pattern(64, 48, frame), QRect(0, 0, 64, 48), window.size());
        Pump(20);
    }
    EXPECT_EQ(surface->Waits(), 0);

    // A server held by another client has not drawn the last picture: the next one waits until
    // it has, rather than writing over pixels still to be read.
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(other), 0);
    xcb_grab_server(other);
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    surface->Put(Pattern(64, 48, 40), QRect(0, 0, 64, 48), window.size());
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        xcb_ungrab_server(other);
        xcb_flush(other);
    });
    QElapsedTimer clock;
    clock.start();
    surface->Put(Pattern(64, 48, 41), QRect(0, 0, 64, 48), window.size());
    const qint64 waited = clock.elapsed();
    release.join();
    xcb_disconnect(other);
    EXPECT_EQ(surface->Waits(), 1);
    EXPECT_GE(waited, 200);
    Pump(50);
    EXPECT_TRUE(ShowsPicture(WindowPixels(window), Pattern(64, 48, 41)));
}

TEST_F(XSharedMemorySurfaceOnX, FollowsTheWindowToAnotherSize)
{
    surface->Put(Pattern(64, 48, 3), QRect(0, 0, 64, 48), window.size());
    Pump(50);
    window.resize(100, 70);
    Pump(200);
    const QImage larger = Pattern(90, 70, 5);
    surface->Put(larger, QRect(0, 0, 100, 70), window.size());
    Pump(50);
    EXPECT_TRUE(ShowsPicture(WindowPixels(window), OnBlack(larger, window.size())));

    window.resize(30, 20);
    Pump(200);
    surface->Put(larger, QRect(0, 0, 100, 70), window.size()); // clipped to the window
    Pump(50);
    EXPECT_TRUE(ShowsPicture(WindowPixels(window), OnBlack(larger, window.size())));
}

TEST(XSharedMemorySurface, NoneWithoutX)
{
    if (OnX())
        GTEST_SKIP() << "on X the surface exists";
    EXPECT_EQ(XSharedMemorySurface::Create(1), nullptr);
}

TEST(XSharedMemorySurface, OnAPrivateXServer)
{
    if (OnX())
        GTEST_SKIP() << "already on X";
    // A display number nobody uses (the machine may run other X servers).
    int display = 140;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)) ||
           QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)))
        ++display;
    QProcess server;
    server.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(display), QStringLiteral("-screen"), QStringLiteral("0"),
                                          QStringLiteral("320x240x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(server.waitForStarted(10000)) << "Xvfb (scripts/debian-packages.txt) did not start";
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)) && clock.elapsed() < 10000)
        QThread::msleep(20);
    ASSERT_TRUE(QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)));

    QProcess cases;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    cases.setProcessEnvironment(environment);
    cases.setProcessChannelMode(QProcess::MergedChannels);
    cases.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=XSharedMemorySurfaceOnX.*")});
    ASSERT_TRUE(cases.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(cases.readAll());
    server.terminate();
    server.waitForFinished(10000);
    EXPECT_EQ(cases.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 3 tests"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("SKIPPED"))) << output.toStdString();
}
