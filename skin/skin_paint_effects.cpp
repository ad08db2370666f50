// The built-in visual effects on the effect canvases, and the equalizer's level meters.
//
// Each effect picks its canvas background through the canvas's state and copies it, then draws
// its elements (82..86) when they sit on that canvas: copied strips (pre-amp line, 10 bars),
// a polyline (the equalizer curve), or single pixels (128 bars, stereo bars, oscilloscopes),
// which are set in a preallocated picture of the canvas and copied over it in one go.
// Every data index, ramp entry and pixel is kept inside its array, ramp or canvas.
#include "core/rounding.h"
#include "core/settings_records.h"
#include "skin/skin_bitmap_copy.h"
#include "skin/skin_bitmaps.h"
#include "skin/skin_control_table.h"
#include "skin/skin_geometry.h"
#include "skin/skin_paint_families.h"
#include "skin/skin_painter.h"
#include "skin/visual_effect_data.h"

#include <QPainter>
#include <algorithm>

namespace morvex {
namespace {

// The canvas background chosen by its state, at its own place.
void PaintCanvasBackground(int canvasId, SkinControlMouseEvents state, QPainter& canvas)
{
    StringIdentStructure& c = SkinControlTable[canvasId];
    c.MouseState = state;
    const SkinFrame f = SelectControlFrame(canvasId);
    DrawSkinBitmapPart(canvas, c.Left, c.Top, c.Width, c.Height, *f.picture, f.x, f.y);
}

bool OnCanvas(int element, int canvasId)
{
    return SkinControlTable[element].ParentID == canvasId;
}

// Single pixels on the canvas's preallocated picture (canvas coordinates are window coordinates
// minus the canvas's Left/Top). Pixels outside the canvas are dropped.
class PixelLayer {
public:
    PixelLayer(int canvasId)
        : m_origin(SkinControlTable[canvasId].Left, SkinControlTable[canvasId].Top),
          m_image(PaintOverlay(canvasId == DeckForm_GraphicsEffectsCanvas ? PaintOverlaySlot::DeckCanvas
                                                                          : PaintOverlaySlot::EqualizerCanvas,
                               SkinControlTable[canvasId].Width, SkinControlTable[canvasId].Height))
    {
    }
    void Set(int x, int y, QRgb colour)
    {
        x -= m_origin.x();
        y -= m_origin.y();
        if (x >= 0 && y >= 0 && x < m_image.width() && y < m_image.height())
            reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = colour | 0xFF000000;
    }
    void DrawOn(QPainter& canvas) const { canvas.drawImage(m_origin, m_image); }

private:
    QPoint m_origin;
    QImage& m_image;
};

const std::array<QRgb, 256>& Ramp(int index)
{
    return EffectColourRamps.Ramps[static_cast<size_t>(index)];
}

// A value 0..100 (clamped) scaled to 0..scale-1 pixels.
int LevelHeight(int value, int scale)
{
    return std::max(0, RoundHalfEven(double(std::clamp(value, 0, 100)) * (scale - 1) / 100));
}

QRgb RampEntry(int ramp, int entry)
{
    const int count = EffectColourRamps.Count;
    return count > 0 ? Ramp(ramp)[static_cast<size_t>(std::clamp(entry, 0, count - 1))] : qRgb(0, 0, 0);
}

// The data index of column `column` stepping by size / width, kept in the array.
size_t ColumnIndex(int column, int size, int width)
{
    const int index = RoundHalfEven(double(column) * size / std::max(width, 1));
    return static_cast<size_t>(std::clamp(index, 0, size - 1));
}

enum class Mark { Column, Dot };

// Columns (or dots) of `values` over `width` columns from x0, bottom at y0.
template <typename Value>
void PaintLevels(PixelLayer& layer, const Value* values, int size, int x0, int width, int y0, int scale, int ramp,
                 Mark mark)
{
    for (int col = 0; col < width; ++col) {
        const int n = LevelHeight(values[ColumnIndex(col, size, width)], scale);
        if (mark == Mark::Dot) {
            layer.Set(x0 + col, y0 - n, RampEntry(ramp, n));
            continue;
        }
        for (int i = 0; i <= n; ++i)
            layer.Set(x0 + col, y0 - i, RampEntry(ramp, i));
    }
}

// The stereo effects: the left values on element 83, the right ones on 84, each over its own width.
void PaintStereoLevels(int canvasId, PixelLayer& layer, const std::array<StereoPercent, 64>* bars,
                       const std::array<StereoPercent, 256>* scope)
{
    const StringIdentStructure& p = SkinControlTable[canvasId];
    static std::array<int32_t, 256> channel;
    for (int element : {EqualizerForm_EQGraphicsLeftCanvas, EqualizerForm_EQGraphicsRightCanvas}) {
        const bool left = element == EqualizerForm_EQGraphicsLeftCanvas;
        const int size = bars ? 64 : 256;
        for (int i = 0; i < size; ++i) {
            const StereoPercent& v = bars ? (*bars)[size_t(i)] : (*scope)[size_t(i)];
            channel[size_t(i)] = left ? v.Left : v.Right;
        }
        const StringIdentStructure& e = SkinControlTable[element];
        PaintLevels(layer, channel.data(), size, p.Left + e.Left, e.Width, p.Top + e.Top + e.Height - 1, e.Height,
                    bars ? 0 : 1, bars ? Mark::Column : Mark::Dot);
    }
}

void PaintPreAmpDiagram(int canvasId, QPainter& canvas)
{
    const StringIdentStructure& p = SkinControlTable[canvasId];
    const StringIdentStructure& line = SkinControlTable[EqualizerForm_EQDiagramPreAmpLine];
    if (OnCanvas(EqualizerForm_EQDiagramPreAmpLine, canvasId) && !line.Vertical) {
        const int b = p.Height - (2 * line.Top + 1);
        const int v = SkinControlTable[EqualizerForm_EQPreAmpImage].Value;
        const int y = RoundHalfEven(b - double(v) * b / 100);
        const SkinFrame f = SelectControlFrame(EqualizerForm_EQDiagramPreAmpLine);
        DrawSkinBitmapPart(canvas, p.Left + line.Left, p.Top + line.Top + y, line.Width, line.Height, *f.picture, f.x,
                           f.y);
    }
    // The equalizer curve through the ten band values, in red.
    if (p.Vertical)
        return;
    QPoint points[10];
    for (int i = 0; i < 10; ++i) {
        const int v = SkinControlTable[EqualizerForm_EQBand1Image + 2 * i].Value;
        points[i] = QPoint(RoundHalfEven(p.Left + i * double(p.Width) / 9),
                           RoundHalfEven(p.Top + p.Height - 1 - double(p.Height - 1) * v / 100));
    }
    static const QPen red(QColor(255, 0, 0));
    canvas.save();
    canvas.setPen(red);
    canvas.drawPolyline(points, 10);
    canvas.restore();
}

void PaintTenBars(int canvasId, QPainter& canvas)
{
    if (!OnCanvas(EqualizerForm_EQFFT10VisualEffects, canvasId))
        return;
    const StringIdentStructure& p = SkinControlTable[canvasId];
    StringIdentStructure& bar = SkinControlTable[EqualizerForm_EQFFT10VisualEffects];
    for (int i = 0; i < 10; ++i) {
        bar.Value = VisualEffectData.Spectrum10Bars[size_t(i)];
        PaintSliderControl(EqualizerForm_EQFFT10VisualEffects, p.Left + i * (bar.Left + bar.Width), p.Top, canvas);
    }
}

// The left meter's toggle lights or darkens both meters.
bool LevelMetersLit()
{
    return SkinControlTable[EqualizerForm_EQLeftVolLevelCanvas].ToggleState == meMouseClicked;
}

} // namespace

int LevelMeterLook(int Meter, int Value)
{
    return LevelMetersLit() ? SliderFrameOfValue(Value, SkinControlTable[Meter].Frames) : -1;
}

void PaintVisualEffect(int CanvasId, int Effect, QPainter& Canvas)
{
    const StringIdentStructure& p = SkinControlTable[CanvasId];
    const VisualEffectDataRecord& data = VisualEffectData;
    switch (Effect) {
    case veMORVEXDiagramPreAmpLine:
        PaintCanvasBackground(CanvasId, meMouseNOTClicked, Canvas);
        return PaintPreAmpDiagram(CanvasId, Canvas);
    case veMORVEXFFT10BandBarsEffect:
        PaintCanvasBackground(CanvasId, meMouseDown, Canvas);
        return PaintTenBars(CanvasId, Canvas);
    case veMORVEXFFT128BandBarsEffect:
    case veMORVEXOscilloscopeEffect: {
        PaintCanvasBackground(CanvasId, meMouseDown, Canvas);
        if (!OnCanvas(EqualizerForm_EQFFT128VisualEffects, CanvasId))
            return;
        PixelLayer layer(CanvasId);
        const int bottom = p.Top + p.Height - 1;
        if (Effect == veMORVEXFFT128BandBarsEffect)
            PaintLevels(layer, data.Spectrum128Bars.data(), 128, p.Left, p.Width, bottom, p.Height, 0, Mark::Column);
        else
            PaintLevels(layer, data.OscilloscopeMono.data(), 512, p.Left, p.Width, bottom, p.Height, 1, Mark::Dot);
        return layer.DrawOn(Canvas);
    }
    case veMORVEXFFTStereo64BandBarsEffect:
    case veMORVEXOscilloscopeStereoEffect: {
        PaintCanvasBackground(CanvasId, meMouseUp, Canvas);
        if (!OnCanvas(EqualizerForm_EQGraphicsLeftCanvas, CanvasId))
            return;
        PixelLayer layer(CanvasId);
        if (Effect == veMORVEXFFTStereo64BandBarsEffect)
            PaintStereoLevels(CanvasId, layer, &data.SpectrumStereo64Bars, nullptr);
        else
            PaintStereoLevels(CanvasId, layer, nullptr, &data.OscilloscopeStereo);
        return layer.DrawOn(Canvas);
    }
    case veSONIQUEVisualEffect: return PaintCanvasBackground(CanvasId, meMouseClicked, Canvas);
    default: return; // no effect: the canvas keeps what its window's background gave it
    }
}

void PaintEffectControl(const SkinPaintSettings& Settings, int Id, QPainter& Canvas)
{
    const StringIdentStructure& c = SkinControlTable[Id];
    if (!c.Visible)
        return;
    switch (Id) {
    case DeckForm_GraphicsEffectsCanvas: return PaintVisualEffect(Id, Settings.deckVisualEffect, Canvas);
    case EqualizerForm_EQGraphicsEffectsCanvas: return PaintVisualEffect(Id, Settings.eqVisualEffect, Canvas);
    case EqualizerForm_EQLeftVolLevelCanvas:
        // Both meters, lit from their strip or unlit from the window background.
        for (int meter : {EqualizerForm_EQLeftVolLevelCanvas, EqualizerForm_EQRightVolLevelCanvas}) {
            const StringIdentStructure& m = SkinControlTable[meter];
            if (!m.Visible)
                continue;
            if (LevelMetersLit()) {
                PaintSliderControl(meter, 0, 0, Canvas);
            } else {
                const QImage& background = SkinBitmap(SkinPicture::Equalizer_BackgroundImageNOTActive);
                DrawSkinBitmapPart(Canvas, m.Left, m.Top, m.Width, m.Height, background, m.Left, m.Top);
            }
        }
        return;
    default: return;
    }
}

} // namespace morvex
