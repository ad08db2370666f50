// The border of a resizable window, tiled from its sprite-sheet pieces to any client size.
//
// Outline: count how many copies of the tiling pieces fit (title, bottom, both sides); draw the
// title bar left to right (left piece, half the middle copies, the main piece, the rest plus one
// so the gap up to the right piece is always covered, the right piece at the edge); the sides
// downwards; the bottom; then move the right title piece and the bottom corners to where they
// were drawn, so the controls placed on them follow, and stretch the scroll track over the
// right side.
#include "skin/skin_bitmap_copy.h"
#include "skin/skin_control_table.h"
#include "skin/skin_paint_families.h"
#include "skin/skin_painter.h"

#include <algorithm>

namespace morvex {

void PaintResizableFrame(int Root, QPainter& Canvas, int W, int H)
{
    ResizableFramePieces p{};
    if (!SkinControlTable[Root].Visible || !ResizableFramePiecesOf(Root, p))
        return;
    const SkinLayout layout = LiveSkinLayout();
    auto w = [&](int id) { return layout.Width(id); };
    auto h = [&](int id) { return layout.Height(id); };
    auto put = [&](int piece, int x, int y) {
        const SkinFrame f = SelectControlFrame(piece);
        DrawSkinBitmapPart(Canvas, x, y, w(piece), h(piece), *f.picture, f.x, f.y);
    };
    const ResizableFrameCounts n = ResizableFrameCountsFor(layout, p, W, H);

    int x = 0;
    put(p.tl, x, 0);
    x += w(p.tl);
    for (int i = 0; i < n.n / 2; ++i, x += w(p.th))
        put(p.th, x, 0);
    put(p.tm, x, 0);
    x += w(p.tm);
    for (int i = 0; i < n.n / 2 + n.n % 2 + 1; ++i, x += w(p.th))
        put(p.th, x, 0);
    put(p.tr, W - w(p.tr), 0);

    for (int i = 0; i < n.v; ++i)
        put(p.vl, 0, h(p.tl) + i * h(p.vl));
    for (int i = 0; i < n.k; ++i)
        put(p.vr, W - w(p.vr), h(p.tr) + i * h(p.vr));

    put(p.bl, 0, H - h(p.bl));
    for (int i = 0; i < n.m; ++i)
        put(p.bx, w(p.bl) + i * w(p.bx), H - h(p.bx));
    put(p.br, W - w(p.br), H - h(p.br));

    SkinControlTable[p.tr].Left = W - w(p.tr);
    SkinControlTable[p.tr].Top = 0;
    SkinControlTable[p.bl].Left = 0;
    SkinControlTable[p.bl].Top = H - h(p.bl);
    SkinControlTable[p.br].Left = W - w(p.br);
    SkinControlTable[p.br].Top = H - h(p.br);
    if (p.scrollTrack != Form_NullControl) {
        // A window too short for a single right piece leaves the track with no height.
        const int stretch = layout.Stretch(p.scrollTrack);
        SkinControlTable[p.scrollTrack].Height = stretch == Form_NullControl ? 0 : std::max(0, h(stretch) * n.k);
    }
}

} // namespace morvex
