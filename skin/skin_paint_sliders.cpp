// Slider tracks and knobs: the ordinary slider (track frame by knob position, or a track tiled
// from its stretch piece, and the knob), the masked knob and the masked position bar, the value
// strips of the level meters and the 10-band spectrum, and the read-out a dragged slider shows.
#include "core/slider_value_texts.h"
#include "skin/skin_bitmap_copy.h"
#include "skin/skin_bitmaps.h"
#include "skin/skin_control_table.h"
#include "skin/skin_hit_testing.h"
#include "skin/skin_paint_families.h"
#include "skin/skin_painter.h"
#include "skin/skin_parameters.h"

#include <QPainter>
#include <algorithm>

namespace morvex {
namespace {

// While a slider is held, the main window's artist window shows its read-out.
void ShowDraggedReadOut(int id)
{
    const StringIdentStructure& t = SkinControlTable[id];
    if (t.MouseState == meMouseDown)
        SkinControlTable[DeckForm_SongArtistWindow].Text = GetControlValueText(id, t.Value);
}

void PaintOrdinarySlider(int id, QPainter& canvas)
{
    const StringIdentStructure& t = SkinControlTable[id];
    const SkinLayout layout = LiveSkinLayout();
    const int knobId = layout.Linked(id), stretchId = layout.Stretch(id);
    const StringIdentStructure& k = SkinControlTable[knobId];
    const SkinFrame source = SelectControlFrame(id);
    const SkinRect at = ControlWindowRect(layout, id);
    const SliderAxis axis = SliderAxisOf(layout, id);
    const int position = SnapSliderPosition(t.Vertical ? t.PosY : t.PosX, axis);
    const int frames = std::max(t.Frames, 1);
    const int frame = SliderFrameAtPosition(position, axis, frames, t.Vertical);

    if (stretchId == Form_NullControl) {
        const SkinPoint from = SliderFrameSource(source.x, source.y, t.Vertical, t.Width, t.Height, frame);
        DrawSkinBitmapPart(canvas, at.x, at.y, t.Width, t.Height, *source.picture, from.x, from.y);
    } else {
        // The track follows a stretched border piece: tiled from that piece's picture.
        const StringIdentStructure& s = SkinControlTable[stretchId];
        const int piece = t.Vertical ? s.Height : s.Width;
        const int copies = piece > 0 ? (t.Vertical ? t.Height : t.Width) / piece : 0;
        for (int i = 0; i < copies; ++i)
            DrawSkinBitmapPart(canvas, t.Vertical ? at.x : at.x + i * piece, t.Vertical ? at.y + i * piece : at.y,
                               s.Width, s.Height, *source.picture, source.x, source.y);
    }

    if (knobId != id && k.Visible) {
        const bool pressed = SliderKnobShowsPressedFrame(t.Vertical, t.MouseState == meMouseDown, k.Frames);
        const SkinPoint from =
            SliderKnobSource(source.x, source.y, t.Vertical, t.Width, t.Height, frames, k.Width, k.Height, pressed);
        const int x = t.Vertical ? at.x + k.Left : SliderKnobStart(position, axis, k.Width);
        const int y = t.Vertical ? SliderKnobStart(position, axis, k.Height) : at.y + k.Top;
        DrawSkinBitmapPart(canvas, x, y, k.Width, k.Height, *source.picture, from.x, from.y);
    }
    ShowDraggedReadOut(id);
}

// The knob drawn in Frames positions side by side, at the control's own place.
void PaintMaskedKnob(int id, QPainter& canvas)
{
    const StringIdentStructure& t = SkinControlTable[id];
    const SkinFrame source = SelectControlFrame(id);
    const int frame = MaskedKnobFrame(t.Value, t.Frames);
    DrawSkinBitmapPartTransparent(canvas, t.Left, t.Top, t.Width, t.Height, *source.picture, frame * t.Width, 0,
                                  SkinParameters.MORVEXSkin_Sliders_TransparentColor);
    ShowDraggedReadOut(id);
}

// The position bar revealed along its mask: mask levels below the knob's show the bar picture,
// the others the window background; pixels off the mask's path stay as they are.
void PaintMaskedPositionBar(int id, QPainter& canvas)
{
    const StringIdentStructure& t = SkinControlTable[id];
    const QImage& mask = GetSliderMaskBitmap(id);
    const QImage& bar = SkinBitmap(SkinPicture::Deck_PositionBar);
    const QImage& background = SkinBitmap(SkinPicture::Deck_BackgroundImageNOTActive);
    int threshold = 0; // a knob off the path shows no bar
    if (QRect(t.Left, t.Top, t.Width, t.Height).contains(t.PosX, t.PosY)) {
        const int level = MaskGreyLevel(mask, t.PosX, t.PosY);
        if (level >= 0)
            threshold = MaskThresholdLevel(MaskLevelPercent(level));
    }
    QImage& overlay = PaintOverlay(PaintOverlaySlot::MaskedPositionBar, t.Width, t.Height);
    // Only pixels that lie inside the mask and the picture they are taken from are read.
    const int rows = std::min(t.Height, mask.height() - t.Top);
    for (int row = std::max(0, -t.Top); row < rows; ++row) {
        const int y = t.Top + row;
        auto* out = reinterpret_cast<QRgb*>(overlay.scanLine(row));
        for (int col = std::max(0, -t.Left); col < t.Width && t.Left + col < mask.width(); ++col) {
            const int x = t.Left + col;
            const int level = MaskGreyLevel(mask, x, y);
            if (level < 0)
                continue;
            const QImage& from = level < threshold ? bar : background;
            if (from.valid(x, y))
                out[col] = from.pixel(x, y) | 0xFF000000;
        }
    }
    canvas.drawImage(t.Left, t.Top, overlay);
    ShowDraggedReadOut(id);
}

} // namespace

void PaintSliderTrack(int Id, QPainter& Canvas)
{
    if (!SkinControlTable[Id].Visible)
        return;
    if (UsesSliderMask(Id)) {
        if (Id == DeckForm_PosBarImage)
            return PaintMaskedPositionBar(Id, Canvas);
        return PaintMaskedKnob(Id, Canvas);
    }
    PaintOrdinarySlider(Id, Canvas);
}

QRect SliderPaintArea(int Id)
{
    const StringIdentStructure& t = SkinControlTable[Id];
    const SkinLayout layout = LiveSkinLayout();
    const SkinRect at = ControlWindowRect(layout, Id);
    const StringIdentStructure& k = SkinControlTable[layout.Linked(Id)];
    const QRect track(at.x, at.y, t.Width, t.Height);
    const QRect knob = t.Vertical ? QRect(at.x + k.Left, at.y, k.Width, std::max(t.Height, k.Height))
                                  : QRect(at.x, at.y + k.Top, std::max(t.Width, k.Width), k.Height);
    return track.united(knob);
}

void PaintSliderControl(int Id, int Dx, int Dy, QPainter& Canvas)
{
    const StringIdentStructure& c = SkinControlTable[Id];
    const SkinFrame source = SelectControlFrame(Id);
    const int frame = SliderFrameOfValue(c.Value, c.Frames);
    const SkinPoint from = SliderFrameSource(source.x, source.y, c.Vertical, c.Width, c.Height, frame);
    DrawSkinBitmapPart(Canvas, c.Left + Dx, c.Top + Dy, c.Width, c.Height, *source.picture, from.x, from.y);
}

QString GetControlValueText(int Id, int Value)
{
    switch (Id) {
    case DeckForm_VolumeButton:
    case DeckForm_VolumeImage: return SliderValueTexts[svtVolume];
    case DeckForm_BalanceButton:
    case DeckForm_BalanceImage: return SliderValueTexts[svtBalance];
    case DeckForm_PitchButton:
    case DeckForm_PitchImage: return SliderValueTexts[svtPitch];
    case DeckForm_PosBarButton:
    case DeckForm_PosBarImage:
        SliderValueTexts[svtPosition] = QString::number(Value) + QLatin1Char('%');
        return SliderValueTexts[svtPosition];
    case EqualizerForm_EQTempoButton:
    case EqualizerForm_EQTempoImage: return SliderValueTexts[svtTempo];
    case EqualizerForm_EQSampleRateButton:
    case EqualizerForm_EQSampleRateImage: return SliderValueTexts[svtSampleRate];
    case EqualizerForm_EQPreAmpButton:
    case EqualizerForm_EQPreAmpImage: return SliderValueTexts[svtPreAmp];
    case PlayListEditorForm_PLScrollButton:
    case PlayListEditorForm_PLScrollImage: return QStringLiteral("PL File: %1%").arg(Value);
    case CDDatabaseForm_DBScrollButton:
    case CDDatabaseForm_DBScrollImage: return QStringLiteral("DB File: %1%").arg(Value);
    default: break;
    }
    if (Id >= EqualizerForm_EQBand1Button && Id <= EqualizerForm_EQBand10Image)
        return SliderValueTexts[static_cast<size_t>(svtFirstEQBand + (Id - EqualizerForm_EQBand1Button) / 2)];
    return QString();
}

} // namespace morvex
