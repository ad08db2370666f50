// Pictures shown through memory shared with the X server. The X cases run on a private Xvfb
// (tests/support/private_x_server.h) and read the window's pixels back from the server.
#include "platform/x_shared_memory_surface.h"

#include "tests/support/private_x_server.h"

#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

using namespace morvex;
using morvex::test::OnX;
using morvex::test::WindowPixels;

namespace {

// A picture whose every pixel differs from its neighbours, shifted by Seed.
QImage Pattern(int width, int height, int seed)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 7 + seed) & 0xff, (y * 11 + seed) & 0xff, (x + y + seed * 3) & 0xff));
    return picture;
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

// Whether the window comes to show Expected: its pixels are read until they do, for as long as
// a slow server may take to draw what was put.
::testing::AssertionResult ComesToShow(const QWidget& window, const QImage& expected)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        test::PumpEvents(20);
        ::testing::AssertionResult shown = ShowsPicture(WindowPixels(window), expected);
        if (shown || waited.elapsed() > 20000)
            return shown;
    }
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
        test::PumpEvents(200);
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
    surface->AwaitServer();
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
    surface->AwaitServer();
    EXPECT_TRUE(ShowsPicture(WindowPixels(window), expected));

    // A picture of another format cannot be shown: black, never stray memory.
    surface->Put(first.convertToFormat(QImage::Format_RGB888), QRect(0, 0, 64, 48), window.size());
    surface->AwaitServer();
    EXPECT_TRUE(ShowsPicture(WindowPixels(window), OnBlack(QImage(), window.size())));
}

TEST_F(XSharedMemorySurfaceOnX, WaitsForTheServerOnlyWhenItHasNotTakenThePreviousPicture)
{
    // Pictures that come after the server has drawn the one before, as the visuals screen's
    // do a few milliseconds apart: no wait at all.
    for (int frame = 0; frame < 10; ++frame) {
        surface->Put(Pattern(64, 48, frame), QRect(0, 0, 64, 48), window.size());
        surface->AwaitServer();
    }
    EXPECT_EQ(surface->Waits(), 0);

    // A server held by another client has not drawn the last picture: the next one waits until
    // it has, rather than writing over pixels still to be read. The server is let go only once
    // that picture waits (or has come back without waiting).
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(other), 0);
    xcb_grab_server(other);
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    surface->Put(Pattern(64, 48, 40), QRect(0, 0, 64, 48), window.size());
    std::atomic<bool> putBack{false};
    std::atomic<bool> released{false};
    std::thread release([&] {
        while (surface->Waits() == 0 && !putBack)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        released = true;
        xcb_ungrab_server(other);
        xcb_flush(other);
    });
    surface->Put(Pattern(64, 48, 41), QRect(0, 0, 64, 48), window.size());
    const bool backAfterTheRelease = released;
    putBack = true;
    release.join();
    xcb_disconnect(other);
    EXPECT_EQ(surface->Waits(), 1);
    EXPECT_TRUE(backAfterTheRelease) << "the picture was written before the server had drawn the one before";
    surface->AwaitServer();
    EXPECT_TRUE(ShowsPicture(WindowPixels(window), Pattern(64, 48, 41)));
}

TEST_F(XSharedMemorySurfaceOnX, FollowsTheWindowToAnotherSize)
{
    surface->Put(Pattern(64, 48, 3), QRect(0, 0, 64, 48), window.size());
    surface->AwaitServer();
    window.resize(100, 70);
    test::PumpEvents(200);
    const QImage larger = Pattern(90, 70, 5);
    surface->Put(larger, QRect(0, 0, 100, 70), window.size());
    surface->AwaitServer();
    EXPECT_TRUE(ShowsPicture(WindowPixels(window), OnBlack(larger, window.size())));

    window.resize(30, 20);
    test::PumpEvents(200);
    surface->Put(larger, QRect(0, 0, 100, 70), window.size()); // clipped to the window
    surface->AwaitServer();
    EXPECT_TRUE(ShowsPicture(WindowPixels(window), OnBlack(larger, window.size())));
}

TEST_F(XSharedMemorySurfaceOnX, AnotherThreadDrawsStraightIntoThePictureTheMainThreadRepaints)
{
    const QImage pattern = Pattern(40, 30, 7);
    const auto drawPattern = [&](bool show) {
        XSharedMemorySurface::Drawing drawing = surface->Draw(pattern.size());
        ASSERT_NE(drawing.Pixels(), nullptr);
        for (int y = 0; y < pattern.height(); ++y)
            std::memcpy(drawing.Pixels() + y * pattern.width(), pattern.constScanLine(y), size_t(pattern.width()) * 4);
        if (show)
            drawing.Show();
    };
    std::thread(drawPattern, true).join();
    surface->AwaitServer();
    EXPECT_TRUE(ShowsPicture(WindowPixels(window), OnBlack(pattern, window.size())));

    // Another client paints over the window; a repaint of a region brings back the picture
    // held there, and black beyond it, and leaves the rest alone.
    test::PaintWindowWhite(window);
    const QRect part(30, 20, 20, 20);
    surface->Repaint(part);
    surface->AwaitServer();
    QImage expected = OnBlack(pattern, window.size());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (!part.contains(x, y))
                expected.setPixel(x, y, 0xffffffu);
    EXPECT_TRUE(ShowsPicture(WindowPixels(window), expected));

    // A drawing that is not shown changes nothing on the window; the next one of that size
    // starts from the picture held, one of another size from black.
    const QImage before = WindowPixels(window);
    std::thread([&] {
        XSharedMemorySurface::Drawing drawing = surface->Draw(pattern.size());
        drawing.Pixels()[0] = 0x123456u;
    }).join();
    surface->AwaitServer();
    EXPECT_TRUE(ShowsPicture(WindowPixels(window), before));
    {
        XSharedMemorySurface::Drawing drawing = surface->Draw(pattern.size());
        EXPECT_EQ(drawing.Pixels()[0], 0x123456u);
        EXPECT_EQ(drawing.Pixels()[1], pattern.pixel(1, 0));
    }
    XSharedMemorySurface::Drawing other = surface->Draw(QSize(20, 10));
    EXPECT_TRUE(std::all_of(other.Pixels(), other.Pixels() + 200, [](uint32_t pixel) { return pixel == 0; }));
}

// Expected: White where Mask holds, Picture on black elsewhere.
QImage WhiteWhere(const QImage& onBlack, const std::function<bool(int x, int y)>& mask)
{
    QImage expected = onBlack;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (mask(x, y))
                expected.setPixel(x, y, 0xffffffu);
    return expected;
}

using Presented = XSharedMemorySurface::Presented;

Presented PresentFrom(XSharedMemorySurface& surface, const QImage& picture)
{
    return surface.Present(reinterpret_cast<const uint32_t*>(picture.constBits()), picture.size());
}

TEST_F(XSharedMemorySurfaceOnX, AnotherThreadPresentsOnlyTheRowsThatChangedAndTheMainThreadRepaints)
{
    const QImage pattern = Pattern(40, 30, 7);
    Presented first{};
    std::thread([&] { first = PresentFrom(*surface, pattern); }).join();
    EXPECT_EQ(first, Presented::Put);
    surface->AwaitServer();
    EXPECT_TRUE(ShowsPicture(WindowPixels(window), OnBlack(pattern, window.size())));

    // The same picture again sends nothing (the white another client painted stays); a repaint
    // of a region brings back the picture held there, and black beyond it.
    test::PaintWindowWhite(window);
    EXPECT_EQ(PresentFrom(*surface, pattern), Presented::Unchanged);
    const QRect part(30, 20, 20, 20);
    surface->Repaint(part);
    surface->AwaitServer();
    EXPECT_TRUE(ShowsPicture(WindowPixels(window), WhiteWhere(OnBlack(pattern, window.size()),
                                                              [&](int x, int y) { return !part.contains(x, y); })));

    // Pixels changed in rows 4 and 9: rows 4 to 9 are put, and only they, also where the picture
    // reaches past the window.
    for (const int width : {40, 100}) {
        SCOPED_TRACE(width);
        const QImage before = Pattern(width, 30, 7);
        PresentFrom(*surface, before);
        surface->AwaitServer();
        QImage changed = before.copy();
        changed.setPixel(39, 4, 0x010203u);
        changed.setPixel(0, 9, 0x040506u);
        test::PaintWindowWhite(window);
        EXPECT_EQ(PresentFrom(*surface, changed), Presented::Put);
        surface->AwaitServer();
        EXPECT_TRUE(ShowsPicture(WindowPixels(window), WhiteWhere(OnBlack(changed, window.size()), [&](int x, int y) {
                                     return y < 4 || y > 9 || x >= width;
                                 })));
        // The surface holds the whole new picture.
        surface->Repaint(QRect(0, 0, 64, 48));
        surface->AwaitServer();
        EXPECT_TRUE(ShowsPicture(WindowPixels(window), OnBlack(changed, window.size())));
    }
}

TEST_F(XSharedMemorySurfaceOnX, APictureIsPutWholeWhereTheWindowMayShowAnotherOne)
{
    // A black picture on a new surface: its segment starts black, the window does not.
    QImage black(40, 30, QImage::Format_RGB32);
    black.fill(0u);
    test::PaintWindowWhite(window);
    EXPECT_EQ(PresentFrom(*surface, black), Presented::Put);
    surface->AwaitServer();
    EXPECT_TRUE(ShowsPicture(WindowPixels(window), OnBlack(black, window.size())));

    // After a put through Put, a new picture size or a new window size, the same picture
    // again is put whole, black beyond it included.
    const QImage pattern = Pattern(40, 30, 3);
    const std::function<void()> changes[] = {
        [&] { surface->Put(Pattern(40, 30, 9), QRect(0, 0, 10, 10), window.size()); },
        [&] { EXPECT_EQ(PresentFrom(*surface, Pattern(20, 10, 9)), Presented::Put); },
        [&] {
            window.resize(50, 40);
            test::PumpEvents(200);
            surface->SetWindowSize(window.size());
        },
    };
    for (const auto& change : changes) {
        PresentFrom(*surface, pattern);
        change();
        test::PaintWindowWhite(window);
        EXPECT_EQ(PresentFrom(*surface, pattern), Presented::Put);
        surface->AwaitServer();
        EXPECT_TRUE(ShowsPicture(WindowPixels(window), OnBlack(pattern, window.size())));
    }
}

TEST_F(XSharedMemorySurfaceOnX, SurfacesOfTwoWindowsGoOnWhenTheOtherGoes)
{
    // A second window's surface beside the first: each shows its own picture, and either one
    // goes on showing pictures after the other has gone (they share the server connection).
    QWidget second;
    second.setAttribute(Qt::WA_NativeWindow);
    second.setWindowFlag(Qt::FramelessWindowHint);
    second.setGeometry(100, 0, 32, 24);
    second.show();
    QElapsedTimer shown;
    shown.start();
    while (!(second.windowHandle() && second.windowHandle()->isExposed()) && shown.elapsed() < 20000)
        test::PumpEvents(20);
    auto other = XSharedMemorySurface::Create(static_cast<uint32_t>(second.winId()));
    ASSERT_NE(other, nullptr);
    const QImage mine = Pattern(64, 48, 3);
    const QImage theirs = Pattern(32, 24, 40);
    EXPECT_TRUE(surface->Put(mine, QRect(0, 0, 64, 48), window.size()));
    EXPECT_TRUE(other->Put(theirs, QRect(0, 0, 32, 24), second.size()));
    EXPECT_TRUE(ComesToShow(window, mine));
    EXPECT_TRUE(ComesToShow(second, theirs));

    surface.reset();
    const QImage next = Pattern(32, 24, 77);
    EXPECT_TRUE(other->Put(next, QRect(0, 0, 32, 24), second.size()));
    EXPECT_TRUE(ComesToShow(second, next));

    // A new surface after the other's: the first window again.
    surface = XSharedMemorySurface::Create(static_cast<uint32_t>(window.winId()));
    ASSERT_NE(surface, nullptr);
    other.reset();
    const QImage again = Pattern(64, 48, 120);
    EXPECT_TRUE(surface->Put(again, QRect(0, 0, 64, 48), window.size()));
    EXPECT_TRUE(ComesToShow(window, again));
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
    EXPECT_TRUE(test::PassOnAPrivateXServer(QStringLiteral("XSharedMemorySurfaceOnX.*"), 7));
}
