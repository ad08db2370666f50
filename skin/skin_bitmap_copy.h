// The two copies every skin painter uses: a rectangle of a skin picture onto a canvas, unscaled,
// either opaque or leaving out one colour. A rectangle that reaches outside its picture is clipped
// to it: only the part that exists is copied, and the canvas keeps what it had elsewhere.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>

class QPainter;

namespace morvex {

// Toolkit colours are 0x00BBGGRR.
QRgb ToolkitColourToRgb(int32_t colour);
QColor ToolkitColourToQColor(int32_t colour);

void DrawSkinBitmapPart(QPainter& Canvas, int X, int Y, int Width, int Height, const QImage& Bitmap, int SrcX,
                        int SrcY);
// Pixels whose colour is exactly TransparentColour (0x00BBGGRR) leave the canvas unchanged.
void DrawSkinBitmapPartTransparent(QPainter& Canvas, int X, int Y, int Width, int Height, const QImage& Bitmap,
                                   int SrcX, int SrcY, int32_t TransparentColour);

} // namespace morvex
