// A picture of the built-in skin and the few drawing operations the artwork needs: filled and
// graded rectangles, one-pixel bevels, glyph patterns and copies between pictures. Every pixel is
// set by integer arithmetic, so the output is the same on every machine.
#pragma once

#include "tools/skin_generator/glyph_tables.h"

#include <QImage>
#include <QRect>
#include <QString>

namespace morvex::skinart {

QRgb Mix(QRgb a, QRgb b, int num, int den); // a + (b - a) * num / den, per channel

class PixelCanvas {
public:
    PixelCanvas(int width, int height, QRgb fill = 0xFF000000);

    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    const QImage& Image() const { return m_image; }
    QImage& Image() { return m_image; }

    void Set(int x, int y, QRgb c);
    QRgb Get(int x, int y) const;
    void Fill(const QRect& r, QRgb c);
    // Top colour to bottom colour, one step per row.
    void FillVertical(const QRect& r, QRgb top, QRgb bottom);
    void FillHorizontal(const QRect& r, QRgb left, QRgb right);
    void Hline(int x0, int x1, int y, QRgb c);
    void Vline(int x, int y0, int y1, QRgb c);
    void Outline(const QRect& r, QRgb c);
    // One-pixel bevel on the rectangle's edge: light on top and left, dark on bottom and right
    // (or the other way round for a sunken look).
    void Bevel(const QRect& r, QRgb light, QRgb dark);

    void DrawGlyph(int x, int y, const Glyph& g, QRgb c, bool bold = false);
    // Text in the 5 x 9 font with one pixel between letters (two when bold).
    void Text(int x, int y, const QString& s, QRgb c, bool bold = false);
    static int TextWidth(const QString& s, bool bold = false);
    // Text centred in a rectangle on the capital height.
    void TextCentred(const QRect& r, const QString& s, QRgb c, bool bold = false);
    void DrawGlyphCentred(const QRect& r, const Glyph& g, QRgb c);
    // Text in the 3 x 5 capitals with one pixel between letters.
    void TinyText(int x, int y, const QString& s, QRgb c);
    static int TinyTextWidth(const QString& s);
    void TinyTextCentred(const QRect& r, const QString& s, QRgb c);

    void CopyFrom(const PixelCanvas& src, const QRect& from, int toX, int toY);

private:
    QImage m_image;
};

} // namespace morvex::skinart
