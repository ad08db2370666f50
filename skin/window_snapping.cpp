// Snapping rules on rectangles; see window_snapping.h.
#include "skin/window_snapping.h"

#include "core/rounding.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace morvex {
namespace {

int64_t OverlapArea(const SnapRect& A, const SnapRect& B)
{
    // Right and Bottom are exclusive, so two rectangles sharing an edge give a width or height of
    // 0, which counts as no overlap.
    const int w = std::min(A.Right, B.Right) - std::max(A.Left, B.Left);
    const int h = std::min(A.Bottom, B.Bottom) - std::max(A.Top, B.Top);
    return w > 0 && h > 0 ? int64_t(w) * h : 0;
}

SnapRect Grown(const SnapRect& R, int By)
{
    return {R.Left - By, R.Top - By, R.Right + By, R.Bottom + By};
}

bool SnapInner(int& X, int& Y, int Width, int Height, const SnapRect& T, int Rg)
{
    bool snapped = false;
    auto apply = [&](bool condition, int& coordinate, int value) {
        if (condition) {
            coordinate = value;
            snapped = true;
        }
    };
    // The rules run in order, each on the X or Y the earlier ones left, so the later rule wins. A
    // window wider than the target first takes T.Left, then T.Right - Width. Snapped turns true
    // whenever a condition holds, even if the coordinate was already there. Example: T.Left 0, Rg
    // 15, X 10 or X -20 both become 0.
    apply(X < T.Left + Rg, X, T.Left);
    apply(T.Right < X + Width + Rg, X, T.Right - Width);
    apply(Y < T.Top + Rg, Y, T.Top);
    apply(T.Bottom < Y + Height + Rg, Y, T.Bottom - Height);
    return snapped;
}

// One axis of the outer and near rules: the window's near side to the target's far side, its
// near side to the near side, its far side to the near side, its far side to the far side.
bool SnapEdges(int& Position, int Length, int Near, int Far, int Rg)
{
    bool snapped = false;
    auto apply = [&](int distance, int value) {
        // Only distances strictly under Rg snap, in either direction. Example: Near 100, Far 300,
        // Length 50, Rg 15, Position 290: Position - Far is -10, so Position becomes 300 and no
        // later rule matches.
        if (std::abs(distance) < Rg) {
            Position = value;
            snapped = true;
        }
    };
    apply(Position - Far, Far);
    apply(Position - Near, Near);
    apply(Position + Length - Near, Near - Length);
    apply(Position + Length - Far, Far - Length);
    return snapped;
}

} // namespace

bool RectsOverlap(const SnapRect& A, const SnapRect& B)
{
    return OverlapArea(A, B) > 0;
}

bool RectsTouch(const SnapRect& A, const SnapRect& B)
{
    return !RectsOverlap(A, B) && RectsOverlap(Grown(A, 1), B);
}

bool SnapToRect(int& X, int& Y, int Width, int Height, const SnapRect& Target, TSnapBorder Border, int Range)
{
    if (Border == sbInner)
        return SnapInner(X, Y, Width, Height, Target, Range);
    const SnapRect window = SnapRectOf(X, Y, Width, Height);
    // The window must reach the target widened by Range on every side. Otherwise no rule is tried
    // and the result is false.
    if (!RectsOverlap(window, Grown(Target, Range)))
        return false;
    // A window lying mostly over the target does not dock to it.
    if (Border == sbOuter && int64_t(Width) * Height / 2 <= OverlapArea(window, Target))
        return false;
    // Both axes are always tried, so one call can snap horizontally and vertically. sbOuter and
    // sbNear share these four edge rules and differ only by the half-overlap test above.
    const bool horizontal = SnapEdges(X, Width, Target.Left, Target.Right, Range);
    const bool vertical = SnapEdges(Y, Height, Target.Top, Target.Bottom, Range);
    return horizontal || vertical;
}

std::vector<int> ComputeSnap(int& X, int& Y, int Width, int Height, const SnapScene& Scene)
{
    std::vector<int> snapped;
    // With no option set, X and Y stay as proposed and no index is returned.
    if (Scene.Options == 0)
        return snapped;
    if (Scene.Options & soMagnet) {
        // Indexes are collected from the back of the list, so they come out descending. Each
        // target sees the X and Y that the targets after it in the list already moved.
        for (int i = static_cast<int>(Scene.Targets.size()) - 1; i >= 0; --i)
            if (SnapToRect(X, Y, Width, Height, Scene.Targets[static_cast<size_t>(i)], sbOuter, Scene.Range))
                snapped.push_back(i);
    }
    if ((Scene.Options & soInMainForm) && Scene.Dragging && Scene.HasMainForm) {
        // Once the window already overlaps the main window's bounds, its edges are matched against
        // the client area instead of the outer bounds.
        const SnapRect target =
            RectsOverlap(Scene.CurrentBounds, Scene.MainFormBounds) ? Scene.MainFormClient : Scene.MainFormBounds;
        SnapToRect(X, Y, Width, Height, target, sbNear, Scene.Range);
    }
    // With one monitor the window is held inside the work area. With several, sbNear only docks
    // edges within Range, so the window can leave the area. Neither the screen nor the main window
    // adds an index.
    if (Scene.Options & soInScreen)
        SnapToRect(X, Y, Width, Height, Scene.WorkArea, Scene.MonitorCount == 1 ? sbInner : sbNear, Scene.Range);
    return snapped;
}

SnapRect SnapResizeRect(const SnapRect& Rect, const SnapRect& LastRect, const SnapScene& Scene,
                        std::vector<int>* Snapped)
{
    int x = Rect.Left;
    int y = Rect.Top;
    std::vector<int> hits = ComputeSnap(x, y, Rect.Width(), Rect.Height(), Scene);
    if (Snapped)
        *Snapped = std::move(hits);
    SnapRect result = Rect;
    // A changed Left takes the snapped x while Right stays. If only Right changed, it moves by the
    // snap's shift. Example: Rect 0..100, LastRect 0..90, snapped x 5 gives Right 105 and Left 0.
    // If neither changed, the rectangle is returned as given.
    if (Rect.Left != LastRect.Left)
        result.Left = x;
    else if (Rect.Right != LastRect.Right)
        result.Right += x - Rect.Left;
    if (Rect.Top != LastRect.Top)
        result.Top = y;
    else if (Rect.Bottom != LastRect.Bottom)
        result.Bottom += y - Rect.Top;
    return result;
}

namespace {
int RoundLength(int Length, int Minimum, int Step)
{
    // Example with Step 10 and Minimum 20: 34 gives 3.4, so 30; 35 gives 3.5, rounded to the even
    // 4, so 40; 25 gives 2.5, so 20.
    if (Length <= Minimum)
        return Minimum;
    Step = std::max(Step, 1);
    return RoundHalfEven(static_cast<double>(Length) / Step) * Step;
}
} // namespace

void RoundSizeToSteps(int& Width, int& Height, const ResizeRules& Rules)
{
    Width = RoundLength(Width, Rules.MinWidth, Rules.XStep);
    Height = RoundLength(Height, Rules.MinHeight, Rules.YStep);
}

std::vector<std::vector<int>> TouchingGroups(const std::vector<SnapRect>& Rects)
{
    // Union-find over the touching pairs.
    std::vector<int> parent(Rects.size());
    // Each index starts as its own root.
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&](int i) {
        // Path halving: while walking up, each visited entry is pointed at its grandparent, which
        // shortens later lookups.
        while (parent[static_cast<size_t>(i)] != i)
            i = parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
        return i;
    };
    // Every pair is tested once, quadratic in the number of rectangles. Putting b's root under a's
    // root merges their groups.
    for (size_t a = 0; a < Rects.size(); ++a)
        for (size_t b = a + 1; b < Rects.size(); ++b)
            if (RectsTouch(Rects[a], Rects[b]))
                parent[static_cast<size_t>(root(static_cast<int>(b)))] = root(static_cast<int>(a));
    std::vector<std::vector<int>> groups;
    // Groups are numbered in the order their first member is met while scanning indexes upward.
    // That gives both the ascending members and the group order.
    std::vector<int> groupOfRoot(Rects.size(), -1);
    for (size_t i = 0; i < Rects.size(); ++i) {
        int& group = groupOfRoot[static_cast<size_t>(root(static_cast<int>(i)))];
        if (group < 0) {
            group = static_cast<int>(groups.size());
            groups.emplace_back();
        }
        groups[static_cast<size_t>(group)].push_back(static_cast<int>(i));
    }
    return groups;
}

} // namespace morvex
