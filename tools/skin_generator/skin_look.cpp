// The faces of the built-in skin. Every face keeps inside its rectangle, so a control's picture
// never bleeds into its neighbour's when the painters cut it out.
#include "tools/skin_generator/skin_look.h"

#include <algorithm>

namespace morvex::skinart {
namespace {

constexpr QRgb FaceTop = 0xFF53575E;
constexpr QRgb FaceBottom = 0xFF383A3F;
constexpr QRgb FaceLight = 0xFF767B83;
constexpr QRgb FaceShadow = 0xFF222327;
constexpr QRgb SunkTop = 0xFF26282B;
constexpr QRgb SunkBottom = 0xFF303236;
constexpr QRgb SunkDark = 0xFF141517;
constexpr QRgb SunkLight = 0xFF4C5056;
constexpr QRgb LampOff = 0xFF262C1E;
constexpr QRgb LampOffRim = 0xFF15180F;
constexpr QRgb LampOn = 0xFF9FE03A;
constexpr QRgb LampCore = 0xFFE6FFB8;

// An outlined face: a vertical gradient inside a two-colour bevel.
void Face(PixelCanvas& c, const QRect& r, QRgb top, QRgb bottom, QRgb light, QRgb shadow)
{
    // The outline takes the outermost ring of r and everything else is drawn one pixel inside it,
    // so the face never paints past its rectangle.
    c.Outline(r, palette::Outline);
    const QRect in = r.adjusted(1, 1, -1, -1);
    // A rectangle 2 pixels or less across has no inside. For example, r of 2 x 10 adjusts to width
    // 0, so it stays only outlined.
    if (in.isEmpty())
        return;
    c.FillVertical(in, top, bottom);
    // The bevel comes after the gradient, so its pixels replace the gradient's outer rows and
    // columns.
    c.Bevel(in, light, shadow);
}

void RaisedFace(PixelCanvas& c, const QRect& r)
{
    Face(c, r, FaceTop, FaceBottom, FaceLight, FaceShadow);
}

void SunkenFace(PixelCanvas& c, const QRect& r)
{
    // The sunken face passes its dark colour as the bevel's light side and its light colour as the
    // shadow side, which turns the bevel over so the face reads as pressed in.
    Face(c, r, SunkTop, SunkBottom, SunkDark, SunkLight);
}

// Covers x..x+4 and y..y+4. The four corners are skipped and keep what lies below. That leaves 21
// pixels: a rim of 12 around a body of 9.
void DrawLamp(PixelCanvas& c, int x, int y, bool on)
{
    // A 5 x 5 lamp with clipped corners.
    const QRgb rim = on ? 0xFF4F7A1C : LampOffRim;
    const QRgb body = on ? LampOn : LampOff;
    for (int dy = 0; dy < 5; ++dy)
        for (int dx = 0; dx < 5; ++dx) {
            const bool corner = (dx == 0 || dx == 4) && (dy == 0 || dy == 4);
            if (corner)
                continue;
            const bool edge = dx == 0 || dx == 4 || dy == 0 || dy == 4;
            c.Set(x + dx, y + dy, edge ? rim : body);
        }
    // The core is the body's top-left pixel. It is set after the loop so it replaces the body
    // colour there.
    if (on)
        c.Set(x + 1, y + 1, LampCore);
}

} // namespace

void DrawPlate(PixelCanvas& c, const QRect& r)
{
    c.Fill(r, palette::Plate);
    // Unlike Face there is no outline: the bevel lies on the outermost ring of r itself.
    c.Bevel(r, palette::EdgeLight, palette::EdgeDark);
}

void DrawWell(PixelCanvas& c, const QRect& r, QRgb inside)
{
    c.Fill(r, inside);
    // The bevel is turned over as in SunkenFace, dark on the light side, so the well reads as
    // sunk.
    c.Bevel(r, SunkDark, SunkLight);
}

void DrawTitleBar(PixelCanvas& c, const QRect& r, bool lit, const QString& caption)
{
    // A lone bar is one strip with both end caps and ridges 16 pixels short of each end. For
    // example, r from x 0 to 199 gets ridges over 16..183.
    DrawTitleStrip(c, r, {lit, caption, r.left() + 16, r.right() - 16, true, true});
}

void DrawTitleStrip(PixelCanvas& c, const QRect& r, const TitleStrip& t)
{
    if (t.lit)
        c.FillVertical(r, palette::TitleOnTop, palette::TitleOnBottom);
    else
        c.FillVertical(r, 0xFF2E3034, palette::TitleOff);
    const QRgb light = t.lit ? 0xFF5D7038 : palette::EdgeLight;
    // The top row is light and the bottom row dark. End columns are drawn only where the bar ends,
    // so strips placed side by side join without a seam.
    c.Hline(r.left(), r.right(), r.top(), light);
    c.Hline(r.left(), r.right(), r.bottom(), palette::EdgeDark);
    if (t.leftEnd)
        c.Vline(r.left(), r.top(), r.bottom(), light);
    if (t.rightEnd)
        c.Vline(r.right(), r.top() + 1, r.bottom(), palette::EdgeDark);

    // Ridges on either side of the caption.
    const int captionWidth = t.caption.isEmpty() ? 0 : PixelCanvas::TextWidth(t.caption) + 12;
    const int mid = r.left() + r.width() / 2;
    // The gap around the caption is centred on the strip's middle. For example, left 0 and width
    // 200 give mid 100. A caption 40 pixels wide gives captionWidth 52 and a gap over 74..126.
    const int gapLeft = mid - captionWidth / 2, gapRight = mid + captionWidth / 2;
    const QRgb ridgeLight = t.lit ? 0xFF6E8740 : 0xFF45484D;
    const QRgb ridgeDark = t.lit ? 0xFF1A2110 : 0xFF17181A;
    const int yMid = r.top() + r.height() / 2;
    // Two ridges, at yMid-3 and yMid-1, each a light row over a dark row. With top 0 and height
    // 14, yMid is 7 and the ridges cover rows 4 to 7.
    for (int y = yMid - 3; y <= yMid + 1; y += 2) {
        // The absolute ridge range is clamped to this strip, so a range spanning several strips
        // draws only its own part. The default 0..-1 draws nothing when r starts at x 0 or later.
        for (int x = std::max(t.ridgeFrom, r.left()); x <= std::min(t.ridgeTo, r.right()); ++x) {
            if (captionWidth > 0 && x >= gapLeft && x <= gapRight)
                continue;
            c.Set(x, y, ridgeLight);
            c.Set(x, y + 1, ridgeDark);
        }
    }
    if (!t.caption.isEmpty())
        c.TextCentred(r.adjusted(0, 0, 0, 1), t.caption, t.lit ? palette::GreenBright : 0xFF868A90);
}

void DrawButton(PixelCanvas& c, const QRect& r, const ButtonContent& content, Press press)
{
    const bool down = press == Press::Down;
    if (down)
        SunkenFace(c, r);
    else
        RaisedFace(c, r);
    // Only the content moves, one pixel right and down. The face itself stays within r.
    const QRect area = down ? r.translated(1, 1) : r;
    // A pressed symbol is always lit green, whatever symbolColour says.
    const QRgb ink = down ? palette::GreenBright : content.symbolColour;
    // A symbol wins over the label. With neither, only the face is drawn.
    if (content.symbol) {
        const Glyph g = SymbolGlyph(*content.symbol);
        c.DrawGlyphCentred(area, g, ink);
    } else if (!content.label.isEmpty()) {
        // The normal font is used only when the label fits within the width less 4 and the height
        // is at least 11. The test uses r rather than the shifted area, so pressing never changes
        // the font.
        if (PixelCanvas::TextWidth(content.label) <= r.width() - 4 && r.height() >= 11)
            c.TextCentred(area, content.label, down ? palette::GreenBright : palette::Label);
        else
            c.TinyTextCentred(area, content.label, down ? palette::GreenBright : palette::Label);
    }
}

void DrawToggle(PixelCanvas& c, const QRect& r, const QString& label, bool on, Press press)
{
    const bool down = press == Press::Down;
    if (down)
        SunkenFace(c, r);
    else
        RaisedFace(c, r);
    const int shift = down ? 1 : 0;
    const int lampX = r.left() + 4 + shift;
    // The 5-row lamp is centred by integer halving. For example, height 14 gives (14-5)/2 = 4, so
    // rows top+4 to top+8.
    const int lampY = r.top() + (r.height() - 5) / 2 + shift;
    DrawLamp(c, lampX, lampY, on);
    // The label starts one pixel past the lamp's fifth column. Its right edge works out to
    // r.right()-2, inside the outline and the bevel, with or without the press shift.
    const QRect labelArea(lampX + 6, r.top() + shift, r.right() - lampX - 7, r.height());
    const QRgb ink = on ? palette::GreenBright : palette::Label;
    // Same font choice as DrawButton, but measured against the label area.
    if (PixelCanvas::TextWidth(label) <= labelArea.width() && r.height() >= 11)
        c.TextCentred(labelArea, label, ink);
    else
        c.TinyTextCentred(labelArea, label, ink);
}

void DrawWindowButton(PixelCanvas& c, const QRect& r, Symbol symbol, Press press, bool litBar)
{
    const bool down = press == Press::Down;
    // There is no full bevel here. Only the top and left inner edges get a line, dark when pressed
    // and light when raised.
    c.Outline(r, palette::Outline);
    const QRect in = r.adjusted(1, 1, -1, -1);
    if (down) {
        c.Fill(in, 0xFF25272A);
        c.Hline(in.left(), in.right(), in.top(), SunkDark);
        c.Vline(in.left(), in.top(), in.bottom(), SunkDark);
    } else {
        c.FillVertical(in, 0xFF575B62, 0xFF3B3E43);
        c.Hline(in.left(), in.right(), in.top(), FaceLight);
        c.Vline(in.left(), in.top(), in.bottom(), FaceLight);
    }
    const Glyph g = SymbolGlyph(symbol);
    const int shift = down ? 1 : 0;
    const QRgb ink = down ? palette::GreenBright : (litBar ? 0xFFE2E6C8 : 0xFFB8BCC2);
    // The glyph is centred in r by integer halving, plus the press shift. For example, width 9
    // with a glyph 5 wide starts at left+2.
    c.DrawGlyph(r.left() + (r.width() - g.Width()) / 2 + shift, r.top() + (r.height() - g.height) / 2 + shift, g, ink);
}

void DrawIndicator(PixelCanvas& c, const QRect& r, const QString& label, bool lit)
{
    c.Fill(r, palette::Lcd);
    // There is no bevel, and the tiny font is always used, whatever the size.
    c.TinyTextCentred(r, label, lit ? palette::GreenBright : palette::LcdGhost);
}

void DrawGroove(PixelCanvas& c, const QRect& r, bool vertical, int fill, int fillOf, bool centred)
{
    // A five-pixel channel along the middle, with tick marks beside it.
    const int len = vertical ? r.height() : r.width();
    const int across = vertical ? r.width() : r.height();
    // This centres the 5-pixel channel. For example, across 11 gives ch0 3, a channel over 3..7,
    // and ticks at 1 and 9.
    const int ch0 = (across - 5) / 2;   // first pixel of the channel across the track
    // The channel leaves two pixels free at each end of the track.
    const int start = 2, end = len - 3; // along the track
    auto at = [&](int along, int acrossPos) {
        // Vertical grooves count along from r.bottom() upward, so their fill grows from the
        // bottom.
        return vertical ? QPoint(r.left() + acrossPos, r.bottom() - along)
                        : QPoint(r.left() + along, r.top() + acrossPos);
    };
    auto put = [&](int along, int acrossPos, QRgb col) {
        const QPoint p = at(along, acrossPos);
        c.Set(p.x(), p.y(), col);
    };

    // Ticks every sixth pixel on both sides, the neutral one longer.
    const int centre = (start + end) / 2;
    for (int a = start; a <= end; ++a) {
        // Ticks fall at start, every sixth pixel after it, and at end even off that step. For
        // example, with end 97 the ticks are 2, 8, …, 92 and 97.
        const bool tick = (a - start) % 6 == 0 || a == end;
        const bool neutral = centred && a == centre;
        if (!tick && !neutral)
            continue;
        const QRgb col = neutral ? 0xFF8C9197 : 0xFF4A4E54;
        // Ticks need room beside the channel: an across of 9 or more. They keep a one-pixel gap
        // from the rim, which the neutral mark fills so it touches the channel.
        if (ch0 >= 2) {
            put(a, ch0 - 2, col);
            put(a, ch0 + 6, col);
            if (neutral) {
                put(a, ch0 - 1, col);
                put(a, ch0 + 5, col);
            }
        }
    }
    // The channel: sunken rim, dark inside.
    for (int a = start; a <= end; ++a) {
        for (int k = 0; k < 5; ++k) {
            QRgb col = 0xFF0B0D0A;
            const bool rimLow = k == 0, rimHigh = k == 4;
            const bool cap = a == start || a == end;
            // Later assignments win. In a horizontal groove the start cap's light therefore
            // replaces the low rim at that corner.
            if (rimLow || (cap && a == end))
                col = vertical ? SunkDark : SunkDark;
            if (rimHigh || (cap && a == start))
                col = SunkLight;
            // Vertical grooves give the rim columns back their own colours, so there the rims win
            // over both caps.
            if (vertical && (rimLow || rimHigh))
                col = rimLow ? SunkDark : SunkLight;
            put(a, ch0 + k, col);
        }
    }
    // The fill: from the start (or from the neutral mark) to the value.
    if (fillOf <= 0)
        return;
    const int inner0 = start + 1, inner1 = end - 1;
    // Fill is scaled onto the inner pixels. For example, inner 3..96 with fill 5 of 10 gives 3 +
    // 93*5/10 = 49. A fill of 0 still lights inner0 in a groove that is not centred.
    const int pos = inner0 + (inner1 - inner0) * fill / fillOf;
    int from = inner0, to = pos;
    if (centred) {
        // A centred fill runs from the neutral mark towards the value on either side.
        from = std::min(centre, pos);
        to = std::max(centre, pos);
    }
    for (int a = from; a <= to; ++a) {
        // Depth runs 0..100 across the inner range and grades the colour from dim to bright.
        // Centred grooves use a flat green instead.
        const int depth = (a - inner0) * 100 / std::max(1, inner1 - inner0);
        const QRgb col = centred ? palette::Green : Mix(palette::GreenDim, palette::GreenBright, depth, 100);
        for (int k = 1; k <= 3; ++k)
            put(a, ch0 + k, k == 2 ? col : Mix(col, 0xFF0B0D0A, 1, 3));
    }
}

void DrawKnob(PixelCanvas& c, const QRect& r, bool vertical, Press press)
{
    const bool down = press == Press::Down;
    c.Outline(r, palette::Outline);
    const QRect in = r.adjusted(1, 1, -1, -1);
    if (in.isEmpty())
        return;
    if (down) {
        c.FillVertical(in, 0xFF6C7A4A, 0xFF4B5632);
        c.Bevel(in, 0xFF97A86A, 0xFF2C331C);
    } else {
        c.FillVertical(in, 0xFF7B8088, 0xFF50545B);
        c.Bevel(in, 0xFF9CA1A8, 0xFF2C2E32);
    }
    // Grip: a line across the knob (along its short side); a tall knob gets three ridges.
    const QRgb grip = down ? palette::GreenBright : 0xFF25272A;
    // A tall vertical knob, inner height 12 or more, gets grip rows at mid-3, mid and mid+3. Each
    // has a contrasting row below it and is inset 4 pixels from each side.
    if (vertical && in.height() >= 12) {
        const int mid = in.top() + in.height() / 2;
        for (int y = mid - 3; y <= mid + 3; y += 3) {
            c.Hline(in.left() + 4, in.right() - 4, y, grip);
            c.Hline(in.left() + 4, in.right() - 4, y + 1, down ? 0xFF3C4A27 : 0xFF8A8F96);
        }
    } else if (vertical) {
        const int y = in.top() + in.height() / 2;
        // Smaller knobs get one line, inset a pixel from the bevel. The 3-pixel tests leave room
        // for it.
        if (in.height() >= 3)
            c.Hline(in.left() + 1, in.right() - 1, y, grip);
    } else {
        const int x = in.left() + in.width() / 2;
        if (in.width() >= 3)
            c.Vline(x, in.top() + 1, in.bottom() - 1, grip);
    }
}

QRgb LevelColour(int level, int levels)
{
    // The level becomes a percentage. For example, level 7 of 10 gives 700/9 = 77. A levels of 1
    // or less gives 0, avoiding division by zero.
    const int p = levels <= 1 ? 0 : level * 100 / (levels - 1);
    constexpr QRgb low = 0xFF4FAF2A, mid = 0xFFD6CC3A, high = 0xFFE2452F;
    // There are three bands: up to 60 runs from low to halfway to mid, up to 85 on to mid, then on
    // to high. For example, 77 takes the second band with weight 17 of 25.
    if (p <= 60)
        return Mix(low, Mix(low, mid, 1, 2), p, 60);
    if (p <= 85)
        return Mix(Mix(low, mid, 1, 2), mid, p - 60, 25);
    return Mix(mid, high, p - 85, 15);
}

void DrawMeter(PixelCanvas& c, const QRect& r, int lit, int count)
{
    c.Fill(r, palette::Lcd);
    // Segments of three pixels with one pixel between them, from the bottom. The level is
    // counted in half segments, so that every step of the meter shows: the top segment of an
    // odd level glows at half strength.
    const int segments = (r.height() - 1) / 4;
    // With 8 segments, lit 5 of 10 gives 80/10 = 8 halves, which is four full segments. Lit 1
    // gives 16/10 = 1 half, which is the bottom segment at half strength.
    const int halves = lit * 2 * segments / std::max(1, count);
    for (int s = 0; s < segments; ++s) {
        // y1 is the segment's lowest row, and the segment fills y1-2..y1. The bottom segment
        // leaves r's last row free.
        const int y1 = r.bottom() - 1 - s * 4;
        const QRgb col = LevelColour(s, segments);
        // An unlit segment keeps a faint trace of its colour. Segments are inset 2 pixels from
        // each side.
        QRgb ink = Mix(palette::Lcd, col, 1, 6);
        if (2 * s + 2 <= halves)
            ink = col;
        else if (2 * s + 1 == halves)
            ink = Mix(palette::Lcd, col, 1, 2);
        c.Fill(QRect(r.left() + 2, y1 - 2, r.width() - 4, 3), ink);
    }
}

} // namespace morvex::skinart
