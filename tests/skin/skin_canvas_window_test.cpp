// The boxes over the often-changing controls: what a box shows against what the window below
// paints at the same place (a second window without boxes), when a box repaints at all, and a
// box over a control the skin hides. On the offscreen platform the boxes paint through the
// toolkit; the X server's direct path runs in SkinCanvasWindow.OnAPrivateXServer.
#include "core/settings_records.h"
#include "skin/skin_canvas_window.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_table.h"
#include "skin/skin_geometry.h"
#include "skin/skin_loader.h"
#include "skin/skin_unit_template_form.h"
#include "skin/visual_effect_data.h"
#include "tests/skin/skin_fixtures.h"
#include "tests/support/private_x_server.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <gtest/gtest.h>

namespace morvex {
namespace {

// Counts the paints a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class CanvasBoxes : public ::testing::Test {
protected:
    CanvasBoxes()
    {
        for (TSkinUnitTemplateForm* window : {&form, &bare}) {
            window->ControlSet = FormControlSets[swEqualizer];
            window->resize(SkinControlTable[EqualizerForm_EQMainImage].Width,
                           SkinControlTable[EqualizerForm_EQMainImage].Height);
        }
        Options_EQCurrentVisualEffect.Value = veMORVEXFFT128BandBarsEffect;
        SetData(10);
        form.show();
        bare.show();
        Settle();
    }
    ~CanvasBoxes() override
    {
        Options_EQCurrentVisualEffect.Value = veNoneVisualEffect;
        VisualEffectData = {};
    }

    // A repaint of the window asks a box it reaches for a repaint of its own, one round later.
    static void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Every value of the effects' data moved by Step, so each effect draws something else.
    static void SetData(int Step)
    {
        for (size_t i = 0; i < 128; ++i)
            VisualEffectData.Spectrum128Bars[i] = int32_t((i * 7 + size_t(Step)) % 101);
        for (size_t i = 0; i < 512; ++i)
            VisualEffectData.OscilloscopeMono[i] = int32_t((i * 3 + size_t(Step)) % 101);
        for (size_t i = 0; i < 10; ++i)
            VisualEffectData.Spectrum10Bars[i] = int32_t((i * 13 + size_t(Step)) % 101);
    }

    // The control's box placed by the skin and shown by its control's first change.
    SkinCanvasWindow& Box(int Id)
    {
        SkinCanvasWindow& box = form.CanvasWindowFor(Id);
        box.Place();
        box.ShowChanges();
        Settle();
        return box;
    }

    static QRect Rect(int Id)
    {
        const SkinRect r = ControlWindowRect(LiveSkinLayout(), Id);
        return QRect(r.x, r.y, r.width, r.height);
    }

    // The box's place as the window with the box shows it on the screen, against what the
    // window without one paints there.
    ::testing::AssertionResult ShowsWhatTheWindowPaints(int Id)
    {
        Settle();
        const QRect r = Rect(Id);
        const QImage shown = form.screen()->grabWindow(form.winId(), r.x(), r.y(), r.width(), r.height()).toImage();
        const QImage painted = bare.grab(Rect(Id)).toImage();
        if (shown == painted)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the box over control " << Id << " shows other pixels";
    }

    test::LiveFixtureSkin skin;
    TSkinUnitTemplateForm form;
    TSkinUnitTemplateForm bare;
};

TEST_F(CanvasBoxes, ShowWhatTheWindowPaintsForEveryEffectAndEveryChange)
{
    SkinCanvasWindow& box = Box(EqualizerForm_EQGraphicsEffectsCanvas);
    ASSERT_TRUE(box.isVisible());
    EXPECT_EQ(box.geometry(), Rect(EqualizerForm_EQGraphicsEffectsCanvas));
    for (const int effect : {veMORVEXFFT128BandBarsEffect, veMORVEXOscilloscopeEffect, veMORVEXFFT10BandBarsEffect,
                             veMORVEXDiagramPreAmpLine, veNoneVisualEffect}) {
        SCOPED_TRACE(effect);
        Options_EQCurrentVisualEffect.Value = effect;
        box.ShowChanges();
        bare.update();
        EXPECT_TRUE(ShowsWhatTheWindowPaints(EqualizerForm_EQGraphicsEffectsCanvas));
        SetData(effect + 40); // a tick's new data
        box.ShowChanges();
        bare.update();
        EXPECT_TRUE(ShowsWhatTheWindowPaints(EqualizerForm_EQGraphicsEffectsCanvas));
    }
}

TEST_F(CanvasBoxes, RepaintOnlyWhenTheirPixelsChange)
{
    SkinCanvasWindow& box = Box(EqualizerForm_EQGraphicsEffectsCanvas);
    PaintCounter counter;
    box.installEventFilter(&counter);
    box.ShowChanges();
    Settle();
    const int first = counter.paints;

    box.ShowChanges(); // the same data: the same pixels
    Settle();
    EXPECT_EQ(counter.paints, first);

    SetData(55);
    box.ShowChanges();
    Settle();
    EXPECT_EQ(counter.paints, first + 1);

    // A repaint of the window below that reaches the box shows a change the box was not told of.
    SetData(77);
    form.update();
    bare.update();
    EXPECT_TRUE(ShowsWhatTheWindowPaints(EqualizerForm_EQGraphicsEffectsCanvas));
    box.removeEventFilter(&counter);
}

TEST_F(CanvasBoxes, MetersShowTheirOwnPartOfTheMetersPaint)
{
    SkinControlTable[EqualizerForm_EQRightVolLevelCanvas].ToggleState = meMouseClicked; // lit
    SetControlValue(EqualizerForm_EQLeftVolLevelCanvas, 30);
    SetControlValue(EqualizerForm_EQRightVolLevelCanvas, 90);
    for (const int meter : {EqualizerForm_EQLeftVolLevelCanvas, EqualizerForm_EQRightVolLevelCanvas}) {
        SCOPED_TRACE(meter);
        Box(meter).ShowChanges();
        bare.update();
        EXPECT_TRUE(ShowsWhatTheWindowPaints(meter));
    }
}

// With no skin loaded only the window's background shows in the box: its colour follows every
// change of the window's palette and its colour group.
TEST_F(CanvasBoxes, ShowTheWindowsBackgroundColourAfterEachChangeOfIt)
{
    SkinCanvasWindow& box = Box(EqualizerForm_EQGraphicsEffectsCanvas);
    SkinLoaded = false;
    struct Case {
        QColor active, inactive, disabled;
        bool enabled;
    } cases[] = {
        {Qt::red, Qt::red, Qt::red, true},
        {Qt::blue, Qt::blue, Qt::green, true},   // another palette
        {Qt::blue, Qt::blue, Qt::green, false},  // a disabled window
        {Qt::yellow, Qt::cyan, Qt::green, true}, // the group of its activation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.active.name().toStdString() << " " << c.enabled);
        QPalette palette = form.palette();
        palette.setColor(QPalette::Active, QPalette::Window, c.active);
        palette.setColor(QPalette::Inactive, QPalette::Window, c.inactive);
        palette.setColor(QPalette::Disabled, QPalette::Window, c.disabled);
        form.setPalette(palette);
        form.setEnabled(c.enabled);
        box.ShowChanges();
        Settle();
        const QRect r = Rect(EqualizerForm_EQGraphicsEffectsCanvas);
        const QImage shown = form.screen()->grabWindow(form.winId(), r.x(), r.y(), r.width(), r.height()).toImage();
        EXPECT_EQ(QColor(shown.pixel(r.width() / 2, r.height() / 2)), form.palette().color(QPalette::Window));
    }
    SkinLoaded = true;
}

TEST_F(CanvasBoxes, AControlTheSkinHidesHasNoBoxAndTheWindowPaintsThere)
{
    SkinControlTable[EqualizerForm_EQGraphicsEffectsCanvas].Visible = false;
    SkinCanvasWindow& box = Box(EqualizerForm_EQGraphicsEffectsCanvas);
    EXPECT_FALSE(box.isVisible());
    PaintCounter counter;
    box.installEventFilter(&counter);
    box.ShowChanges();
    Settle();
    EXPECT_EQ(counter.paints, 0);
    form.update();
    bare.update();
    EXPECT_TRUE(ShowsWhatTheWindowPaints(EqualizerForm_EQGraphicsEffectsCanvas));

    // A skin that shows it again: the window paints there until the control's first change.
    SkinControlTable[EqualizerForm_EQGraphicsEffectsCanvas].Visible = true;
    box.Place();
    form.update(); // a skin load repaints its windows
    Settle();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(counter.paints, 0);
    bare.update();
    EXPECT_TRUE(ShowsWhatTheWindowPaints(EqualizerForm_EQGraphicsEffectsCanvas));
    box.ShowChanges();
    Settle();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(counter.paints, 1);
    EXPECT_TRUE(ShowsWhatTheWindowPaints(EqualizerForm_EQGraphicsEffectsCanvas));
    box.removeEventFilter(&counter);
}

class CanvasBoxesOnX : public CanvasBoxes {
protected:
    void SetUp() override
    {
        if (!test::OnX())
            GTEST_SKIP() << "runs on X, through SkinCanvasWindow.OnAPrivateXServer";
        // Side by side: a window's pixels under another are not kept by the server.
        form.move(0, 0);
        bare.move(0, 200);
        test::PumpEvents(200);
    }

    ::testing::AssertionResult ServerShowsWhatTheWindowPaints(const SkinCanvasWindow& Box)
    {
        bare.update();
        test::PumpEvents(50);
        const QImage painted = bare.grab(Box.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown = test::WindowPixels(Box);
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if ((shown.pixel(x, y) & 0xffffffu) != (painted.pixel(x, y) & 0xffffffu))
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") differs";
        return ::testing::AssertionSuccess();
    }
};

// Placing the boxes (every skin load, the start's too) makes no window on the server: each
// would cost a round trip. The first change of a box's control makes it.
TEST_F(CanvasBoxesOnX, MakeTheirWindowAtTheirControlsFirstChange)
{
    SkinCanvasWindow& box = form.CanvasWindowFor(EqualizerForm_EQGraphicsEffectsCanvas);
    box.Place();
    test::PumpEvents(100);
    EXPECT_TRUE(box.Wanted());
    EXPECT_EQ(box.internalWinId(), 0u);
    EXPECT_FALSE(box.isVisible());

    box.ShowChanges();
    EXPECT_NE(box.internalWinId(), 0u);
    // Its first paint, on the server's expose, sets up the shared memory.
    EXPECT_TRUE(test::PumpUntil([&] { return box.PutsDirectly(); }));
    EXPECT_TRUE(ServerShowsWhatTheWindowPaints(box));
}

TEST_F(CanvasBoxesOnX, PutTheirPixelsStraightToTheServerAndPaintAgainWhenExposed)
{
    SkinCanvasWindow& box = Box(EqualizerForm_EQGraphicsEffectsCanvas);
    ASSERT_TRUE(test::PumpUntil([&] { return box.PutsDirectly(); }));
    EXPECT_TRUE(ServerShowsWhatTheWindowPaints(box));

    SetData(31);
    box.ShowChanges();
    test::PumpEvents(50);
    EXPECT_TRUE(ServerShowsWhatTheWindowPaints(box));

    // Another window over the box and away again: the box paints its pixels anew.
    QWidget cover;
    cover.setWindowFlag(Qt::FramelessWindowHint);
    cover.setGeometry(QRect(box.mapToGlobal(QPoint(0, 0)), box.size()));
    cover.setStyleSheet(QStringLiteral("background: #ff00ff"));
    cover.show();
    test::PumpEvents(200);
    EXPECT_FALSE(ServerShowsWhatTheWindowPaints(box));
    cover.hide();
    test::PumpEvents(200);
    EXPECT_TRUE(ServerShowsWhatTheWindowPaints(box));
}

TEST(SkinCanvasWindow, OnAPrivateXServer)
{
    if (test::OnX())
        GTEST_SKIP() << "already on X";
    EXPECT_TRUE(
        test::PassOnAPrivateXServer(QStringLiteral("CanvasBoxesOnX.*"), 2,
                                    {QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("640x480x24")}));
}

} // namespace
} // namespace morvex
