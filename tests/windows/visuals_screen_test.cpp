// The visuals screen, the full-screen bar and the two small windows, with the recording test
// plug-in as the chosen visualisation: the plug-in runs exactly while the screen is shown, the
// picture follows the panel inside the skin's borders, clicks reach the plug-in, full screen
// covers the screen and brings the bar with the mouse.
#include "windows/visuals_screen_form.h"

#include "core/settings_records.h"
#include "engine/audio_engine_interface.h"
#include "plugins/vis_plugin_host.h"
#include "skin/form_timers.h"
#include "skin/skin_control_table.h"
#include "skin/skin_loader.h"
#include "skin/skin_text_settings.h"
#include "tests/plugins/vis_test_support.h"
#include "tests/support/private_x_server.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"
#include "windows/full_screen_controls_form.h"
#include "windows/splash_screen_form.h"
#include "windows/system_info_form.h"
#include "windows/visuals_screen_logic.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <memory>

namespace morvex {
namespace {

using test::PumpUntil;

TEST(VisualsScreenLogic, PanelLiesInsideTheSkinBordersExceptInFullScreen)
{
    FillDefaultSkinControls();
    // Built-in skin: left and right borders 12 wide, title 20 and bottom 32 high.
    EXPECT_EQ(VisualsDrawingPanelRect(false, QSize(300, 130)), QRect(12, 20, 276, 78));
    EXPECT_EQ(VisualsDrawingPanelRect(true, QSize(1024, 768)), QRect(0, 0, 1024, 768));
    // A window no larger than its borders leaves an empty picture.
    EXPECT_TRUE(VisualsDrawingPanelRect(false, QSize(24, 52)).isEmpty());
}

TEST(VisualsScreenLogic, FullScreenBarSitsAtTheBottomAndShowsBelowItsTop)
{
    const QRect screen(0, 0, 1024, 768);
    const QSize bar(400, 40);
    EXPECT_EQ(FullScreenBarPosition(screen, bar), QPoint(312, 726));
    EXPECT_EQ(FullScreenBarPosition(QRect(1024, 0, 800, 600), bar), QPoint(1224, 558));
    EXPECT_TRUE(FullScreenBarWanted(767, screen, bar));
    EXPECT_TRUE(FullScreenBarWanted(727, screen, bar));
    EXPECT_FALSE(FullScreenBarWanted(726, screen, bar));
    EXPECT_FALSE(FullScreenBarWanted(0, screen, bar));
}

TEST(SmallWindows, SplashAndSystemInformationShowTheirTexts)
{
    TSplashScreenForm splash;
    splash.show();
    EXPECT_EQ(splash.Label1->text(), "for linux");
    EXPECT_EQ(splash.size(), QSize(300, 114));

    TSystemInfoForm info;
    info.show();
    EXPECT_EQ(info.windowTitle(), "System Information");
    for (QLabel* value : {info.Label2, info.Label4, info.Label6, info.Label8})
        EXPECT_EQ(value->text(), "Unknown");
    info.Button1->click();
    EXPECT_EQ(info.result(), QDialog::Accepted);
    EXPECT_FALSE(info.isVisible());
}

class VisualsScreen : public testing::Test {
protected:
    void SetUp() override
    {
        FillDefaultSkinControls();
        MORVEX_AUDIOVIDEO_API_ProgramFolder = folder.Path();
        ASSERT_TRUE(QDir(folder.Path()).mkpath("visplugins/test"));
        ASSERT_TRUE(test::CopyTestVisPlugin("recording", folder.Path() + "visplugins/test/recording.svp"));
        Options_VisExCurrentPluginName.Value = "test/recording.svp";
        qputenv("MORVEX_TEST_VIS_LOG", logPath.toUtf8());
        MORVEX_AUDIOVIDEO_API_ChannelsInfo = MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord{44100, 2, 16, 2};
        bar = std::make_unique<TFullScreenControlsForm>();
        FullScreenControlsForm = bar.get();
        screen = std::make_unique<TVisualsScreenForm>();
        VisualsScreenForm = screen.get();
        screen->setGeometry(100, 100, 300, 130);
    }
    void TearDown() override
    {
        screen.reset();
        VisualsScreenForm = nullptr;
        bar.reset();
        FullScreenControlsForm = nullptr;
        ResetVisPluginHost();
        MORVEX_AUDIOVIDEO_API_ChannelsInfo = MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord{};
        Options_VisExCurrentPluginName.Value.clear();
        qunsetenv("MORVEX_TEST_VIS_LOG");
    }

    QStringList Log() const { return QString::fromUtf8(test::ReadAll(logPath)).split('\n', Qt::SkipEmptyParts); }
    bool RendersAt(const QString& size)
    {
        return PumpUntil([&] { return !Log().filter("Render " + size + " ").isEmpty(); });
    }
    void Mouse(QEvent::Type type, Qt::MouseButton button, QPoint at)
    {
        QWidget* box = screen->VisualsScreenDrawingPaintBox;
        QMouseEvent event(type, at, box->mapToGlobal(at), button, type == QEvent::MouseMove ? Qt::NoButton : button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(box, &event);
    }

    test::TempProgramFolder folder;
    QString logPath = folder.Path() + "calls.log";
    std::unique_ptr<TFullScreenControlsForm> bar;
    std::unique_ptr<TVisualsScreenForm> screen;
};

TEST_F(VisualsScreen, ShowingStartsThePluginAndHidingStopsIt)
{
    screen->show();
    EXPECT_TRUE(VisThreadRunning);
    EXPECT_EQ(screen->VisPluginDisplayName, "Recording test plug-in");
    EXPECT_EQ(screen->VisualsScreenDrawingPaintBox->toolTip(), "Recording test plug-in");
    EXPECT_EQ(VisTargetCanvas, screen->VisualsScreenDrawingPaintBox);
    // The panel inside the borders of a 300 x 130 window is the picture from the next frame on.
    ASSERT_TRUE(RendersAt("276x78"));
    ASSERT_TRUE(PumpUntil([] { return VisBitmap.size() == QSize(276, 78) && VisBitmap.pixel(0, 0) == 0xFF102030u; }));

    screen->hide();
    EXPECT_FALSE(VisThreadRunning); // ended before hide() returned
    EXPECT_TRUE(screen->VisualsScreenDrawingPaintBox->toolTip().isEmpty());
    EXPECT_EQ(Log().filter("SaveSettings").size(), 1);
    EXPECT_EQ(Log().last(), "Unload");

    // Shown again, it starts again at the size it had.
    QFile::remove(logPath);
    screen->show();
    EXPECT_TRUE(VisThreadRunning);
    ASSERT_TRUE(RendersAt("276x78"));
    EXPECT_TRUE(Log().filter("Render 256x256").isEmpty());
}

TEST_F(VisualsScreen, ResizingChangesThePictureAndTheTextWindowNamesThePlugin)
{
    screen->show();
    screen->resize(400, 200);
    EXPECT_EQ(screen->VisualsScreenDrawingPanel->geometry(), QRect(12, 20, 376, 148));
    EXPECT_EQ(screen->VisualsScreenDrawingPaintBox->size(), QSize(376, 148));
    ASSERT_TRUE(RendersAt("376x148"));

    screen->Timer1Timer(); // no skin loaded: the text window is left alone
    EXPECT_TRUE(SkinControlTable[VisualsScreenForm_VisExTextWindow].Text.isEmpty());
}

TEST_F(VisualsScreen, TextWindowTicksWithTheWindowTimersWhileShownInThePlaylistsColours)
{
    EXPECT_FALSE(screen->Timer1->isActive());
    EnableFormTimers();
    EXPECT_FALSE(screen->Timer1->isActive()) << "a hidden window's text changes nothing shown";
    screen->show();
    EXPECT_TRUE(screen->Timer1->isActive());
    EXPECT_EQ(screen->Timer1->interval(), 1000);
    DisableFormTimers();
    EXPECT_FALSE(screen->Timer1->isActive());
    screen->hide();

    // A skin load puts the playlist's text colours on the window the text window is drawn with.
    const PlaylistTextSettingsRecord saved = PlaylistTextSettings;
    PlaylistTextSettings.Normal = 0x0000FF00;
    PlaylistTextSettings.NormalBG = 0x00302010;
    ASSERT_TRUE(SkinLoaderHooks().putTextSettings);
    SkinLoaderHooks().putTextSettings();
    EXPECT_EQ(screen->palette().color(QPalette::WindowText), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(screen->palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30));
    PlaylistTextSettings = saved;
}

TEST_F(VisualsScreen, LeftClicksReachThePluginInPictureCoordinates)
{
    screen->show();
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(7, 9));
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(7, 9));
    Mouse(QEvent::MouseButtonPress, Qt::MiddleButton, QPoint(1, 1));
    MORVEX_AUDIOVIDEO_API_MediaType = MORVEX_AUDIOVIDEO_API_mtVIDEOStream; // a video owns the picture
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(2, 2));
    MORVEX_AUDIOVIDEO_API_MediaType = MORVEX_AUDIOVIDEO_API_mtStream;
    screen->hide();
    EXPECT_EQ(Log().filter("Clicked"), QStringList({"Clicked 7 9 1"}));
}

TEST_F(VisualsScreen, FullScreenCoversTheScreenAndTheMouseBringsTheBar)
{
    const QRect area = screen->screen()->geometry();
    screen->show();
    screen->FullscreenDisplayClick();
    EXPECT_TRUE(screen->VisualsFullScreen);
    screen->PopupMenu1Popup();
    EXPECT_TRUE(screen->FullscreenDisplay->isChecked());
    ASSERT_TRUE(PumpUntil([&] { return screen->geometry() == area; }));
    EXPECT_EQ(screen->VisualsScreenDrawingPanel->geometry(), QRect(QPoint(0, 0), area.size()));
    ASSERT_TRUE(RendersAt(QStringLiteral("%1x%2").arg(area.width()).arg(area.height())));

    const QSize barSize = bar->BarSize();
    ASSERT_FALSE(barSize.isEmpty());
    const QPoint bottom(area.width() / 2, area.height() - 1);
    Mouse(QEvent::MouseMove, Qt::NoButton, bottom);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry(), QRect(FullScreenBarPosition(area, barSize), barSize));
    Mouse(QEvent::MouseMove, Qt::NoButton, QPoint(bottom.x(), area.height() / 2));
    EXPECT_FALSE(bar->isVisible());
    // Shown and active, the bar goes as soon as another window is activated.
    Mouse(QEvent::MouseMove, Qt::NoButton, bottom);
    bar->activateWindow();
    ASSERT_TRUE(PumpUntil([&] { return bar->isActiveWindow(); }));
    screen->activateWindow();
    EXPECT_TRUE(PumpUntil([&] { return !bar->isVisible(); }));

    // Back to the window: the picture is inside the borders again, and the mouse is ignored.
    screen->FullscreenDisplayClick();
    EXPECT_FALSE(screen->VisualsFullScreen);
    ASSERT_TRUE(PumpUntil([&] { return screen->geometry() == QRect(100, 100, 300, 130); }));
    EXPECT_EQ(screen->VisualsScreenDrawingPanel->geometry(), QRect(12, 20, 276, 78));
    Mouse(QEvent::MouseMove, Qt::NoButton, QPoint(10, 77));
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(VisualsScreen, MainWindowVisibilityIsTrackedForTheHost)
{
    QWidget mainWindow;
    mainWindow.show();
    MainWindowVisibilityWatch watch(&mainWindow);
    EXPECT_TRUE(VisMainWindowVisible);
    mainWindow.hide();
    EXPECT_FALSE(VisMainWindowVisible);
    mainWindow.show();
    EXPECT_TRUE(VisMainWindowVisible);
}

TEST_F(VisualsScreen, PluginThatDoesNotLoadLeavesThePictureEmpty)
{
    Options_VisExCurrentPluginName.Value = "../calls.log"; // outside the folder
    screen->show();
    EXPECT_FALSE(VisThreadRunning);
    EXPECT_TRUE(screen->VisPluginDisplayName.isEmpty());
    EXPECT_TRUE(screen->VisualsScreenDrawingPaintBox->toolTip().isEmpty());
}

// On X the picture reaches the paint box's own window: drawn into memory shared with the
// server by the render thread, or through the toolkit where the server shares none.
class VisualsScreenOnX : public VisualsScreen {
protected:
    void SetUp() override
    {
        if (!test::OnX())
            GTEST_SKIP() << "runs on X, through VisualsScreenOnAPrivateXServer";
        VisualsScreen::SetUp();
        screen->move(0, 0); // all of it on the private server's small screen
    }
    // Whether the whole paint box shows the test plug-in's picture.
    bool ShowsPicture() const
    {
        const QImage shown = test::WindowPixels(*screen->VisualsScreenDrawingPaintBox);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if ((shown.pixel(x, y) & 0xffffffu) != 0x102030u)
                    return false;
        return !shown.isNull();
    }
};

TEST_F(VisualsScreenOnX, ThePictureIsOnScreenInTheWindowAndInFullScreen)
{
    screen->show();
    ASSERT_TRUE(RendersAt("276x78"));
    EXPECT_TRUE(PumpUntil([&] { return ShowsPicture(); }));
    // Drawn by the render thread where the server shares memory.
    EXPECT_EQ(VisPictureOnSurface.load(), test::ServerSharesMemory());

    screen->FullscreenDisplayClick();
    const QSize full = screen->screen()->geometry().size();
    ASSERT_TRUE(RendersAt(QStringLiteral("%1x%2").arg(full.width()).arg(full.height())));
    EXPECT_EQ(screen->VisualsScreenDrawingPaintBox->size(), full);
    EXPECT_TRUE(PumpUntil([&] { return ShowsPicture(); }));

    screen->FullscreenDisplayClick();
    QFile::remove(logPath);
    ASSERT_TRUE(RendersAt("276x78"));
    EXPECT_TRUE(PumpUntil([&] { return ShowsPicture(); }));
    EXPECT_EQ(VisPictureOnSurface.load(), test::ServerSharesMemory());
}

TEST(VisualsScreenOnAPrivateXServer, WithAndWithoutSharedMemory)
{
    if (test::OnX())
        GTEST_SKIP() << "already on X";
    EXPECT_TRUE(test::PassOnAPrivateXServer(QStringLiteral("VisualsScreenOnX.*"), 1));
    EXPECT_TRUE(test::PassOnAPrivateXServer(QStringLiteral("VisualsScreenOnX.*"), 1,
                                            {QStringLiteral("-extension"), QStringLiteral("MIT-SHM")}));
    // A screen large enough for the full-screen picture to be drawn straight into the surface.
    EXPECT_TRUE(
        test::PassOnAPrivateXServer(QStringLiteral("VisualsScreenOnX.*"), 1,
                                    {QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("640x480x24")}));
}

} // namespace
} // namespace morvex
