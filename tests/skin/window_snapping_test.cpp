// Snapping rules on plain rectangles, and the magnet object on offscreen windows: docking within
// the range, the half-over rule, the order of two targets, moving edges of a resize, rounding to
// steps, Ctrl, hidden windows and the construction errors.
#include "skin/magnet.h"
#include "skin/window_snapping.h"

#include <QObject>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace morvex {
namespace {

SnapScene MagnetScene(std::vector<SnapRect> targets, int range = 20)
{
    SnapScene scene;
    scene.Options = soMagnet;
    scene.Range = range;
    scene.Dragging = true;
    scene.Targets = std::move(targets);
    return scene;
}

TEST(WindowSnapping, OuterSnapWithinTheRangeOnly)
{
    const SnapRect target{0, 0, 100, 100};
    struct Case {
        int x, y;
        bool snaps;
        int expectX, expectY;
    };
    const Case cases[] = {
        {119, 30, true, 100, 30},  // left edge 19 pixels from the target's right edge: flush
        {120, 30, false, 120, 30}, // 20 pixels: nothing
        {81, 30, true, 100, 30},   // 19 pixels over the right edge (less than half over): flush outside
        {60, 30, false, 60, 30},   // more than half over the target: no docking
        {30, 115, true, 30, 100},  // top edge 15 pixels under the bottom edge
        {-65, 30, true, -50, 30},  // right edge 15 pixels before the left edge
        {300, 300, false, 300, 300},
    };
    for (const Case& c : cases) {
        int x = c.x;
        int y = c.y;
        EXPECT_EQ(SnapToRect(x, y, 50, 50, target, sbOuter, 20), c.snaps) << c.x << "," << c.y;
        EXPECT_EQ(x, c.expectX) << c.x << "," << c.y;
        EXPECT_EQ(y, c.expectY) << c.x << "," << c.y;
    }
}

TEST(WindowSnapping, InnerKeepsTheWindowInsideAndNearDocksOverHalf)
{
    const SnapRect screen{0, 0, 1000, 800};
    int x = -30;
    int y = 790;
    EXPECT_TRUE(SnapToRect(x, y, 100, 50, screen, sbInner, 15));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 750);
    // The near rule docks even a window lying mostly over its target.
    x = 60;
    y = 5;
    EXPECT_TRUE(SnapToRect(x, y, 50, 50, {0, 0, 100, 100}, sbNear, 20));
    EXPECT_EQ(x, 50); // far side to the far side
    EXPECT_EQ(y, 0);
}

TEST(WindowSnapping, TheFrontTargetWinsAnEdgeTwoTargetsPull)
{
    // Both pull the dragged window's left edge; the first of the list is applied last.
    SnapScene scene = MagnetScene({{0, 0, 100, 100}, {0, 200, 110, 300}});
    int x = 115;
    int y = 90;
    const std::vector<int> snapped = ComputeSnap(x, y, 50, 120, scene);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(snapped, (std::vector<int>{1, 0}));

    std::swap(scene.Targets[0], scene.Targets[1]);
    x = 115;
    ComputeSnap(x, y, 50, 120, scene);
    EXPECT_EQ(x, 110);
}

TEST(WindowSnapping, NoOptionsNoSnapAndTheScreenOnlyWhenAsked)
{
    SnapScene scene = MagnetScene({{0, 0, 100, 100}});
    scene.WorkArea = {0, 0, 1000, 800};
    scene.Options = 0;
    int x = 105;
    int y = 0;
    EXPECT_TRUE(ComputeSnap(x, y, 50, 50, scene).empty());
    EXPECT_EQ(x, 105);
    // Only soMagnet (the program's windows): a window may leave the screen.
    scene.Options = soMagnet;
    x = -40;
    y = 500;
    ComputeSnap(x, y, 50, 50, scene);
    EXPECT_EQ(x, -40);
    scene.Options = soMagnet | soInScreen;
    ComputeSnap(x, y, 50, 50, scene);
    EXPECT_EQ(x, 0);
}

TEST(WindowSnapping, OnlyTheDraggedEdgeOfAResizeSnaps)
{
    // Left edge dragged to 15 pixels from a window's right edge: it docks; the right edge stays.
    SnapRect rect = SnapResizeRect({115, 0, 230, 100}, {130, 0, 230, 100}, MagnetScene({{0, 0, 100, 100}}));
    EXPECT_EQ(rect, (SnapRect{100, 0, 230, 100}));
    // Right edge dragged to 10 pixels before a window's left edge: it docks; the left edge stays.
    rect = SnapResizeRect({100, 0, 290, 100}, {100, 0, 200, 100}, MagnetScene({{300, 0, 400, 100}}));
    EXPECT_EQ(rect, (SnapRect{100, 0, 300, 100}));
    // Bottom edge dragged near a window's top edge.
    rect = SnapResizeRect({0, 0, 100, 188}, {0, 0, 100, 150}, MagnetScene({{0, 200, 100, 300}}));
    EXPECT_EQ(rect, (SnapRect{0, 0, 100, 200}));
}

TEST(WindowSnapping, SizesRoundToWholeStepsNeverUnderTheMinimum)
{
    struct Case {
        ResizeRules rules;
        int width, height, expectWidth, expectHeight;
    };
    const Case cases[] = {
        {{300, 130, 25, 1}, 337, 130, 325, 130},  {{300, 130, 25, 1}, 338, 200, 350, 200},
        {{300, 130, 25, 1}, 300, 129, 300, 130},  // at or under the minimum: exactly the minimum
        {{100, 100, 50, 50}, 325, 375, 300, 400}, // 6.5 -> 6, 7.5 -> 8 steps (halves to even)
        {{300, 130, 10, 10}, 305, 145, 300, 140}, // 30.5 -> 30, 14.5 -> 14
        {{300, 130, 10, 10}, 315, 131, 320, 130}, {{300, 130, 0, -4}, 333, 201, 333, 201}, // a step under 1 counts as 1
    };
    for (const Case& c : cases) {
        int width = c.width;
        int height = c.height;
        RoundSizeToSteps(width, height, c.rules);
        EXPECT_EQ(width, c.expectWidth) << c.width;
        EXPECT_EQ(height, c.expectHeight) << c.height;
    }
}

TEST(WindowSnapping, TouchingGroups)
{
    // 0 and 1 share an edge, 1 and 2 a corner; 3 lies apart; 4 overlaps 3 (overlap is no touch).
    const std::vector<SnapRect> rects = {
        {0, 0, 100, 100}, {100, 0, 200, 50}, {200, 50, 300, 150}, {500, 500, 600, 600}, {550, 550, 650, 650}};
    EXPECT_TRUE(RectsTouch(rects[0], rects[1]));
    EXPECT_TRUE(RectsTouch(rects[1], rects[2]));
    EXPECT_FALSE(RectsTouch(rects[3], rects[4]));
    EXPECT_EQ(TouchingGroups(rects), (std::vector<std::vector<int>>{{0, 1, 2}, {3}, {4}}));
}

// Magnets on offscreen windows.
class MagnetTest : public testing::Test {
protected:
    std::unique_ptr<QWidget> MakeWindow(int x, int y, int w, int h)
    {
        auto window = std::make_unique<QWidget>();
        window->setGeometry(x, y, w, h);
        return window;
    }
    void TearDown() override
    {
        SetCtrlKeyQuery([] { return false; });
    }
    void SetUp() override
    {
        SetCtrlKeyQuery([this] { return ctrl; });
    }
    bool ctrl = false;
};

TEST_F(MagnetTest, DragSnapsToShownWindowsUnlessCtrlIsHeld)
{
    auto targetWindow = MakeWindow(0, 0, 100, 100);
    auto draggedWindow = MakeWindow(300, 10, 50, 50);
    TMagnet target(targetWindow.get());
    TMagnet dragged(draggedWindow.get());
    dragged.SetSnapOptions(soMagnet);
    dragged.Range = 20;
    dragged.SetActive(true);

    auto drag = [&](int left) {
        int l = left, t = 10, w = 50, h = 50;
        dragged.DragTo(l, t, w, h);
        return l;
    };
    // Outside a drag nothing changes; a hidden window attracts nothing.
    EXPECT_EQ(drag(110), 110);
    dragged.BeginDrag();
    EXPECT_EQ(drag(110), 110);
    target.SetActive(true);
    EXPECT_EQ(drag(110), 100);
    ctrl = true;
    EXPECT_EQ(drag(110), 110);
    ctrl = false;
    target.SetActive(false);
    EXPECT_EQ(drag(110), 110);
    target.SetActive(true);
    EXPECT_EQ(drag(110), 100);
    dragged.EndDrag();
    EXPECT_FALSE(dragged.Dragging());
}

TEST_F(MagnetTest, ResizeStepRoundsToTheMagnetsSteps)
{
    auto window = MakeWindow(0, 0, 300, 130);
    TMagnet magnet(window.get());
    magnet.SetSnapOptions(soMagnet);
    magnet.Resize = ResizeRules{300, 130, 25, 26};
    magnet.BeginDrag();
    int l = 0, t = 0, w = 338, h = 190;
    magnet.DragTo(l, t, w, h);
    EXPECT_EQ(w, 350);
    EXPECT_EQ(h, 182);
}

TEST_F(MagnetTest, DockedWindowsFormAClusterThatADragLeaves)
{
    auto a = MakeWindow(0, 0, 100, 100);
    auto b = MakeWindow(110, 0, 100, 100);
    TMagnet ma(a.get());
    TMagnet mb(b.get());
    ma.SetActive(true);
    mb.SetActive(true);
    mb.BeginDrag();
    int l = 110, t = 0, w = 100, h = 100;
    mb.DragTo(l, t, w, h);
    b->move(l, t);
    mb.EndDrag();
    EXPECT_EQ(l, 100);
    EXPECT_EQ(ma.ClusterList().size(), 2u);
    mb.BeginDrag();
    mb.DragTo(l, t, w, h);
    EXPECT_EQ(ma.ClusterList().size(), 1u);
    EXPECT_EQ(mb.ClusterList().size(), 1u);
}

TEST_F(MagnetTest, OwnerErrorsAndTheMainFormsOptions)
{
    // The message of the error a magnet made for Owner raises.
    auto errorFor = [](QObject* owner) -> std::string {
        try {
            TMagnet magnet(owner);
        } catch (const MagnetError& e) {
            return e.what();
        }
        return "no error";
    };
    QObject notAWindow;
    EXPECT_EQ(errorFor(&notAWindow), "TMagnet.Owner must be a TForm");
    auto window = MakeWindow(0, 0, 10, 10);
    TMagnet first(window.get());
    EXPECT_EQ(errorFor(window.get()), "TMagnet can occur only once in a TForm");

    auto mainWindow = MakeWindow(0, 0, 10, 10);
    SetMagnetMainForm(mainWindow.get());
    TMagnet mainMagnet(mainWindow.get());
    mainMagnet.SetSnapOptions(soMagnet | soInMainForm | soInScreen);
    EXPECT_EQ(mainMagnet.SnapOptions(), TSnapOptions(soMagnet | soInScreen));
    first.SetSnapOptions(soInMainForm);
    EXPECT_EQ(first.SnapOptions(), TSnapOptions(soInMainForm));
    SetMagnetMainForm(nullptr);
}

} // namespace
} // namespace morvex
