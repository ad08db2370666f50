// The delivered plug-in on the visuals screen with the real engine on the null device: while a
// generated file plays, the picture moves with the music. With MORVEX_VIS_SCREENSHOT_DIR set
// (a run under Xvfb by hand), the screen is saved there at both moments.
#include "tests/engine/bass_engine_fixture.h"

#include "core/settings_records.h"
#include "core/settings_store.h"
#include "plugins/vis_plugin_host.h"
#include "skin/skin_control_table.h"
#include "tests/platform/bass/audio_fixtures.h"
#include "tests/plugins/vis_test_support.h"
#include "tests/support/private_x_server.h"
#include "tests/support/test_files.h"
#include "windows/visuals_screen_form.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QThread>
#include <cmath>
#include <memory>

namespace morvex::test {
namespace {

class DeliveredPluginOnScreen : public BassEngineTest {
protected:
    void SetUp() override
    {
        BassEngineTest::SetUp();
        ASSERT_TRUE(Load());
        FillDefaultSkinControls();
        MORVEX_AUDIOVIDEO_API_ProgramFolder = folder.Path();
        ASSERT_TRUE(QDir(folder.Path()).mkpath("visplugins/default"));
        ASSERT_TRUE(QFile::copy(MORVEX_VISPLUGIN_FILE, folder.File("visplugins/default/SoniqueVisTemplates.svp")));
        SetDefaultSettings(); // the default plug-in is the delivered one
    }
    void TearDown() override
    {
        screen.reset();
        VisualsScreenForm = nullptr;
        ResetVisPluginHost();
        BassEngineTest::TearDown();
    }

    // Plays `seconds` more of the file, then waits until the plug-in drew a frame of it.
    QImage PictureAfter(double seconds)
    {
        Advance(seconds);
        MORVEX_AUDIOVIDEO_API_GetPosition();
        const QImage before = VisBitmap.copy();
        // A frame the plug-in drew (its centre line is there) at the panel's size, of new data.
        const QSize panel = screen->VisualsScreenDrawingPaintBox->size();
        auto drawn = [&] {
            return VisBitmap.size() == panel && VisBitmap.pixel(0, panel.height() / 2) == 0xFF9FB642u
                   && VisBitmap != before;
        };
        EXPECT_TRUE(PumpUntil(drawn));
        return screen->grab().toImage();
    }

    void SaveScreen(const QString& name)
    {
        const QByteArray dir = qgetenv("MORVEX_VIS_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        PumpEvents(200); // lets the window system show the last frame
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(dir) + "/" + name);
    }

    std::unique_ptr<TVisualsScreenForm> screen;
};

TEST_F(DeliveredPluginOnScreen, PictureMovesWithThePlayingFile)
{
    // One second of a low tone on the left and a high one on the right, then the reverse.
    const QString file = folder.File("tones.wav");
    WriteWav(file.toStdString(), 44100, 2, 3 * 44100, [](uint64_t frame, uint32_t channel) {
        const bool first = frame < 44100;
        const double hz = (channel == 0) == first ? 300.0 : 5000.0;
        return 0.7 * std::sin(2.0 * M_PI * hz * double(frame) / 44100.0);
    });
    MORVEX_AUDIOVIDEO_API_CurrentFileName = file;
    ASSERT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
    MORVEX_AUDIOVIDEO_API_VolumeValue = 100;
    MORVEX_AUDIOVIDEO_API_SetVolume();
    MORVEX_AUDIOVIDEO_API_Play();

    screen = std::make_unique<TVisualsScreenForm>();
    VisualsScreenForm = screen.get();
    screen->setGeometry(40, 40, 420, 260);
    screen->show();
    ASSERT_TRUE(VisThreadRunning);
    EXPECT_EQ(screen->VisPluginDisplayName, "Velmora Audio Player All in One Plugin v4.0");

    const QImage early = PictureAfter(0.5);
    SaveScreen("visuals-1.png");
    const QImage late = PictureAfter(1.0);
    SaveScreen("visuals-2.png");
    ASSERT_EQ(early.size(), late.size());
    int differing = 0;
    for (int y = 0; y < early.height(); ++y)
        for (int x = 0; x < early.width(); ++x)
            differing += early.pixel(x, y) != late.pixel(x, y);
    EXPECT_GT(differing, early.width() * early.height() / 100);
    // The panel shows the plug-in's background, not the empty black of a missing picture.
    EXPECT_EQ(early.pixel(402, 25), 0xFF181818u); // the highest bands, silent

    // Hiding ends the render thread before it returns (stop times are in the closing note:
    // they depend on the machine's load, so no test measures them).
    screen->hide();
    EXPECT_FALSE(VisThreadRunning);
    EXPECT_TRUE(ReadAll(folder.File("vis.ini")).contains("lastusedeffect=0"));
}

} // namespace
} // namespace morvex::test
