// Unscaled, clipped copies from skin pictures.
#include "skin/skin_bitmap_copy.h"

#include <QPainter>

namespace morvex {
namespace {

// The part of the source rectangle that lies inside the picture, and where it lands.
struct ClippedCopy {
    QRect source;
    QPoint target;
};

bool Clip(int x, int y, int width, int height, const QImage& bitmap, int srcX, int srcY, ClippedCopy& out)
{
    if (bitmap.isNull() || width <= 0 || height <= 0)
        return false;
    const QRect wanted(srcX, srcY, width, height);
    const QRect source = wanted.intersected(bitmap.rect());
    if (source.isEmpty())
        return false;
    out.source = source;
    out.target = QPoint(x + (source.x() - srcX), y + (source.y() - srcY));
    return true;
}

} // namespace

QRgb ToolkitColourToRgb(int32_t colour)
{
    const uint32_t c = static_cast<uint32_t>(colour);
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QColor ToolkitColourToQColor(int32_t colour) { return QColor(ToolkitColourToRgb(colour)); }

void DrawSkinBitmapPart(QPainter& Canvas, int X, int Y, int Width, int Height, const QImage& Bitmap, int SrcX,
                        int SrcY)
{
    ClippedCopy copy;
    if (Clip(X, Y, Width, Height, Bitmap, SrcX, SrcY, copy))
        Canvas.drawImage(copy.target, Bitmap, copy.source);
}

void DrawSkinBitmapPartTransparent(QPainter& Canvas, int X, int Y, int Width, int Height, const QImage& Bitmap,
                                   int SrcX, int SrcY, int32_t TransparentColour)
{
    ClippedCopy copy;
    if (!Clip(X, Y, Width, Height, Bitmap, SrcX, SrcY, copy))
        return;
    QImage part = Bitmap.copy(copy.source).convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = ToolkitColourToRgb(TransparentColour) & RGB_MASK;
    for (int row = 0; row < part.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(row));
        for (int col = 0; col < part.width(); ++col)
            if ((line[col] & RGB_MASK) == transparent)
                line[col] = 0;
    }
    Canvas.drawImage(copy.target, part);
}

} // namespace morvex
