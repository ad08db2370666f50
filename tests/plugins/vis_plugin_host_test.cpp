// The visualisation plug-in host with recording test plug-ins (tests/visplugin builds them):
// what it calls in which order, the data and picture of each frame, resizing, clicks, the
// information query, refused files and plug-ins that throw.
#include "plugins/vis_plugin_host.h"

#include "engine/audio_engine_interface.h"
#include "plugins/vis_render_thread.h"
#include "tests/plugins/plugin_test_support.h"
#include "tests/plugins/vis_test_support.h"
#include "tests/support/private_x_server.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace morvex {
namespace {

// Frame k of the engine's waveform: k / 255 on the left, -0.5 on the right. Spectrum: band k
// (k / 255)^2 on the left, full scale on the right.
void FillTestWaveform()
{
    for (int k = 0; k < 256; ++k)
        MORVEX_AUDIOVIDEO_API_WaveformData[k] = {float(k) / 255.0f, -0.5f};
}
void FillTestSpectrum()
{
    for (int k = 0; k < 256; ++k) {
        MORVEX_AUDIOVIDEO_API_FFTStereoData[2 * k] = float(k * k) / (255.0f * 255.0f);
        MORVEX_AUDIOVIDEO_API_FFTStereoData[2 * k + 1] = 1.0f;
    }
}

// The left spectrum's first band, which the recording plug-in adds to its picture's blue:
// 1.0 turns 0x102030 into 0x1020AF.
std::atomic<float> FirstBand{0.0f};
void FillTestSpectrumWithFirstBand()
{
    FillTestSpectrum();
    MORVEX_AUDIOVIDEO_API_FFTStereoData[0] = FirstBand;
}

class VisPluginHost : public testing::Test {
protected:
    void SetUp() override
    {
        MORVEX_AUDIOVIDEO_API_ProgramFolder = folder.Path();
        ASSERT_TRUE(QDir(folder.Path()).mkpath(QStringLiteral("visplugins/sub")));
        qputenv("MORVEX_TEST_VIS_LOG", logPath.toUtf8());
        qunsetenv("MORVEX_TEST_VIS_REQUIRED");
        qunsetenv("MORVEX_TEST_VIS_CHANGED");
        MORVEX_AUDIOVIDEO_API_ChannelsInfo = MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord{44100, 2, 16, 2};
        MORVEX_AUDIOVIDEO_API_MediaType = MORVEX_AUDIOVIDEO_API_mtStream;
        MORVEX_AUDIOVIDEO_API_GetWaveformStereo = FillTestWaveform;
        MORVEX_AUDIOVIDEO_API_GetFFTStereo = FillTestSpectrum;
        FirstBand = 0.0f;
    }
    void TearDown() override
    {
        ResetVisPluginHost();
        ResetAudioAPISlots();
        MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psPlaying;
        MORVEX_AUDIOVIDEO_API_ChannelsInfo = MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord{};
        qunsetenv("MORVEX_TEST_VIS_LOG");
    }

    // Copies a test plug-in into the program's visplugins folder (or `into`); gives its path.
    QString Install(const QString& variant, const QString& into = QStringLiteral("visplugins/"))
    {
        const QString target = folder.Path() + into + variant + ".svp";
        EXPECT_TRUE(test::CopyTestVisPlugin(variant, target)) << variant.toStdString();
        return target;
    }

    QStringList Log() const { return QString::fromUtf8(test::ReadAll(logPath)).split('\n', Qt::SkipEmptyParts); }
    QStringList Renders() const { return Log().filter(QRegularExpression("^Render ")); }
    // The log without the frames.
    QStringList Calls() const
    {
        QStringList calls = Log();
        calls.removeIf([](const QString& line) { return line.startsWith("Render "); });
        return calls;
    }

    bool PumpFrames(qsizetype count)
    {
        return test::PumpUntil([&] { return Renders().size() >= count; });
    }

    test::TempProgramFolder folder;
    QString logPath = folder.Path() + "calls.log";
    QString iniPath = folder.Path() + "vis.ini";
};

TEST_F(VisPluginHost, RunsThePluginThroughItsWholeLifeInOrder)
{
    StartVisPlugin(Install("recording"));
    EXPECT_TRUE(VisThreadRunning);
    ASSERT_TRUE(PumpFrames(3));
    ASSERT_TRUE(test::PumpUntil([] { return VisPluginResult.load(); }));
    StopVisPlugin();
    EXPECT_FALSE(VisThreadRunning);
    EXPECT_EQ(VisLibraryHandle, nullptr);
    EXPECT_EQ(LoadedVisInfo, nullptr);

    EXPECT_EQ(Calls(), QStringList({"Load", "QueryModule", "OpenSettings " + iniPath, "Initialize",
                                    "SaveSettings " + iniPath, "Unload"}));
    // The log in order: the frames lie between Initialize and SaveSettings.
    const QStringList log = Log();
    EXPECT_EQ(log.indexOf(QRegularExpression("Render .*")), 4);
    EXPECT_EQ(log.lastIndexOf(QRegularExpression("Render .*")), log.size() - 3);

    // 256 x 256 at start; 512 samples at 44100 Hz per frame; data packed as asked for (7): the
    // waveform's last sample takes the last frame; the picture cleared before each frame.
    const QStringList frames = Renders();
    EXPECT_EQ(frames[0], "Render 256x256 pitch 256 ms 12 cleared 1 wave 0 -64 127 spectrum 0 127");
    EXPECT_EQ(frames[1], "Render 256x256 pitch 256 ms 23 cleared 1 wave 0 -64 127 spectrum 0 127");
    EXPECT_EQ(frames[2], "Render 256x256 pitch 256 ms 35 cleared 1 wave 0 -64 127 spectrum 0 127");
}

TEST_F(VisPluginHost, ShownFramesReachTheBitmapAndItsCanvas)
{
    QWidget canvas;
    VisTargetCanvas = &canvas;
    StartVisPlugin(Install("recording"));
    ASSERT_TRUE(test::PumpUntil([] { return !VisBitmap.isNull() && VisBitmap.pixel(255, 255) == 0xFF102030u; }));
    EXPECT_EQ(VisBitmap.size(), QSize(256, 256));
    EXPECT_EQ(VisBitmap.pixel(0, 0), 0xFF102030u);
    StopVisPlugin();
    // The size stays for the next start.
    EXPECT_TRUE(VisBitmap.isNull());
    EXPECT_EQ(VisBitmapWidth, 256);
}

TEST_F(VisPluginHost, AShownFrameIsOnItsCanvasBeforeTheRenderThreadGoesOn)
{
    // The canvas notes the bitmap's corner whenever it paints.
    struct Canvas : QWidget {
        QRgb painted = 0;
        void paintEvent(QPaintEvent*) override { painted = VisBitmap.pixel(0, 0); }
    } canvas;
    canvas.resize(64, 64);
    canvas.show();
    QCoreApplication::processEvents();
    VisTargetCanvas = &canvas;
    VisBitmapWidth = 64;
    VisBitmapHeight = 64;
    CreateVisBitmap();
    SetVisPixelBuffer(64, 64, 64);
    std::fill(VisPixelBuffer.Pixels.begin(), VisPixelBuffer.Pixels.end(), 0xFF405060u);
    EXPECT_FALSE(ShowVisFrame());
    EXPECT_EQ(canvas.painted, 0xFF405060u); // no event loop between
}

TEST_F(VisPluginHost, DataIsFilledOnlyAsRequired)
{
    qputenv("MORVEX_TEST_VIS_REQUIRED", "0");
    MORVEX_AUDIOVIDEO_API_ChannelsInfo = MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord{0, 0, 0, 0};
    StartVisPlugin(Install("recording"));
    ASSERT_TRUE(PumpFrames(2));
    StopVisPlugin();
    // Nothing packed, the picture kept (the plug-in's own from the frame before), and with no
    // sampling rate the time stamp stays 0.
    EXPECT_EQ(Renders()[1], "Render 256x256 pitch 256 ms 0 cleared 0 wave 0 0 0 spectrum 0 0");
}

TEST_F(VisPluginHost, HiddenMainWindowPausesDrawingButNotTheClock)
{
    VisMainWindowVisible = false;
    StartVisPlugin(Install("recording"));
    // The thread takes a clock reset request at its next pass: once it is taken, a pass ran
    // while the window was hidden, which drew nothing and set the clock to one frame.
    VisClockResetRequest = true;
    ASSERT_TRUE(test::PumpUntil([] { return !VisClockResetRequest.load(); }));
    EXPECT_TRUE(Renders().isEmpty());
    VisMainWindowVisible = true;
    ASSERT_TRUE(PumpFrames(1));
    StopVisPlugin();
    const int ms = Renders()[0].section(' ', 5, 5).toInt(); // "Render WxH pitch P ms N ..."
    EXPECT_GE(ms, 23);                                      // the hidden pass's frame and at least this one
}

TEST_F(VisPluginHost, ClockRestartsOnRequestAndVideoIsNotDrawn)
{
    StartVisPlugin(Install("recording"));
    ASSERT_TRUE(PumpFrames(4));
    const qsizetype before = Renders().size();
    VisClockResetRequest = true;
    ASSERT_TRUE(test::PumpUntil([&] {
        return Renders().mid(before).contains("Render 256x256 pitch 256 ms 12 cleared 1 wave 0 -64 127 spectrum 0 127");
    }));

    MORVEX_AUDIOVIDEO_API_MediaType = MORVEX_AUDIOVIDEO_API_mtVIDEOStream;
    test::PumpEvents(30);
    const qsizetype during = Renders().size();
    test::PumpEvents(100);
    EXPECT_EQ(Renders().size(), during);
    StopVisPlugin();
}

TEST_F(VisPluginHost, ResizeRequestsApplyAtTheNextFrameAndPersist)
{
    StartVisPlugin(Install("recording"));
    ASSERT_TRUE(PumpFrames(1));
    VisNewWidth = 40;
    VisNewHeight = 30;
    VisResizeRequest = true;
    ASSERT_TRUE(test::PumpUntil([&] { return Renders().last().startsWith("Render 40x30 pitch 40 "); }));
    EXPECT_FALSE(VisResizeRequest);
    EXPECT_EQ(VisBitmap.size(), QSize(40, 30));

    // No pixels left (a window no larger than its borders): nothing is drawn, and the next
    // request still comes through.
    VisNewWidth = 0;
    VisNewHeight = 0;
    VisResizeRequest = true;
    ASSERT_TRUE(test::PumpUntil([] { return !VisResizeRequest; }));
    test::PumpEvents(30);
    const qsizetype frames = Renders().size();
    test::PumpEvents(60);
    EXPECT_EQ(Renders().size(), frames);
    VisNewWidth = 12;
    VisNewHeight = 7;
    VisResizeRequest = true;
    ASSERT_TRUE(test::PumpUntil([&] { return Renders().last().startsWith("Render 12x7 pitch 12 "); }));

    // The size outlives the plug-in.
    StopVisPlugin();
    QFile::remove(logPath);
    StartVisPlugin(Install("recording"));
    ASSERT_TRUE(PumpFrames(1));
    EXPECT_TRUE(Renders()[0].startsWith("Render 12x7 "));
}

// While playing, every frame is drawn, but only a picture that differs from the one shown goes
// to the main thread.
TEST_F(VisPluginHost, WhilePlayingOnlyAChangedPictureIsHandedOver)
{
    struct Canvas : QWidget {
        int paints = 0;
        void paintEvent(QPaintEvent*) override { ++paints; }
    } canvas;
    canvas.resize(64, 64);
    canvas.show();
    QCoreApplication::processEvents();
    VisTargetCanvas = &canvas;
    MORVEX_AUDIOVIDEO_API_GetFFTStereo = FillTestSpectrumWithFirstBand;
    StartVisPlugin(Install("recording"));
    ASSERT_TRUE(test::PumpUntil([] { return !VisBitmap.isNull() && VisBitmap.pixel(0, 0) == 0xFF102030u; }));
    const int paints = canvas.paints;
    ASSERT_TRUE(PumpFrames(Renders().size() + 5));
    EXPECT_EQ(canvas.paints, paints);

    FirstBand = 1.0f;
    EXPECT_TRUE(test::PumpUntil([] { return VisBitmap.pixel(255, 255) == 0xFF1020AFu; }));
    EXPECT_GT(canvas.paints, paints);
}

// While nothing plays the thread draws until the picture settles and then sleeps; whatever
// wakes it (a new size, playback) still reaches the screen, also a picture equal to the last
// one after the bitmap was made anew.
TEST_F(VisPluginHost, StoppedPlayerSleepsOnceThePictureSettlesAndWakesForChanges)
{
    MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psStopped;
    StartVisPlugin(Install("recording"));
    ASSERT_TRUE(test::PumpUntil([] { return !VisBitmap.isNull() && VisBitmap.pixel(255, 255) == 0xFF102030u; }));
    ASSERT_TRUE(PumpFrames(2));
    test::PumpEvents(200);
    const qsizetype settled = Renders().size();
    test::PumpEvents(100);
    EXPECT_EQ(Renders().size(), settled);

    // The same size again: a new, blank bitmap, which the unchanged picture must fill.
    VisNewWidth = 256;
    VisNewHeight = 256;
    VisResizeRequest = true;
    WakeVisRenderThread();
    ASSERT_TRUE(test::PumpUntil([] { return !VisResizeRequest; }));
    EXPECT_TRUE(test::PumpUntil([] { return VisBitmap.pixel(255, 255) == 0xFF102030u; }));

    MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psPlaying;
    const qsizetype beforePlaying = Renders().size();
    WakeVisRenderThread();
    EXPECT_TRUE(PumpFrames(beforePlaying + 5));
}

TEST_F(VisPluginHost, ClicksAreForwardedOnlyToPluginsWithAVersion)
{
    VisPluginClicked(1, 2, 1); // nothing loaded
    EXPECT_FALSE(VisPluginResult);

    StartVisPlugin(Install("recording"));
    VisPluginClicked(3, 4, 1);
    EXPECT_TRUE(VisPluginResult);
    StartVisPlugin(Install("version0")); // stops the first plug-in
    VisPluginClicked(5, 6, 1);
    EXPECT_FALSE(VisPluginResult);
    StopVisPlugin();
    EXPECT_EQ(Calls().filter("Clicked"), QStringList({"Clicked 3 4 1"}));
    // The first plug-in was saved and unloaded before the second loaded.
    EXPECT_EQ(Calls().mid(4, 4), QStringList({"Clicked 3 4 1", "SaveSettings " + iniPath, "Unload", "Load"}));
}

TEST_F(VisPluginHost, PluginWithoutInitializeIsLoadedButNeverDrawn)
{
    StartVisPlugin(Install("noinit"));
    EXPECT_TRUE(VisThreadRunning);
    EXPECT_NE(LoadedVisInfo, nullptr);
    EXPECT_FALSE(VisPluginInitialized);
    test::PumpEvents(100);
    StopVisPlugin();
    EXPECT_EQ(Log(), QStringList({"Load", "QueryModule", "Unload"}));
}

TEST_F(VisPluginHost, LibrariesWithoutQueryModuleOrOutsideTheFolderAreRefused)
{
    const QString outsideFolder = Install("recording", QString());
    QDir().mkpath(folder.Path() + "visplugins/sub");
    QFile::link(outsideFolder, folder.Path() + "visplugins/link.svp");
    Install("recording", QStringLiteral("visplugins/sub/"));
    // Files that someone besides their owner may change: anyone could put code into the player.
    QDir().mkpath(folder.Path() + "visplugins/group");
    QDir().mkpath(folder.Path() + "visplugins/others");
    const QString groupWritable = Install("recording", QStringLiteral("visplugins/group/"));
    const QString othersWritable = Install("recording", QStringLiteral("visplugins/others/"));
    ASSERT_TRUE(QFile::setPermissions(groupWritable, QFile::permissions(groupWritable) | QFile::WriteGroup));
    ASSERT_TRUE(QFile::setPermissions(othersWritable, QFile::permissions(othersWritable) | QFile::WriteOther));
    const QString cut = folder.Path() + "visplugins/cut.svp";
    test::InstallCutPluginFile(outsideFolder, cut);
    const QStringList refused = {
        cut, // the loader would map what the file no longer holds
        groupWritable,
        othersWritable,
        Install("noquery"),
        Install("throwingquery"),
        outsideFolder,
        folder.Path() + "visplugins/../recording.svp",
        folder.Path() + "visplugins/link.svp", // a link leading out of the folder
        folder.Path() + "visplugins/missing.svp",
        folder.Path() + "visplugins",
        QString(),
    };
    for (const QString& path : refused) {
        SCOPED_TRACE(path.toStdString());
        QFile::remove(logPath);
        StartVisPlugin(path);
        EXPECT_FALSE(VisThreadRunning);
        EXPECT_EQ(VisLibraryHandle, nullptr);
        EXPECT_EQ(LoadedVisInfo, nullptr);
        EXPECT_FALSE(VisPluginResult);
        QueryVisPluginInfo(path);
        EXPECT_TRUE(VisInfoName.isEmpty());
        // Refused paths never reach the loader; the two without a usable QueryModule are
        // opened and closed again.
        EXPECT_TRUE(Calls().filter("Initialize").isEmpty());
        if (!path.contains("query")) {
            EXPECT_TRUE(Log().isEmpty());
        }
    }
    // Sub-folders are inside.
    StartVisPlugin(folder.Path() + "visplugins/sub/recording.svp");
    EXPECT_TRUE(VisThreadRunning);
}

TEST_F(VisPluginHost, InformationQueryDoesNotStartThePlugin)
{
    QueryVisPluginInfo(Install("recording"));
    EXPECT_EQ(VisInfoName, "Recording test plug-in");
    EXPECT_EQ(VisInfoVersion, 1u);
    EXPECT_EQ(VisInfoRequiredData, 7);
    EXPECT_EQ(Log(), QStringList({"Load", "QueryModule", "Unload"}));
    EXPECT_EQ(VisLibraryHandle, nullptr);
}

TEST_F(VisPluginHost, ExceptionsFromThePluginStayInside)
{
    StartVisPlugin(Install("throwing"));
    ASSERT_TRUE(PumpFrames(3)); // Render throws every frame; the loop goes on
    EXPECT_FALSE(VisPluginResult);
    VisPluginClicked(1, 1, 1);
    EXPECT_FALSE(VisPluginResult);
    StopVisPlugin();
    EXPECT_EQ(Calls(), QStringList({"Load", "QueryModule", "OpenSettings " + iniPath, "Initialize", "Clicked 1 1 1",
                                    "SaveSettings " + iniPath, "Unload"}));
}

TEST_F(VisPluginHost, StopDoesNotWaitForAFrameTheMainThreadNeverShows)
{
    // The render thread waits for the main thread to show its frame; the main thread, busy
    // stopping, never does. The stop must still end at once.
    StartVisPlugin(Install("recording"));
    QElapsedTimer timer;
    timer.start();
    while (Renders().isEmpty() && timer.elapsed() < 2000)
        QThread::msleep(2); // no events processed
    ASSERT_FALSE(Renders().isEmpty());
    StopVisPlugin();
    EXPECT_FALSE(VisThreadRunning);
    QCoreApplication::processEvents(); // the late hand-over finds nothing to show
    EXPECT_TRUE(VisBitmap.isNull());
}

// On X the render thread shows its pictures on the visuals screen's surface itself.
class VisPluginHostOnX : public VisPluginHost {
protected:
    void SetUp() override
    {
        if (!test::OnX())
            GTEST_SKIP() << "runs on X, through VisPluginHost.OnAPrivateXServer";
        VisPluginHost::SetUp();
        window.setAttribute(Qt::WA_NativeWindow);
        window.setAttribute(Qt::WA_PaintOnScreen); // nothing but the surface paints it
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.setGeometry(0, 0, 64, 48);
        window.show();
        test::PumpEvents(200);
        surface = XSharedMemorySurface::Create(static_cast<uint32_t>(window.winId()));
        ASSERT_NE(surface, nullptr);
        VisBitmapWidth = 64;
        VisBitmapHeight = 48;
    }

    // Whether the window shows the test plug-in's colour in Picture and black beyond it.
    bool Shows(QSize picture, QRgb colour = 0x102030u) const
    {
        const QImage shown = test::WindowPixels(window);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if ((shown.pixel(x, y) & 0xffffffu) != (x < picture.width() && y < picture.height() ? colour : 0u))
                    return false;
        return !shown.isNull();
    }

    // Waits without running the main thread's event loop; the limit only ends a hang.
    static bool WaitUntil(const std::function<bool()>& done)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 60000)
            QThread::msleep(5);
        return done();
    }

    // A window with a paint engine of none: the toolkit never paints over the surface.
    struct NativeWindow : QWidget {
        QPaintEngine* paintEngine() const override { return nullptr; }
    } window;
    std::shared_ptr<XSharedMemorySurface> surface;
};

TEST_F(VisPluginHostOnX, FramesReachTheScreenWithoutTheMainThreadWhichOnlyAppliesNewSizes)
{
    VisPictureSurface.store(surface);
    StartVisPlugin(Install("recording"));
    // The main thread runs no events: the frames are drawn, cleared as asked and shown anyway.
    ASSERT_TRUE(WaitUntil([&] { return Renders().size() >= 3 && Shows(QSize(64, 48)); }));
    EXPECT_TRUE(VisPictureOnSurface);
    EXPECT_TRUE(VisPluginResult);
    for (const QString& frame : Renders())
        EXPECT_TRUE(frame.startsWith("Render 64x48 pitch 64 ") && frame.contains(" cleared 1 ")) << frame.toStdString();

    // A new size is applied by the main thread; the window beyond the smaller picture is black.
    VisNewWidth = 30;
    VisNewHeight = 20;
    VisResizeRequest = true;
    ASSERT_TRUE(test::PumpUntil([] { return !VisResizeRequest; }));
    EXPECT_EQ(VisBitmap.size(), QSize(30, 20));
    EXPECT_TRUE(WaitUntil([&] { return Renders().last().startsWith("Render 30x20 ") && Shows(QSize(30, 20)); }));

    StopVisPlugin();
    EXPECT_FALSE(VisPictureOnSurface);
    EXPECT_EQ(VisBitmapWidth, 30);
}

TEST_F(VisPluginHostOnX, APictureDrawnBeforeTheSurfaceCameGoesOnThere)
{
    // A plug-in that draws over its last picture (no clearing) started before the surface.
    qputenv("MORVEX_TEST_VIS_REQUIRED", "0");
    StartVisPlugin(Install("recording"));
    ASSERT_TRUE(test::PumpUntil([] { return VisBitmap.pixel(0, 0) == 0xFF102030u; }));
    EXPECT_FALSE(VisPictureOnSurface);
    const qsizetype before = Renders().size();
    VisPictureSurface.store(surface);
    ASSERT_TRUE(WaitUntil([&] { return Renders().size() >= before + 3 && Shows(QSize(64, 48)); }));
    EXPECT_TRUE(VisPictureOnSurface);
    // Every frame found the picture of the frame before, also the first one on the surface.
    for (const QString& frame : Renders().mid(before))
        EXPECT_TRUE(frame.contains(" cleared 0 ")) << frame.toStdString();
}

TEST_F(VisPluginHostOnX, WhilePlayingOnlyAChangedPictureIsPut)
{
    MORVEX_AUDIOVIDEO_API_GetFFTStereo = FillTestSpectrumWithFirstBand;
    VisPictureSurface.store(surface);
    StartVisPlugin(Install("recording"));
    ASSERT_TRUE(WaitUntil([&] { return Renders().size() >= 2 && Shows(QSize(64, 48)); }));
    // The white another client painted stays while the frames show the same picture.
    test::PaintWindowWhite(window);
    const qsizetype frames = Renders().size();
    ASSERT_TRUE(WaitUntil([&] { return Renders().size() >= frames + 5; }));
    EXPECT_TRUE(Shows(QSize(64, 48), 0xffffffu));

    FirstBand = 1.0f;
    EXPECT_TRUE(WaitUntil([&] { return Shows(QSize(64, 48), 0x1020AFu); }));
}

TEST(VisPluginHostOnAPrivateXServer, RunsTheXCases)
{
    if (test::OnX())
        GTEST_SKIP() << "already on X";
    EXPECT_TRUE(test::PassOnAPrivateXServer(QStringLiteral("VisPluginHostOnX.*"), 3));
}

} // namespace
} // namespace morvex
