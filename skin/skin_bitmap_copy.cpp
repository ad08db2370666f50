// Unscaled, clipped copies from skin pictures.
#include "skin/skin_bitmap_copy.h"

#include <QPainter>
#include <array>

namespace morvex {
namespace {

// The part of the source rectangle that lies inside the picture, and where it lands.
struct ClippedCopy {
    QRect source;
    QPoint target;
};

// Fits the wanted source rectangle to the picture and moves the target by however far clipping
// moved the source's corner. For example, width 10 from SrcX -3 drawn at x 20 keeps source columns
// 0..6 and lands them at x 23. It returns false for a null picture, a size of zero or less, or no
// overlap, and the caller then draws nothing.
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

// Keyed versions by the source picture's identity (its cache key, unique to one picture's
// pixels) and the key colour. The painters use four (two fonts, two knob strips).
struct KeyedPicture {
    qint64 sourceKey = 0;
    QRgb colour = 0;
    QImage image;
};
// Eight slots are filled in turn. Once all are used, a new picture and colour pair overwrites the
// slot made longest ago, whether or not that slot was used recently.
std::array<KeyedPicture, 8> KeyedPictures;
size_t NextKeyedSlot = 0;

QImage MakeKeyed(const QImage& bitmap, QRgb colour)
{
    // In the premultiplied format a zero pixel is fully transparent. A pixel counts as the key
    // when its RGB matches exactly, whatever its alpha.
    QImage keyed = bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < keyed.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(row));
        for (int col = 0; col < keyed.width(); ++col)
            if ((line[col] & RGB_MASK) == colour)
                line[col] = 0;
    }
    return keyed;
}

const QImage& KeyedVersion(const QImage& bitmap, int32_t transparentColour)
{
    // The colour is compared without alpha, so slots that differ only in alpha are treated as one.
    const QRgb colour = ToolkitColourToRgb(transparentColour) & RGB_MASK;
    for (const KeyedPicture& k : KeyedPictures)
        if (!k.image.isNull() && k.sourceKey == bitmap.cacheKey() && k.colour == colour)
            return k.image;
    // The counter only grows, and the modulo turns it into slot 0..7.
    KeyedPicture& slot = KeyedPictures[NextKeyedSlot++ % KeyedPictures.size()];
    slot = {bitmap.cacheKey(), colour, MakeKeyed(bitmap, colour)};
    return slot.image;
}

} // namespace

QRgb ToolkitColourToRgb(int32_t colour)
{
    const uint32_t c = static_cast<uint32_t>(colour);
    // The low byte becomes red and the third byte blue; the top byte is dropped. For example,
    // 0x000000FF becomes qRgb(255, 0, 0).
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QColor ToolkitColourToQColor(int32_t colour)
{
    return QColor(ToolkitColourToRgb(colour));
}

void DrawSkinBitmapPart(QPainter& Canvas, int X, int Y, int Width, int Height, const QImage& Bitmap, int SrcX, int SrcY)
{
    ClippedCopy copy;
    if (Clip(X, Y, Width, Height, Bitmap, SrcX, SrcY, copy))
        Canvas.drawImage(copy.target, Bitmap, copy.source);
}

void DrawSkinBitmapPartTransparent(QPainter& Canvas, int X, int Y, int Width, int Height, const QImage& Bitmap,
                                   int SrcX, int SrcY, int32_t TransparentColour)
{
    ClippedCopy copy;
    if (Clip(X, Y, Width, Height, Bitmap, SrcX, SrcY, copy))
        Canvas.drawImage(copy.target, KeyedVersion(Bitmap, TransparentColour), copy.source);
}

void PrepareKeyedSkinBitmap(const QImage& Bitmap, int32_t TransparentColour)
{
    // A null picture is skipped, so it does not take up a slot that a later lookup could never
    // match.
    if (!Bitmap.isNull())
        KeyedVersion(Bitmap, TransparentColour);
}

void ForgetKeyedSkinBitmaps()
{
    // All slots become empty and filling starts again at slot 0.
    KeyedPictures = {};
    NextKeyedSlot = 0;
}

} // namespace morvex
