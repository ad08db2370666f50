// Painting the main window and the equalizer window with the built-in skin and every effect
// canvas busy (the timers repaint both several times a second, the effects at 50 Hz), and the
// frame in which only the playing time changed (its own rectangle is repainted).
#include "core/ini_file.h"
#include "core/settings_records.h"
#include "skin/default_skin_files.h"
#include "skin/skin_bitmaps.h"
#include "skin/skin_control_sets.h"
#include "skin/skin_control_table.h"
#include "skin/skin_description_file.h"
#include "skin/skin_loader.h"
#include "skin/skin_painter.h"
#include "skin/skin_slider_values.h"
#include "skin/skin_text_settings.h"
#include "skin/visual_effect_data.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace morvex;

// The built-in skin put on the table the way the loader does, without settings or windows.
void PutBuiltInSkin()
{
    ReadSkinParameters(IniFile::fromBytes(EmbeddedDefaultSkinFile(QStringLiteral("morvexskin"))));
    FillDefaultSkinControls();
    ReadSkinParameters(IniFile::fromBytes(EmbeddedDefaultSkinFile(QStringLiteral("morvexskin"))));
    BuildFormControlSets();
    BuildPanelControlSets();
    for (const SkinPictureInfo& info : SkinPictures)
        if (!info.sliderMask)
            SkinBitmap(info.picture) = QImage::fromData(EmbeddedDefaultSkinFile(QString::fromLatin1(info.baseName)))
                                           .convertToFormat(QImage::Format_RGB32);
    BuildEffectColourRamps();
    PrepareSkinPaintPictures();
    DeckTextSettings.BitmapFontEnabled = true;
    SkinLoaded = true;
    for (int track : {DeckForm_VolumeImage, DeckForm_BalanceImage, DeckForm_PitchImage, DeckForm_PosBarImage})
        SetSliderValue(track, 60);
    for (int i = 0; i < 13; ++i)
        SetSliderValue(EqualizerForm_EQTempoImage + 2 * i, 40 + i * 3);
    SkinControlTable[DeckForm_SongCurrectPlayingTimeWindow].Text = QStringLiteral("03:25");
    SkinControlTable[DeckForm_SongTotalTimeWindow].Text = QStringLiteral("07:41");
    SkinControlTable[DeckForm_SongArtistWindow].Text = QStringLiteral("The Aurora Quartet");
    SkinControlTable[DeckForm_SongTitleWindow].Text = QStringLiteral("Night Train");
    VisualEffectDataRecord& d = VisualEffectData;
    for (size_t i = 0; i < d.Spectrum128Bars.size(); ++i)
        d.Spectrum128Bars[i] = int(100 - i * 3 / 4);
    for (size_t i = 0; i < d.SpectrumStereo64Bars.size(); ++i)
        d.SpectrumStereo64Bars[i] = {int(90 - i), int(80 - i)};
    for (size_t i = 0; i < d.Spectrum10Bars.size(); ++i)
        d.Spectrum10Bars[i] = int(95 - i * 9);
}

struct Windows {
    QImage deck;
    QImage equalizer;
    SkinPaintSettings deckSettings;
    SkinPaintSettings eqSettings;
};

Windows& Setup()
{
    static Windows w = [] {
        PutBuiltInSkin();
        Windows out;
        out.deck = QImage(SkinControlTable[DeckForm_MainImage].Width, SkinControlTable[DeckForm_MainImage].Height,
                          QImage::Format_RGB32);
        out.equalizer = QImage(SkinControlTable[EqualizerForm_EQMainImage].Width,
                               SkinControlTable[EqualizerForm_EQMainImage].Height, QImage::Format_RGB32);
        // The 128 bars on the main window's canvas, the stereo bars on the equalizer's.
        out.deckSettings = {true, &DeckTextSettings, veMORVEXFFT128BandBarsEffect, veMORVEXFFTStereo64BandBarsEffect};
        out.eqSettings = out.deckSettings;
        return out;
    }();
    return w;
}

void PaintWhole(const SkinPaintSettings& settings, SkinWindowIndex window, QImage& image)
{
    QPainter painter(&image);
    PaintSkinForm(settings, FormControlSets[window], painter, image.size());
}

void BM_PaintMainAndEqualizerWindows(benchmark::State& state)
{
    Windows& w = Setup();
    for (auto _ : state) {
        PaintWhole(w.deckSettings, swDeck, w.deck);
        PaintWhole(w.eqSettings, swEqualizer, w.equalizer);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintMainAndEqualizerWindows)->Unit(benchmark::kMicrosecond);

void BM_PaintMainWindowEffectsOnly(benchmark::State& state)
{
    Windows& w = Setup();
    for (auto _ : state) {
        QPainter painter(&w.deck);
        PaintVisualEffect(DeckForm_GraphicsEffectsCanvas, veMORVEXFFT128BandBarsEffect, painter);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintMainWindowEffectsOnly)->Unit(benchmark::kMicrosecond);

void BM_PaintTimeTextOnly(benchmark::State& state)
{
    Windows& w = Setup();
    const StringIdentStructure& time = SkinControlTable[DeckForm_SongCurrectPlayingTimeWindow];
    const QRect dirty(time.Left, time.Top, time.Width, time.Height);
    int seconds = 0;
    for (auto _ : state) {
        SkinControlTable[DeckForm_SongCurrectPlayingTimeWindow].Text =
            QStringLiteral("%1:%2").arg(seconds / 60 % 100, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
        ++seconds;
        QPainter painter(&w.deck);
        painter.setClipRect(dirty);
        PaintSkinForm(w.deckSettings, FormControlSets[swDeck], painter, w.deck.size(), dirty);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintTimeTextOnly)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
