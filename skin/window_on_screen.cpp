// A saved window place kept within reach; see window_on_screen.h.
#include "skin/window_on_screen.h"

#include <algorithm>
#include <cstdint>

namespace morvex {
namespace {

// Squared distance in pixels between two rectangles: 0 when they overlap or touch.
int64_t DistanceSquared(const QRect& A, const QRect& B)
{
    const int64_t dx = std::max<int64_t>({0, int64_t(B.left()) - A.right() - 1, int64_t(A.left()) - B.right() - 1});
    const int64_t dy = std::max<int64_t>({0, int64_t(B.top()) - A.bottom() - 1, int64_t(A.top()) - B.bottom() - 1});
    return dx * dx + dy * dy;
}

int64_t OverlapArea(const QRect& A, const QRect& B)
{
    const QRect common = A.intersected(B);
    return common.isEmpty() ? 0 : int64_t(common.width()) * common.height();
}

// The screen nearest to the window; of screens at the same distance, the one that shows most of
// it, then the earlier one.
const QRect& NearestScreen(const QRect& Window, const std::vector<QRect>& ScreenAreas)
{
    const QRect* best = &ScreenAreas.front();
    for (const QRect& area : ScreenAreas) {
        const int64_t distance = DistanceSquared(Window, area);
        const int64_t bestDistance = DistanceSquared(Window, *best);
        if (distance < bestDistance
            || (distance == bestDistance && OverlapArea(Window, area) > OverlapArea(Window, *best)))
            best = &area;
    }
    return *best;
}

} // namespace

QPoint WindowPlaceOnScreens(const QRect& Window, int TitleStripHeight, const std::vector<QRect>& ScreenAreas)
{
    if (ScreenAreas.empty())
        return Window.topLeft();
    const int stripHeight =
        std::max(1, std::min(TitleStripHeight > 0 ? TitleStripHeight : DefaultTitleStripHeight, Window.height()));
    const QRect strip(Window.topLeft(), QSize(std::max(1, Window.width()), stripHeight));
    const int gripWidth = std::min(TitleGripWidth, strip.width());
    const int gripHeight = std::min(TitleGripHeight, strip.height());
    for (const QRect& area : ScreenAreas) {
        const QRect seen = strip.intersected(area);
        if (!seen.isEmpty() && seen.width() >= gripWidth && seen.height() >= gripHeight)
            return Window.topLeft();
    }
    const QRect& area = NearestScreen(Window, ScreenAreas);
    // Into the area; a window larger than it keeps its top-left corner (its title bar) inside.
    const int x = std::max(area.left(), std::min(Window.left(), area.left() + area.width() - Window.width()));
    const int y = std::max(area.top(), std::min(Window.top(), area.top() + area.height() - Window.height()));
    return {x, y};
}

} // namespace morvex
