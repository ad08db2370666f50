// Drawing operations of the built-in skin's pictures.
#include "tools/skin_generator/pixel_canvas.h"

namespace morvex::skinart {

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

void PixelCanvas::set(int x, int y, QRgb c)
{
    if (x >= 0 && y >= 0 && x < width() && y < height())
        reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = c | 0xFF000000u;
}

QRgb PixelCanvas::get(int x, int y) const
{
    if (x >= 0 && y >= 0 && x < width() && y < height())
        return reinterpret_cast<const QRgb*>(m_image.constScanLine(y))[x];
    return 0xFF000000u;
}

void PixelCanvas::fill(const QRect& r, QRgb c)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        hline(r.left(), r.right(), y, c);
}

void PixelCanvas::fillVertical(const QRect& r, QRgb top, QRgb bottom)
{
    const int steps = std::max(1, r.height() - 1);
    for (int i = 0; i < r.height(); ++i)
        hline(r.left(), r.right(), r.top() + i, Mix(top, bottom, i, steps));
}

void PixelCanvas::fillHorizontal(const QRect& r, QRgb left, QRgb right)
{
    const int steps = std::max(1, r.width() - 1);
    for (int i = 0; i < r.width(); ++i)
        vline(r.left() + i, r.top(), r.bottom(), Mix(left, right, i, steps));
}

void PixelCanvas::hline(int x0, int x1, int y, QRgb c)
{
    for (int x = x0; x <= x1; ++x)
        set(x, y, c);
}

void PixelCanvas::vline(int x, int y0, int y1, QRgb c)
{
    for (int y = y0; y <= y1; ++y)
        set(x, y, c);
}

void PixelCanvas::outline(const QRect& r, QRgb c)
{
    hline(r.left(), r.right(), r.top(), c);
    hline(r.left(), r.right(), r.bottom(), c);
    vline(r.left(), r.top(), r.bottom(), c);
    vline(r.right(), r.top(), r.bottom(), c);
}

void PixelCanvas::bevel(const QRect& r, QRgb light, QRgb dark)
{
    hline(r.left(), r.right(), r.top(), light);
    vline(r.left(), r.top(), r.bottom(), light);
    hline(r.left(), r.right(), r.bottom(), dark);
    vline(r.right(), r.top() + 1, r.bottom(), dark);
}

void PixelCanvas::DrawGlyph(int x, int y, const Glyph& g, QRgb c, bool bold)
{
    for (int gy = 0; gy < g.height; ++gy)
        for (int gx = 0; gx < g.width(); ++gx)
            if (g.ink(gx, gy)) {
                set(x + gx, y + gy, c);
                // Bold widens each stroke to the right, but never closes a one-pixel gap, so
                // letters like "M", "W" and "#" keep their shape.
                if (bold && !g.ink(gx + 2, gy))
                    set(x + gx + 1, y + gy, c);
            }
}

int PixelCanvas::textWidth(const QString& s, bool bold)
{
    if (s.isEmpty())
        return 0;
    const int advance = TextGlyphWidth + (bold ? 2 : 1);
    return int(s.size()) * advance - (bold ? 1 : 1);
}

void PixelCanvas::text(int x, int y, const QString& s, QRgb c, bool bold)
{
    const int advance = TextGlyphWidth + (bold ? 2 : 1);
    for (QChar ch : s) {
        DrawGlyph(x, y, TextGlyph(char(ch.unicode() < 128 ? ch.unicode() : '?')), c, bold);
        x += advance;
    }
}

void PixelCanvas::textCentred(const QRect& r, const QString& s, QRgb c, bool bold)
{
    const int x = r.left() + (r.width() - textWidth(s, bold)) / 2;
    const int y = r.top() + (r.height() - 7) / 2;
    text(x, y, s, c, bold);
}

void PixelCanvas::DrawGlyphCentred(const QRect& r, const Glyph& g, QRgb c)
{
    DrawGlyph(r.left() + (r.width() - g.width()) / 2, r.top() + (r.height() - g.height) / 2, g, c);
}

int PixelCanvas::tinyTextWidth(const QString& s)
{
    return s.isEmpty() ? 0 : int(s.size()) * (TinyGlyphWidth + 1) - 1;
}

void PixelCanvas::tinyText(int x, int y, const QString& s, QRgb c)
{
    for (QChar ch : s) {
        DrawGlyph(x, y, TinyGlyph(char(ch.unicode() < 128 ? ch.unicode() : ' ')), c);
        x += TinyGlyphWidth + 1;
    }
}

void PixelCanvas::tinyTextCentred(const QRect& r, const QString& s, QRgb c)
{
    tinyText(r.left() + (r.width() - tinyTextWidth(s)) / 2, r.top() + (r.height() - 5) / 2, s, c);
}

void PixelCanvas::copyFrom(const PixelCanvas& src, const QRect& from, int toX, int toY)
{
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x) {
            const int sx = from.left() + x, sy = from.top() + y;
            if (sx >= 0 && sy >= 0 && sx < src.width() && sy < src.height())
                set(toX + x, toY + y, src.get(sx, sy));
        }
}

} // namespace morvex::skinart
