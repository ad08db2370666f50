/* The two pictures of the delivered plug-in: stereo spectrum bars and a stereo oscilloscope.
 *
 * Both walk the columns with a position that grows by a fixed step (256 or 512 values spread
 * over the width), take the value at the position rounded to the nearest index, show it in
 * the column on the background, and finally draw a centre line across the middle row. Every
 * write is clipped to the picture, whatever its size; a position that rounds one past the data
 * (wide pictures) shows the last value.
 *
 * The picture is written row by row, a block of columns at a time (what each column shows is
 * worked out first): a full-screen picture is megabytes, and writing it column by column
 * touches a new cache line with every pixel. */
#include "visplugin/morvexallinone_private.h"

#include <stddef.h>

enum { BackgroundColour = 0x181818, BarColour = 0xAFAFAF, CentreLineColour = 0x42B69F };

uint32_t ColourToPixel(uint32_t Colour)
{
    return 0xFF000000u + (uint32_t)ColorRed(Colour) * 65536u + (uint32_t)ColorGreen(Colour) * 256u + ColorBlue(Colour);
}

/* Nearest index, halves to the even neighbour, never past Last. Adding and taking away 2^52
   rounds in the processor's current mode (nearest-even) without needing the maths library. */
static int32_t IndexAt(double Position, int32_t Last)
{
    const double shift = 4503599627370496.0;
    double rounded = (Position + shift) - shift;
    if (rounded > (double)Last)
        return Last;
    return (int32_t)rounded;
}

/* Columns worked out and written together. */
enum { ColumnBlock = 256 };

static int PictureUsable(const uint32_t *Video, int32_t Width, int32_t Height, int32_t Pitch, const TVisData *Data)
{
    return Video && Data && Width > 0 && Height > 0 && Pitch >= Width;
}

static void DrawCentreLine(uint32_t *Video, int32_t Width, int32_t Height, int32_t Pitch)
{
    const uint32_t pixel = ColourToPixel(CentreLineColour);
    uint32_t *row = Video + (size_t)(Height / 2) * (size_t)Pitch;
    for (int32_t x = 0; x < Width; ++x)
        row[x] = pixel;
}

void DrawSpectrumBars(uint32_t *Video, int32_t Width, int32_t Height, int32_t Pitch, const TVisData *Data)
{
    if (!PictureUsable(Video, Width, Height, Pitch, Data))
        return;
    const uint32_t background = ColourToPixel(BackgroundColour);
    const uint32_t bar = ColourToPixel(BarColour);
    const int32_t top = Height / 2 - 1;
    const int32_t bottom = Height - 1;
    const int64_t half = Height / 2;
    const double step = 256.0 / Width;
    double position = 0.0;
    /* The first row of each column's bar: in the upper half (bars down to top, and a lower
       bar may reach up to top as well) and below it (bars down to bottom). A row at or below
       that first row shows the bar. */
    int32_t firstAbove[ColumnBlock];
    int32_t firstBelow[ColumnBlock];
    for (int32_t x0 = 0; x0 < Width; x0 += ColumnBlock) {
        const int32_t count = Width - x0 < ColumnBlock ? Width - x0 : ColumnBlock;
        for (int32_t i = 0; i < count; ++i, position += step) {
            const int32_t k = IndexAt(position, 255);
            int64_t y0 = top - Data->Spectrum[0][k] * half / 128;
            if (y0 < 0)
                y0 = 0;
            int64_t y1 = bottom - Data->Spectrum[1][k] * half / 128;
            if (y1 < bottom - half)
                y1 = bottom - half;
            firstBelow[i] = (int32_t)y1;
            firstAbove[i] = y0 < y1 ? (int32_t)y0 : (int32_t)y1;
        }
        for (int32_t y = 0; y < Height; ++y) {
            uint32_t *row = Video + (size_t)y * (size_t)Pitch + (size_t)x0;
            const int32_t *first = y <= top ? firstAbove : firstBelow;
            for (int32_t i = 0; i < count; ++i)
                row[i] = y >= first[i] ? bar : background;
        }
    }
    DrawCentreLine(Video, Width, Height, Pitch);
}

/* Row of a dot for sample s around Centre, kept within Low..High; -1 when that range is empty
   (pictures under 4 pixels high). */
static int32_t DotRow(int32_t Centre, int32_t Sample, int32_t Quarter, int32_t Low, int32_t High)
{
    if (High < Low)
        return -1;
    int64_t y = Centre - (int64_t)Sample * Quarter / 128;
    if (y < Low)
        y = Low;
    if (y > High)
        y = High;
    return (int32_t)y;
}

void DrawOscilloscope(uint32_t *Video, int32_t Width, int32_t Height, int32_t Pitch, const TVisData *Data)
{
    if (!PictureUsable(Video, Width, Height, Pitch, Data))
        return;
    const uint32_t background = ColourToPixel(BackgroundColour);
    const uint32_t dot = ColourToPixel(BarColour);
    const int32_t quarter = Height / 4;
    const int32_t centre0 = quarter - 1;
    const int32_t centre1 = Height / 2 + quarter - 1;
    const double step = 512.0 / Width;
    double position = 0.0;
    /* Each column's dot rows of the two channels, -1 for none. */
    int32_t dots0[ColumnBlock];
    int32_t dots1[ColumnBlock];
    for (int32_t x0 = 0; x0 < Width; x0 += ColumnBlock) {
        const int32_t count = Width - x0 < ColumnBlock ? Width - x0 : ColumnBlock;
        for (int32_t i = 0; i < count; ++i, position += step) {
            const int32_t k = IndexAt(position, 511);
            dots0[i] = DotRow(centre0, Data->Waveform[0][k], quarter, 0, centre0 + quarter);
            dots1[i] = DotRow(centre1, Data->Waveform[1][k], quarter, centre1 - quarter, Height - 1);
        }
        for (int32_t y = 0; y < Height; ++y) {
            uint32_t *row = Video + (size_t)y * (size_t)Pitch + (size_t)x0;
            for (int32_t i = 0; i < count; ++i)
                row[i] = dots0[i] == y || dots1[i] == y ? dot : background;
        }
    }
    DrawCentreLine(Video, Width, Height, Pitch);
}
