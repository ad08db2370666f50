// The two copies every skin painter uses: a rectangle of a skin picture onto a canvas, unscaled,
// either opaque or leaving out one colour. A rectangle that reaches outside its picture is clipped
// to it: only the part that exists is copied, and the canvas keeps what it had elsewhere.
//
// A colour-keyed copy draws from a prepared version of the picture in which the key colour is
// transparent. It is made once per picture and colour (the loader prepares the ones the painters
// use right after a skin load) and kept until the pictures are freed, so no copy converts pixels.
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

// Makes the keyed version of Bitmap for TransparentColour now, if it is not there yet.
void PrepareKeyedSkinBitmap(const QImage& Bitmap, int32_t TransparentColour);
// Frees every keyed version (the pictures they were made from are being freed).
void ForgetKeyedSkinBitmaps();

} // namespace morvex
