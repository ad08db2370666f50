// The equalizer window: its four state pictures, the band slider strip, the level-meter strip
// and the picture of the effect pieces (10-band bars, pre-amplification line, colour ramps).
//
// The effect canvas takes its background from the state picture each effect selects: NOTActive
// for the pre-amplification diagram (a grid with one line per band), Pressed1 for the spectrum
// bars and the oscilloscope (guide lines), Pressed2 for the stereo effects (divided in two
// halves), Active while a visualisation plug-in has the canvas.
#include "tools/skin_generator/artwork.h"
#include "tools/skin_generator/control_faces.h"
#include "tools/skin_generator/skin_look.h"
#include "tools/skin_generator/slider_pictures.h"

#include <algorithm>

namespace morvex::skinart {
namespace {

using P = SkinPicture;
enum class State { NotActive, Pressed1, Pressed2, Active };

constexpr QRgb GridLine = 0xFF1C2416;
constexpr QRgb GridMid = 0xFF2B3A1E;

void PaintCanvas(PixelCanvas& c, const QRect& canvas, State s)
{
    c.Fill(canvas, palette::Lcd);
    switch (s) {
    case State::NotActive: {
        // One column per band point, and the 0 dB line across.
        for (int i = 0; i < 10; ++i) {
            const int x = canvas.left() + (i * canvas.width()) / 9 - (i == 9 ? 1 : 0);
            for (int y = canvas.top(); y <= canvas.bottom(); y += 2)
                c.Set(x, y, GridLine);
        }
        const int mid = canvas.top() + canvas.height() / 2;
        for (int x = canvas.left(); x <= canvas.right(); x += 2)
            c.Set(x, mid, GridMid);
        break;
    }
    case State::Pressed1:
    case State::Pressed2:
        for (int y = canvas.bottom() - 6; y > canvas.top(); y -= 6)
            for (int x = canvas.left(); x <= canvas.right(); x += 2)
                c.Set(x, y, GridLine);
        if (s == State::Pressed2) {
            const QRect right = WindowRect(EqualizerForm_EQGraphicsRightCanvas);
            if (right.left() > canvas.left())
                c.Vline(right.left(), canvas.top(), canvas.bottom(), GridMid);
        }
        break;
    case State::Active: c.TinyTextCentred(canvas, QStringLiteral("VISUALS"), palette::LcdGhost); break;
    }
}

void PaintState(PixelCanvas& c, State s)
{
    const int root = EqualizerForm_EQMainImage;
    DrawPlate(c, OwnRect(root));
    DrawButtonTrays(c, {EqualizerForm_EQOnButton, EqualizerForm_EQAutoButton, EqualizerForm_EQPresetsButton});
    const bool active = s == State::Active;
    DrawTitleBar(c, OwnRect(EqualizerForm_EQTitleBarImage), active, WindowCaption(root));
    for (int id : {EqualizerForm_EQMainMenuButton, EqualizerForm_EQCloseWindowButton})
        DrawWindowButton(c, OwnRect(id), *ButtonFace(id).symbol, active ? Press::Down : Press::Up, active);
    for (int id : {EqualizerForm_EQOnButton, EqualizerForm_EQAutoButton}) {
        const bool on = s == State::Pressed2 || s == State::Active;
        const bool held = s == State::Pressed1 || s == State::Pressed2;
        DrawToggle(c, OwnRect(id), ToggleLabel(id), on, held ? Press::Down : Press::Up);
    }
    DrawButton(c, OwnRect(EqualizerForm_EQPresetsButton), ButtonFace(EqualizerForm_EQPresetsButton),
               active ? Press::Down : Press::Up);

    const QRect canvas = OwnRect(EqualizerForm_EQGraphicsEffectsCanvas);
    if (Ctl(EqualizerForm_EQGraphicsEffectsCanvas).visible) {
        DrawWell(c, canvas.adjusted(-1, -1, 1, 1));
        PaintCanvas(c, canvas, s);
    }
    // The level meters, switched off: unlit segments.
    for (int id : {EqualizerForm_EQLeftVolLevelCanvas, EqualizerForm_EQRightVolLevelCanvas}) {
        if (!Ctl(id).visible)
            continue;
        DrawWell(c, OwnRect(id).adjusted(-1, -1, 1, 1));
        DrawMeter(c, OwnRect(id), 0, 1);
    }

    // Labels over the band sliders and beside the meters.
    static const char* const kBands[10] = {"31", "62", "125", "250", "500", "1K", "2K", "4K", "8K", "16K"};
    auto above = [&](int id, const QString& text) {
        const QRect r = WindowRect(id);
        const int x = r.left() + (r.width() - PixelCanvas::TinyTextWidth(text) + 1) / 2;
        std::vector<QPoint> places{QPoint(x, r.top() - 5), QPoint(x, r.top() - 6)};
        for (const QPoint& p : AroundCandidates(r, text))
            places.push_back(p);
        EngraveLabel(c, root, text, places);
    };
    for (int i = 0; i < 10; ++i)
        above(EqualizerForm_EQBand1Image + 2 * i, QString::fromLatin1(kBands[i]));
    above(EqualizerForm_EQTempoImage, QStringLiteral("TMP"));
    above(EqualizerForm_EQSampleRateImage, QStringLiteral("RATE"));
    above(EqualizerForm_EQPreAmpImage, QStringLiteral("PRE"));
    above(EqualizerForm_EQLeftVolLevelCanvas, QStringLiteral("L"));
    above(EqualizerForm_EQRightVolLevelCanvas, QStringLiteral("R"));
}

// One bar of the 10-band spectrum at `f` of `frames - 1`: a column as high as the level, its
// colour rising from green through amber to red, with a darker line every third row.
void PaintSpectrumBar(PixelCanvas& c, const QRect& r, int f, int frames)
{
    const int rows = frames > 1 ? (f * r.height() + (frames - 1) / 2) / (frames - 1) : 0;
    for (int i = 0; i < rows; ++i) {
        const int y = r.bottom() - i;
        const QRgb col = LevelColour(i, r.height());
        c.Hline(r.left() + 1, r.right() - 1, y, i % 3 == 2 ? Mix(col, palette::Lcd, 1, 2) : col);
    }
}

void PaintEffectPieces(Artwork& art)
{
    PixelCanvas& fft = art[P::Equalizer_FFTVisuals];
    const PixelCanvas& pressed1 = art[P::Equalizer_BackgroundImagePressed1];
    fft.Fill(QRect(0, 0, fft.Width(), fft.Height()), palette::Lcd);
    PaintSliderStrip(art, P::Equalizer_FFTVisuals, EqualizerForm_EQFFT10VisualEffects, &pressed1,
                     {false, PaintSpectrumBar});

    for (const SkinCut& cut : Cuts(EqualizerForm_EQDiagramPreAmpLine)) {
        const QRect r = CutRect(cut);
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                fft.Set(x, y, (x - r.left()) % 4 == 3 ? palette::Lcd : palette::Amber);
    }

    // Colour ramps, entry 0 at the bottom: spectrum, oscilloscope, and a third kept for skins.
    const ColourRampColumns ramps = SkinColourRampColumns(SkinControlDefaults, fft.Width());
    const int n = std::max(1, ramps.entries);
    for (int row = 0; row < fft.Height(); ++row) {
        const int k = std::clamp(n - 1 - row, 0, n - 1);
        fft.Set(ramps.columns[0], row, LevelColour(k, n));
        fft.Set(ramps.columns[1], row, Mix(palette::GreenDim, 0xFFE6FFB8, k, n));
        fft.Set(ramps.columns[2], row, Mix(0xFF6B4A12, palette::Amber, k, n));
    }
}

} // namespace

void PaintEqualizerPictures(Artwork& art)
{
    PaintState(art[P::Equalizer_BackgroundImageNOTActive], State::NotActive);
    PaintState(art[P::Equalizer_BackgroundImagePressed1], State::Pressed1);
    PaintState(art[P::Equalizer_BackgroundImagePressed2], State::Pressed2);
    PaintState(art[P::Equalizer_BackgroundImageActive], State::Active);

    const PixelCanvas* eq = &art[P::Equalizer_BackgroundImageNOTActive];
    PaintSliderStrip(art, P::Equalizer_BandBar, EqualizerForm_EQBand1Image, eq, {true, {}});
    PaintSliderStrip(art, P::Equalizer_VolLevelVisuals, EqualizerForm_EQLeftVolLevelCanvas, nullptr,
                     {false, [](PixelCanvas& c, const QRect& r, int f, int frames) {
                          DrawMeter(c, r, f, std::max(1, frames - 1));
                      }});
    PaintEffectPieces(art);
}

} // namespace morvex::skinart
