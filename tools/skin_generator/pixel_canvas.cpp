// Drawing operations of the built-in skin's pictures.
#include "tools/skin_generator/pixel_canvas.h"

namespace morvex::skinart {

// Each channel moves from a toward b by num/den of the distance, truncated by integer division:
// red 0 to 255 at 1/2 gives 127. A den of zero or less returns a unchanged.
QRgb Mix(QRgb a, QRgb b, int num, int den)
{
    if (den <= 0)
        return a;
    auto ch = [&](int ca, int cb) { return ca + (cb - ca) * num / den; };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

PixelCanvas::PixelCanvas(int width, int height, QRgb fill) : m_image(width, height, QImage::Format_RGB32)
{
    m_image.fill(fill);
}

void PixelCanvas::Set(int x, int y, QRgb c)
{
    // Writes outside the picture are dropped, so shapes may overhang its edges; the alpha byte is
    // forced on, so every stored pixel is opaque.
    if (x >= 0 && y >= 0 && x < Width() && y < Height())
        reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = c | 0xFF000000u;
}

QRgb PixelCanvas::Get(int x, int y) const
{
    // Reads outside the picture give opaque black.
    if (x >= 0 && y >= 0 && x < Width() && y < Height())
        return reinterpret_cast<const QRgb*>(m_image.constScanLine(y))[x];
    return 0xFF000000u;
}

void PixelCanvas::Fill(const QRect& r, QRgb c)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        Hline(r.left(), r.right(), y, c);
}

void PixelCanvas::FillVertical(const QRect& r, QRgb top, QRgb bottom)
{
    // Dividing by height minus one makes the first row exactly top and the last exactly bottom: a
    // 5-row rectangle uses steps 4 and fractions 0/4 to 4/4. A single row gets top alone.
    const int steps = std::max(1, r.height() - 1);
    for (int i = 0; i < r.height(); ++i)
        Hline(r.left(), r.right(), r.top() + i, Mix(top, bottom, i, steps));
}

void PixelCanvas::FillHorizontal(const QRect& r, QRgb left, QRgb right)
{
    const int steps = std::max(1, r.width() - 1);
    for (int i = 0; i < r.width(); ++i)
        Vline(r.left() + i, r.top(), r.bottom(), Mix(left, right, i, steps));
}

void PixelCanvas::Hline(int x0, int x1, int y, QRgb c)
{
    for (int x = x0; x <= x1; ++x)
        Set(x, y, c);
}

void PixelCanvas::Vline(int x, int y0, int y1, QRgb c)
{
    for (int y = y0; y <= y1; ++y)
        Set(x, y, c);
}

void PixelCanvas::Outline(const QRect& r, QRgb c)
{
    Hline(r.left(), r.right(), r.top(), c);
    Hline(r.left(), r.right(), r.bottom(), c);
    Vline(r.left(), r.top(), r.bottom(), c);
    Vline(r.right(), r.top(), r.bottom(), c);
}

void PixelCanvas::Bevel(const QRect& r, QRgb light, QRgb dark)
{
    Hline(r.left(), r.right(), r.top(), light);
    Vline(r.left(), r.top(), r.bottom(), light);
    Hline(r.left(), r.right(), r.bottom(), dark);
    // The dark right edge starts one row down, so the top-right corner stays light. The bottom
    // line is drawn after the left one, so the bottom-left corner ends up dark.
    Vline(r.right(), r.top() + 1, r.bottom(), dark);
}

void PixelCanvas::DrawGlyph(int x, int y, const Glyph& g, QRgb c, bool bold)
{
    for (int gy = 0; gy < g.height; ++gy)
        for (int gx = 0; gx < g.Width(); ++gx)
            if (g.Ink(gx, gy)) {
                Set(x + gx, y + gy, c);
                // Bold widens each stroke to the right, but never closes a one-pixel gap, so
                // letters like "M", "W" and "#" keep their shape.
                if (bold && !g.Ink(gx + 2, gy))
                    Set(x + gx + 1, y + gy, c);
            }
}

int PixelCanvas::TextWidth(const QString& s, bool bold)
{
    if (s.isEmpty())
        return 0;
    // Each letter advances by its width plus the gap, and the trailing gap is dropped. A bold
    // glyph reaches one pixel further right, so only one pixel is taken off in both cases: "AB" is
    // 2*6-1 = 11 wide, or 2*7-1 = 13 when bold.
    const int advance = TextGlyphWidth + (bold ? 2 : 1);
    return int(s.size()) * advance - (bold ? 1 : 1);
}

void PixelCanvas::Text(int x, int y, const QString& s, QRgb c, bool bold)
{
    const int advance = TextGlyphWidth + (bold ? 2 : 1);
    for (QChar ch : s) {
        // Characters outside ASCII are drawn as '?'.
        DrawGlyph(x, y, TextGlyph(char(ch.unicode() < 128 ? ch.unicode() : '?')), c, bold);
        x += advance;
    }
}

void PixelCanvas::TextCentred(const QRect& r, const QString& s, QRgb c, bool bold)
{
    const int x = r.left() + (r.width() - TextWidth(s, bold)) / 2;
    // The text is centred on the 7-row capital height, not the 9-row cell, so descenders hang
    // below: a rectangle 11 rows high puts the text's top at r.top()+2.
    const int y = r.top() + (r.height() - 7) / 2;
    Text(x, y, s, c, bold);
}

void PixelCanvas::DrawGlyphCentred(const QRect& r, const Glyph& g, QRgb c)
{
    DrawGlyph(r.left() + (r.width() - g.Width()) / 2, r.top() + (r.height() - g.height) / 2, g, c);
}

int PixelCanvas::TinyTextWidth(const QString& s)
{
    return s.isEmpty() ? 0 : int(s.size()) * (TinyGlyphWidth + 1) - 1;
}

void PixelCanvas::TinyText(int x, int y, const QString& s, QRgb c)
{
    for (QChar ch : s) {
        // Characters outside ASCII give the blank here rather than '?'.
        DrawGlyph(x, y, TinyGlyph(char(ch.unicode() < 128 ? ch.unicode() : ' ')), c);
        x += TinyGlyphWidth + 1;
    }
}

void PixelCanvas::TinyTextCentred(const QRect& r, const QString& s, QRgb c)
{
    // 5 is the height of the tiny capitals.
    TinyText(r.left() + (r.width() - TinyTextWidth(s)) / 2, r.top() + (r.height() - 5) / 2, s, c);
}

void PixelCanvas::CopyFrom(const PixelCanvas& src, const QRect& from, int toX, int toY)
{
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x) {
            const int sx = from.left() + x, sy = from.top() + y;
            // Source pixels outside src are skipped, and destination pixels outside this picture
            // are dropped by Set.
            if (sx >= 0 && sy >= 0 && sx < src.Width() && sy < src.Height())
                Set(toX + x, toY + y, src.Get(sx, sy));
        }
}

} // namespace morvex::skinart
