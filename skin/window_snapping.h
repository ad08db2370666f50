// Window snapping as plain geometry on integer rectangles: snapping a window to one rectangle,
// against the other windows, the screen and the main window, snapping the moving edges of a
// resize, rounding a size to the resize steps, and finding the windows that touch. The magnet
// object (skin/magnet.h) reads its windows into these values and moves them by the results; the
// rules themselves know nothing of windows, so they are tested on numbers alone.
//
// Outline of one snapping step (ComputeSnap) for a window proposed at (X, Y) with its size:
//   1. against the other windows, in the reverse order of the list (the front of the list is
//      applied last, so it wins an edge two windows pull): dock to the outside of each window
//      whose grown rectangle the window reaches, unless half the window lies over it
//   2. within the main window (while dragging): its bounds, or its client area when the window
//      already lies over it; any edge, inside or outside
//   3. within the screen's work area: inside it with one monitor, any edge with several
// A resize snaps the whole proposed rectangle the same way and then moves only the edges that
// are being dragged; the size is then rounded to the steps, never below the minimum.
#pragma once

#include <vector>

namespace morvex {

// A rectangle in screen pixels; Right and Bottom are exclusive.
struct SnapRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const SnapRect&) const = default;
};

inline SnapRect SnapRectOf(int Left, int Top, int Width, int Height)
{
    return {Left, Top, Left + Width, Top + Height};
}

// The intersection has a positive width and height.
bool RectsOverlap(const SnapRect& A, const SnapRect& B);
// They do not overlap, but A grown by one pixel on every side overlaps B: a shared edge or corner.
bool RectsTouch(const SnapRect& A, const SnapRect& B);

enum TSnapBorder {
    sbInner, // keep inside the target
    sbOuter, // dock to the outside of the target
    sbNear,  // dock to any edge of the target, inside or outside
};

enum TSnapOption : unsigned {
    soInScreen = 1u << 0,   // keep the window within the monitor's work area
    soMagnet = 1u << 1,     // snap to the other windows
    soInMainForm = 1u << 2, // snap within the program's main window
};
using TSnapOptions = unsigned;

// Snaps the window rectangle (X, Y, X + Width, Y + Height) against Target within Range pixels.
// True when any rule moved (or would have moved) the window.
bool SnapToRect(int& X, int& Y, int Width, int Height, const SnapRect& Target, TSnapBorder Border, int Range);

// What one snapping step sees of the world besides the window itself.
struct SnapScene {
    TSnapOptions Options = soInScreen | soMagnet;
    int Range = 15;
    bool Dragging = false;
    // The windows to snap to, in the order in which their magnets were switched on, without the
    // window's own cluster and other groups.
    std::vector<SnapRect> Targets;
    // The main window; HasMainForm False when there is none (or the window is the main window).
    bool HasMainForm = false;
    SnapRect MainFormBounds;
    SnapRect MainFormClient; // its client area in screen coordinates
    SnapRect CurrentBounds;  // the window as it stands now
    // The work area of the monitor nearest to the window, and how many monitors there are.
    SnapRect WorkArea;
    int MonitorCount = 1;
};

// Snaps the proposed top-left point of a window of the given size. Returns the indexes of the
// targets that snapped, in the order they were tried.
std::vector<int> ComputeSnap(int& X, int& Y, int Width, int Height, const SnapScene& Scene);

// Snaps a proposed resize rectangle: the rectangle is snapped as a whole window, and then only
// the edges that differ from LastRect (the ones being dragged) take the snapped position.
SnapRect SnapResizeRect(const SnapRect& Rect, const SnapRect& LastRect, const SnapScene& Scene,
                        std::vector<int>* Snapped = nullptr);

// The resize rules of a window: its smallest size and the steps in which the size changes.
struct ResizeRules {
    int MinWidth = 1;
    int MinHeight = 1;
    int XStep = 1;
    int YStep = 1;
};

// A length at or under the minimum becomes the minimum; otherwise the nearest whole number of
// steps (halves to the even neighbour). A step below 1 counts as 1.
void RoundSizeToSteps(int& Width, int& Height, const ResizeRules& Rules);

// The groups of rectangles that touch one another, directly or through others of the list: each
// group lists indexes of Rects in ascending order; groups are ordered by their first index.
std::vector<std::vector<int>> TouchingGroups(const std::vector<SnapRect>& Rects);

} // namespace morvex
