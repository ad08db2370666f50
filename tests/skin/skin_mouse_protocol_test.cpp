// The mouse protocol through synthetic Qt mouse events on a skinned window holding the built-in
// main window's controls: clicks on release, leaving cancels, double clicks, live and on-release
// sliders, window moves and corner-zone resizes, hints, and click procedures that throw, click
// again or replace themselves.
#include "core/application.h"
#include "skin/player_display_state.h"
#include "skin/skin_control_access.h"
#include "skin/skin_control_sets.h"
#include "skin/skin_control_table.h"
#include "skin/skin_geometry.h"
#include "skin/skin_loader.h"
#include "skin/skin_mouse_state.h"
#include "skin/skin_parameters.h"
#include "skin/skin_unit_template_form.h"
#include "tests/support/recording_ui_service.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace morvex {
namespace {

using test::UiRecorder;

void Send(QWidget& window, QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(point), QPointF(window.mapToGlobal(point)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
}
void Press(QWidget& w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    Send(w, QEvent::MouseButtonPress, p, b, b);
}
void DoublePress(QWidget& w, QPoint p)
{
    Send(w, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
}
void Move(QWidget& w, QPoint p, Qt::MouseButtons held = Qt::LeftButton)
{
    Send(w, QEvent::MouseMove, p, Qt::NoButton, held);
}
void Release(QWidget& w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    Send(w, QEvent::MouseButtonRelease, p, b, {});
}
void Click(QWidget& w, QPoint p)
{
    Press(w, p);
    Release(w, p);
}

StringIdentStructure& Control(int id)
{
    return SkinControlTable[static_cast<size_t>(id)];
}

// A point inside a control: fractions of its width and height from its window position.
QPoint Inside(int id, double fx = 0.5, double fy = 0.5)
{
    const SkinRect r = ControlWindowRect(LiveSkinLayout(), id);
    return QPoint(r.x + static_cast<int>(r.width * fx), r.y + static_cast<int>(r.height * fy));
}

class MouseProtocolTest : public testing::Test {
protected:
    void SetUp() override
    {
        FillDefaultSkinControls();
        BuildFormControlSets();
        SkinParameters = SkinParametersRecord(); // ordinary sliders, no masks
        window = std::make_unique<TSkinUnitTemplateForm>();
        window->ControlSet = FormControlSets[swDeck];
        window->MainImageID = DeckForm_MainImage;
        window->TitleBarID = DeckForm_TitleBarImage;
        window->setGeometry(200, 200, Control(DeckForm_MainImage).Width, Control(DeckForm_MainImage).Height);
        SkinLoaded = true;
        PressedControlID = Form_NullControl;
        LastClickedControlID = Form_NullControl;
    }
    void TearDown() override
    {
        for (StringIdentStructure& c : SkinControlTable)
            c.OnClick = nullptr;
        SkinLoaded = false;
    }
    // Counts the control's clicks and records the value it had at each.
    void CountClicks(int id)
    {
        SetControlClickProcedure(static_cast<MORVEXSkinControls_IDs>(id),
                                 [this, id] { values.push_back(Control(id).Value); });
    }

    std::unique_ptr<TSkinUnitTemplateForm> window;
    std::vector<int> values;
};

TEST_F(MouseProtocolTest, AClickRunsOnReleaseOverThePressedControlOnly)
{
    CountClicks(DeckForm_PlayButton);
    const QPoint play = Inside(DeckForm_PlayButton);
    Press(*window, play);
    EXPECT_EQ(PressedControlID, DeckForm_PlayButton);
    EXPECT_EQ(Control(DeckForm_PlayButton).MouseState, meMouseDown);
    EXPECT_TRUE(values.empty()); // nothing on the press
    Release(*window, play);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(LastClickedControlID, DeckForm_PlayButton);
    EXPECT_EQ(PressedControlID, Form_NullControl);

    // Press, leave, release: no click.
    Press(*window, play);
    Move(*window, Inside(DeckForm_StopButton));
    Release(*window, Inside(DeckForm_StopButton));
    EXPECT_EQ(values.size(), 1u);

    // Right and middle presses do nothing.
    Press(*window, play, Qt::RightButton);
    Press(*window, play, Qt::MiddleButton);
    EXPECT_EQ(PressedControlID, Form_NullControl);
    Release(*window, play, Qt::RightButton);
    EXPECT_EQ(values.size(), 1u);
}

TEST_F(MouseProtocolTest, ToggleKeepsItsStateWhenLeftAndDoubleClickIsTwoClicks)
{
    CountClicks(DeckForm_RepeatButton);
    Control(DeckForm_RepeatButton).ToggleState = meMouseNOTClicked;
    const QPoint repeat = Inside(DeckForm_RepeatButton);

    Press(*window, repeat);
    Release(*window, Inside(DeckForm_PlayButton));
    EXPECT_EQ(Control(DeckForm_RepeatButton).ToggleState, meMouseNOTClicked);
    EXPECT_TRUE(values.empty());

    Click(*window, repeat);
    EXPECT_EQ(Control(DeckForm_RepeatButton).ToggleState, meMouseClicked);
    DoublePress(*window, repeat);
    Release(*window, repeat);
    EXPECT_EQ(Control(DeckForm_RepeatButton).ToggleState, meMouseNOTClicked);
    EXPECT_EQ(values.size(), 2u);
    EXPECT_FALSE(window->DoubleClicked);
}

TEST_F(MouseProtocolTest, DoubleClickOnASliderReturnsItToTheMiddle)
{
    CountClicks(DeckForm_VolumeImage);
    const QPoint point = Inside(DeckForm_VolumeImage, 0.5, 0.2); // a vertical track: 80
    Click(*window, point);
    ASSERT_EQ(values.size(), 1u);
    const int underMouse = values[0];
    EXPECT_NEAR(underMouse, 80, 2);
    DoublePress(*window, point);
    Release(*window, point);
    // The click of the release with the value under the mouse, then the neutral 50.
    EXPECT_EQ(values, (std::vector<int>{underMouse, underMouse, 50}));
    EXPECT_EQ(Control(DeckForm_VolumeImage).Value, 50);
}

TEST_F(MouseProtocolTest, LiveSlidersRunWhileDraggedPositionSlidersOnRelease)
{
    CountClicks(DeckForm_VolumeImage);
    Press(*window, Inside(DeckForm_VolumeImage, 0.5, 0.8));
    EXPECT_FALSE(TextScrollingEnabled);
    EXPECT_TRUE(values.empty());
    Move(*window, Inside(DeckForm_VolumeImage, 0.5, 0.5));
    Move(*window, Inside(DeckForm_VolumeImage, 0.5, 0.3));
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], 50, 2);
    EXPECT_NEAR(values[1], 70, 2);
    Release(*window, Inside(DeckForm_VolumeImage, 0.5, 0.3));
    EXPECT_TRUE(TextScrollingEnabled);
    EXPECT_EQ(values.size(), 3u);

    values.clear();
    CountClicks(DeckForm_PosBarImage);
    Press(*window, Inside(DeckForm_PosBarImage, 0.1));
    EXPECT_TRUE(PositionBarSeeking);
    Move(*window, Inside(DeckForm_PosBarImage, 0.6));
    EXPECT_TRUE(values.empty());
    EXPECT_NEAR(Control(DeckForm_PosBarImage).Value, 60, 2);
    // Released outside its rectangle: it still takes its last value and seeks once.
    Release(*window, Inside(DeckForm_PlayButton));
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], 60, 2);
    EXPECT_FALSE(PositionBarSeeking);
}

TEST_F(MouseProtocolTest, TheHintFollowsTheControlUnderTheMouse)
{
    Move(*window, Inside(DeckForm_PlayButton), Qt::NoButton);
    EXPECT_EQ(window->toolTip(), Control(DeckForm_PlayButton).Hint);
    EXPECT_FALSE(window->toolTip().isEmpty());
    Control(DeckForm_MainImage).Hint = QStringLiteral("the background");
    Move(*window, Inside(DeckForm_TitleBarImage), Qt::NoButton); // the title bar is no hit
    EXPECT_EQ(window->toolTip(), "the background");
}

// A window whose controls are all out of the way: every point is background.
class WindowDragTest : public MouseProtocolTest {
protected:
    void SetUp() override
    {
        MouseProtocolTest::SetUp();
        window->ControlSet.reset();
        window->Magnet->Resize = ResizeRules{200, 100, 1, 1};
        window->Magnet->ResizeEnabled = true;
        window->setGeometry(100, 100, 300, 130);
    }
};

TEST_F(WindowDragTest, CornerZoneResizesInWholeStepsOfFifty)
{
    struct Case {
        int dx, dy, width, height;
    };
    const Case cases[] = {
        {49, 49, 300, 130},
        {50, 50, 350, 180},
        {99, 0, 350, 130},
        {-1, -49, 300, 130},
        {-50, -10, 250, 130},
        // 150 is under the minimum: the magnet's rounding gives the minimum itself.
        {-150, 0, 200, 130},
    };
    for (const Case& c : cases) {
        window->resize(300, 130);
        const QPoint start(300 - 15, 130 - 15);
        Press(*window, start);
        EXPECT_TRUE(window->Resizing);
        Move(*window, start + QPoint(c.dx, c.dy));
        Release(*window, start + QPoint(c.dx, c.dy));
        EXPECT_EQ(window->size(), QSize(c.width, c.height)) << c.dx << "," << c.dy;
        EXPECT_EQ(window->pos(), QPoint(100, 100));
    }
    // One pixel further in, or with resizing switched off, the press moves the window.
    Press(*window, QPoint(300 - 16, 130 - 16));
    EXPECT_FALSE(window->Resizing);
    Release(*window, QPoint(300 - 16, 130 - 16));
    window->Magnet->ResizeEnabled = false;
    Press(*window, QPoint(300 - 15, 130 - 15));
    EXPECT_FALSE(window->Resizing);
    Release(*window, QPoint(300 - 15, 130 - 15));
}

// Shrinking draws the mouse into the window, over its controls: the resize goes on there (a
// move would stop). The main window's controls lie under the way the corner takes.
TEST_F(MouseProtocolTest, AResizeFollowsTheMouseOverTheWindowsControls)
{
    window->Magnet->Resize = ResizeRules{100, 40, 1, 1};
    window->Magnet->ResizeEnabled = true;
    window->resize(window->size() + QSize(50, 50)); // the corner itself lies beside the controls
    const QSize start = window->size();
    const QPoint corner(start.width() - 15, start.height() - 15);
    Press(*window, corner);
    ASSERT_TRUE(window->Resizing);
    // Whole steps inward until the mouse is over a control.
    QPoint delta;
    for (int step = 1; step <= 3 && delta.isNull(); ++step) {
        const QPoint at = corner - QPoint(50, 50) * step;
        if (SkinControls().FindControlAt(window->ControlSet, window->MainImageID, at.x(), at.y())
            != window->MainImageID)
            delta = -QPoint(50, 50) * step;
    }
    ASSERT_FALSE(delta.isNull());
    const QPoint overControl = corner + delta;
    Move(*window, overControl);
    EXPECT_EQ(window->size(), start + QSize(delta.x(), delta.y()));
    Release(*window, overControl);
    EXPECT_EQ(window->pos(), QPoint(200, 200));
}

TEST_F(WindowDragTest, BackgroundDragMovesTheWindowWithTheMouse)
{
    Press(*window, QPoint(40, 30));
    EXPECT_TRUE(window->Magnet->Dragging());
    Move(*window, QPoint(65, 20)); // the window follows the screen point
    EXPECT_EQ(window->pos(), QPoint(125, 90));
    Release(*window, QPoint(40, 30));
    EXPECT_FALSE(window->Magnet->Dragging());
    EXPECT_FALSE(window->MouseCaptured);
}

TEST_F(MouseProtocolTest, AFaultInAClickIsShownAndTheWindowStaysUsable)
{
    UiRecorder ui;
    SetControlClickProcedure(DeckForm_PlayButton, [] { throw std::runtime_error("the play routine failed"); });
    CountClicks(DeckForm_StopButton);
    Click(*window, Inside(DeckForm_PlayButton));
    EXPECT_EQ(ui->MessageTexts(), QStringList{"the play routine failed"});
    EXPECT_EQ(PressedControlID, Form_NullControl);
    EXPECT_TRUE(TextScrollingEnabled);
    Click(*window, Inside(DeckForm_StopButton));
    EXPECT_EQ(values.size(), 1u);
}

TEST_F(MouseProtocolTest, ClickProceduresMayClickAgainReplaceThemselvesOrCloseTheWindow)
{
    CountClicks(DeckForm_StopButton);
    int plays = 0;
    // A click that clicks another control of the same window from inside its release.
    SetControlClickProcedure(DeckForm_PlayButton, [&] {
        ++plays;
        Click(*window, Inside(DeckForm_StopButton));
        // ... and then replaces every click procedure, as a new skin does, its own included.
        for (StringIdentStructure& c : SkinControlTable)
            c.OnClick = nullptr;
        window->close();
    });
    window->show();
    Click(*window, Inside(DeckForm_PlayButton));
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(LastClickedControlID, DeckForm_StopButton); // the inner click came last
    EXPECT_EQ(PressedControlID, Form_NullControl);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MouseProtocolTest, PanelItemsClickOnReleaseAndALeavingReleaseFlipsBack)
{
    BuildPanelControlSets();
    CurrentPanelID = PlayListEditorForm_PLPanel1;
    CurrentPanelControls = PanelControlSets[0];
    const int item = PlayListEditorForm_PLAddFilesButton;
    ASSERT_TRUE(CurrentPanelControls.test(item));
    CountClicks(item);
    QWidget& box = *window->PanelForButtonsPaintBox;
    // Paint-box points are relative to the panel.
    const QPoint inPanel(Control(item).Left + 1, Control(item).Top + 1);
    Press(box, inPanel);
    EXPECT_EQ(PressedControlID, item);
    Release(box, inPanel);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(LastClickedControlID, Form_NullControl); // panel clicks leave it alone

    const SkinControlMouseEvents toggle = Control(item).ToggleState;
    Press(box, inPanel);
    Release(box, QPoint(-50, -50));
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(Control(item).ToggleState, toggle);
    EXPECT_EQ(PressedControlID, Form_NullControl);
}

TEST_F(MouseProtocolTest, NothingWhileNoSkinIsLoaded)
{
    CountClicks(DeckForm_PlayButton);
    SkinLoaded = false;
    Click(*window, Inside(DeckForm_PlayButton));
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(PressedControlID, Form_NullControl);
}

} // namespace
} // namespace morvex
