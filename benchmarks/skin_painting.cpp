// Painting the main window and the equalizer window with the built-in skin and every effect
// canvas busy (the timers repaint both several times a second, the effects at 50 Hz), the
// frame in which only the playing time changed (its own rectangle is repainted), and one whole
// tick of the equalizer's 20 ms timer (data computed, canvases and meters repainted).
#include "benchmarks/support/qt_benchmark_main.h"
#include "core/ini_file.h"
#include "core/settings_records.h"
#include "engine/audio_engine_interface.h"
#include "skin/default_skin_files.h"
#include "skin/skin_bitmaps.h"
#include "skin/skin_control_sets.h"
#include "skin/skin_control_table.h"
#include "skin/skin_description_file.h"
#include "skin/skin_geometry.h"
#include "skin/skin_loader.h"
#include "skin/skin_painter.h"
#include "skin/skin_slider_values.h"
#include "skin/skin_text_settings.h"
#include "skin/skin_window_operations.h"
#include "skin/visual_effect_data.h"
#include "windows/equalizer_tick.h"

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace morvex;

// The built-in skin put on the table the way the loader does, without settings or windows.
void PutBuiltInSkin()
{
    ReadSkinParameters(IniFile::FromBytes(EmbeddedDefaultSkinFile(QStringLiteral("morvexskin"))));
    FillDefaultSkinControls();
    ReadSkinParameters(IniFile::FromBytes(EmbeddedDefaultSkinFile(QStringLiteral("morvexskin"))));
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
        // The 128 bars on the main window's canvas (the built-in skin puts no elements there: its
        // background), the stereo bars on the equalizer's.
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

// One 50 Hz tick of the equalizer's canvas with the 128 bars (single pixels on its picture).
void BM_PaintSpectrum128Canvas(benchmark::State& state)
{
    Windows& w = Setup();
    for (auto _ : state) {
        QPainter painter(&w.equalizer);
        PaintVisualEffect(EqualizerForm_EQGraphicsEffectsCanvas, veMORVEXFFT128BandBarsEffect, painter);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintSpectrum128Canvas)->Unit(benchmark::kMicrosecond);

void BM_PaintTimeTextOnly(benchmark::State& state)
{
    Windows& w = Setup();
    const StringIdentStructure& time = SkinControlTable[DeckForm_SongCurrectPlayingTimeWindow];
    const QRect dirty(time.Left, time.Top, time.Width, time.Height);
    int seconds = 0;
    for (auto _ : state) {
        SkinControlTable[DeckForm_SongCurrectPlayingTimeWindow].Text =
            QStringLiteral("%1:%2")
                .arg(seconds / 60 % 100, 2, 10, QLatin1Char('0'))
                .arg(seconds % 60, 2, 10, QLatin1Char('0'));
        ++seconds;
        QPainter painter(&w.deck);
        painter.setClipRect(dirty);
        PaintSkinForm(w.deckSettings, FormControlSets[swDeck], painter, w.deck.size(), dirty);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintTimeTextOnly)->Unit(benchmark::kMicrosecond);

// One tick of the equalizer timer: the 128 bars on the main window's canvas and the effect given
// as the argument on the equalizer's, computed from full analysis buffers, then every rectangle
// the tick asked to repaint painted on its window.
void BM_EqualizerTimerTick(benchmark::State& state)
{
    Windows& w = Setup();
    MORVEX_AUDIOVIDEO_API_ChannelsInfo = {44100, 2, 16};
    for (size_t i = 0; i < 512; ++i) {
        MORVEX_AUDIOVIDEO_API_FFTData[i] = float(i % 97) / 97.0f;
        MORVEX_AUDIOVIDEO_API_FFTStereoData[i] = float(i % 89) / 89.0f;
        MORVEX_AUDIOVIDEO_API_WaveformMonoData[i] = float(i % 64) / 32.0f - 1.0f;
    }
    for (auto& frame : MORVEX_AUDIOVIDEO_API_WaveformData)
        frame = {0.5f, -0.25f};
    Options_DeckCurrentVisualEffect.Value = veMORVEXFFT128BandBarsEffect;
    Options_EQCurrentVisualEffect.Value = int(state.range(0));
    SkinPaintSettings settings = w.deckSettings;
    settings.eqVisualEffect = Options_EQCurrentVisualEffect.Value;
    std::array<int, 8> dirty{};
    size_t dirtyCount = 0;
    SkinRepaintCallbacks().invalidateControlArea = [&](int id) {
        if (dirtyCount < dirty.size())
            dirty[dirtyCount++] = id;
    };
    uint32_t level = 0;
    for (auto _ : state) {
        level = (level + 4099) % 32768;
        MORVEX_AUDIOVIDEO_API_Level = level | (level << 16); // the meters change every tick
        dirtyCount = 0;
        RunEqualizerTick({true});
        for (size_t i = 0; i < dirtyCount; ++i) {
            const bool onDeck = dirty[i] == DeckForm_GraphicsEffectsCanvas;
            QImage& image = onDeck ? w.deck : w.equalizer;
            const SkinRect r = ControlWindowRect(LiveSkinLayout(), dirty[i]);
            const QRect area(r.x, r.y, r.width, r.height);
            QPainter painter(&image);
            painter.setClipRect(area);
            PaintSkinForm(settings, FormControlSets[onDeck ? swDeck : swEqualizer], painter, image.size(), area);
        }
        benchmark::ClobberMemory();
    }
    SkinRepaintCallbacks() = {};
}
BENCHMARK(BM_EqualizerTimerTick)
    ->Arg(veMORVEXFFT10BandBarsEffect)
    ->Arg(veMORVEXFFT128BandBarsEffect)
    ->Arg(veMORVEXFFTStereo64BandBarsEffect)
    ->Arg(veMORVEXOscilloscopeEffect)
    ->Arg(veMORVEXOscilloscopeStereoEffect)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return morvex::RunQtBenchmarks(argc, argv);
}
