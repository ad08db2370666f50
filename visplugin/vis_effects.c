/* The two pictures of the delivered plug-in: stereo spectrum bars and a stereo oscilloscope.
 *
 * Both walk the columns with a position that grows by a fixed step (256 or 512 values spread
 * over the width), take the value at the position rounded to the nearest index, paint the
 * column with the background and then the value, and finally draw a centre line across the
 * middle row. Every write is clipped to the picture, whatever its size; a position that rounds
 * one past the data (wide pictures) shows the last value. */
#include "visplugin/morvexallinone_private.h"

#include <stddef.h>

enum {
    BackgroundColour = 0x181818,
    BarColour = 0xAFAFAF,
    CentreLineColour = 0x42B69F
};

uint32_t ColourToPixel(uint32_t Colour)
{
    return 0xFF000000u + (uint32_t)ColorRed(Colour) * 65536u + (uint32_t)ColorGreen(Colour) * 256u +
           ColorBlue(Colour);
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

/* Column x, rows From..To inclusive, clipped to the picture. */
static void FillRows(uint32_t *Video, int32_t Height, int32_t Pitch, int32_t X, int32_t From, int32_t To,
                     uint32_t Pixel)
{
    if (From < 0)
        From = 0;
    if (To > Height - 1)
        To = Height - 1;
    for (int32_t y = From; y <= To; ++y)
        Video[(size_t)y * (size_t)Pitch + (size_t)X] = Pixel;
}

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
    for (int32_t x = 0; x < Width; ++x, position += step) {
        const int32_t k = IndexAt(position, 255);
        FillRows(Video, Height, Pitch, x, 0, bottom, background);

        int64_t y0 = top - Data->Spectrum[0][k] * half / 128;
        if (y0 < 0)
            y0 = 0;
        FillRows(Video, Height, Pitch, x, (int32_t)y0, top, bar);

        int64_t y1 = bottom - Data->Spectrum[1][k] * half / 128;
        if (y1 < bottom - half)
            y1 = bottom - half;
        FillRows(Video, Height, Pitch, x, (int32_t)y1, bottom, bar);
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
    for (int32_t x = 0; x < Width; ++x, position += step) {
        const int32_t k = IndexAt(position, 511);
        FillRows(Video, Height, Pitch, x, 0, Height - 1, background);
        const int32_t y0 = DotRow(centre0, Data->Waveform[0][k], quarter, 0, centre0 + quarter);
        FillRows(Video, Height, Pitch, x, y0, y0, dot);
        const int32_t y1 = DotRow(centre1, Data->Waveform[1][k], quarter, centre1 - quarter, Height - 1);
        FillRows(Video, Height, Pitch, x, y1, y1, dot);
    }
    DrawCentreLine(Video, Width, Height, Pitch);
}
