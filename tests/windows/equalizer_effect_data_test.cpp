// The equalizer timer's computations: which spectrum bins each band reads at common sampling
// rates (never past the spectrum's end), bars and oscilloscope percentages with halves to even,
// the level words, the effects a canvas offers, and the engine glue writing the effect record.
#include "windows/equalizer_effect_data.h"

#include "engine/audio_api_defaults.h"
#include "engine/equalizer_filter.h"
#include "skin/skin_parameters.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace morvex {
namespace {

AudioAPIBandFrequencies DefaultBands()
{
    AudioAPIBandFrequencies bands{};
    for (size_t i = 0; i < bands.size(); ++i)
        bands[i] = static_cast<int32_t>(EQDefaultBandsFrequencies[i]);
    return bands;
}

// The first and last bin band `band` reads at `rate`, found by lighting one bin at a time; none
// when it reads no bin. The spectrum lives on the heap at its exact size, so a read past its
// end is caught by the address sanitizer.
std::optional<std::pair<int, int>> BinsOfBand(uint32_t rate, size_t band)
{
    auto data = std::make_unique<AudioAPISpectrum>();
    std::optional<std::pair<int, int>> range;
    for (int bin = 0; bin < 512; ++bin) {
        data->fill(0.0f);
        (*data)[size_t(bin)] = 1.0f;
        if (Compute10BandSpectrum(*data, rate, DefaultBands())[band] == 1.0)
            range = std::make_pair(range ? range->first : bin, bin);
    }
    return range;
}

TEST(EqualizerEffectData, BandBinsAtCommonRatesStopAtTheSpectrumEnd)
{
    using Range = std::optional<std::pair<int, int>>;
    struct Case {
        uint32_t rate;
        size_t band;
        Range bins;
    } cases[] = {
        {44100, 0, Range({1, 1})},     {44100, 1, Range({1, 2})},     {44100, 5, Range({16, 33})},
        {44100, 8, Range({130, 260})}, {44100, 9, Range({260, 511})}, // would end at bin 512
        {22050, 0, Range({1, 2})},     {22050, 8, Range({260, 511})}, {22050, 9, std::nullopt},
        {11025, 7, Range({260, 511})}, {11025, 8, std::nullopt},      {8000, 9, std::nullopt},
        {0, 5, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BinsOfBand(c.rate, c.band), c.bins) << c.rate << " Hz, band " << c.band;
}

TEST(EqualizerEffectData, PeakIgnoresNegativeBinsAndEmptyRanges)
{
    AudioAPISpectrum data{};
    data.fill(-3.0f);
    EXPECT_EQ(GetSpectrumPeak(data, 44100, 0, 22050), 0.0);
    data[10] = 0.5f;
    data[11] = 0.25f;
    EXPECT_EQ(GetSpectrumPeak(data, 44100, 0, 22050), 0.5);
    EXPECT_EQ(GetSpectrumPeak(data, 44100, 1000, 500), 0.0); // last bin before the first
}

TEST(EqualizerEffectData, BarsAndSamplesRoundHalvesToEven)
{
    struct BarCase {
        double magnitude;
        int32_t bar;
    } bars[] = {
        {0, 0},     {1, 100}, {0.25, 50}, {4, 200}, {-1, 0}, {0.390625, 62} /* 62.5 */, {0.140625, 38} /* 37.5 */,
        {0.0001, 1}};
    for (const BarCase& c : bars)
        EXPECT_EQ(SpectrumBarPercent(c.magnitude), c.bar) << c.magnitude;

    struct SampleCase {
        float sample;
        int32_t percent;
    } samples[] = {
        {0.0f, 50}, {-1.0f, 0}, {1.0f, 100}, {0.5f, 75}, {-0.5f, 25}, {0.25f, 62} /* 62.5 */, {-0.25f, 38} /* 37.5 */,
        {0.75f, 88} /* 87.5 */};
    for (const SampleCase& c : samples)
        EXPECT_EQ(SamplePercent(c.sample), c.percent) << c.sample;
}

TEST(EqualizerEffectData, BarArraysReadEveryFourthBinOrPair)
{
    AudioAPISpectrum data{};
    data.fill(9.0f); // bins between the read ones would show as 300
    for (size_t i = 0; i < 128; ++i)
        data[4 * i] = 0.25f;
    data[508] = 1.0f;
    std::array<int32_t, 128> bars{};
    SpectrumBars128From(data, bars);
    for (size_t i = 0; i < 127; ++i)
        EXPECT_EQ(bars[i], 50) << i;
    EXPECT_EQ(bars[127], 100);

    // Pairs of floats: pair k is left 2k, right 2k + 1; every fourth pair, 0..252.
    data.fill(9.0f);
    for (size_t i = 0; i < 64; ++i) {
        data[8 * i] = 0.25f;
        data[8 * i + 1] = 1.0f;
    }
    std::array<StereoPercent, 64> stereo{};
    SpectrumBarsStereo64From(data, stereo);
    for (size_t i = 0; i < 64; ++i) {
        EXPECT_EQ(stereo[i].Left, 50) << i;
        EXPECT_EQ(stereo[i].Right, 100) << i;
    }
}

TEST(EqualizerEffectData, OscilloscopesAreSamplePercents)
{
    AudioAPISpectrum mono{};
    mono[0] = 1.0f;
    mono[511] = -1.0f;
    std::array<int32_t, 512> monoPercents{};
    OscilloscopeMonoFrom(mono, monoPercents);
    EXPECT_EQ(monoPercents[0], 100);
    EXPECT_EQ(monoPercents[1], 50);
    EXPECT_EQ(monoPercents[511], 0);

    AudioAPIStereoWaveform stereo{};
    stereo[255] = {-1.0f, 0.5f};
    std::array<StereoPercent, 256> stereoPercents{};
    OscilloscopeStereoFrom(stereo, stereoPercents);
    EXPECT_EQ(stereoPercents[0].Left, 50);
    EXPECT_EQ(stereoPercents[255].Left, 0);
    EXPECT_EQ(stereoPercents[255].Right, 75);
}

TEST(EqualizerEffectData, LevelsComeFromTheLowAndHighWords)
{
    struct Case {
        uint32_t level;
        int32_t left, right;
    } cases[] = {
        {0, 0, 0},   {32768, 100, 0}, {16384, 50, 0}, {0x80000000u, 0, 100}, {0x40008000u, 100, 50},
        {327, 0, 0}, // 32700 >> 15: integer arithmetic truncates
        {328, 1, 0},
    };
    for (const Case& c : cases) {
        const StereoPercent p = LevelPercents(c.level);
        EXPECT_EQ(p.Left, c.left) << std::hex << c.level;
        EXPECT_EQ(p.Right, c.right) << std::hex << c.level;
    }
}

// A table where every effect element is hidden and on no canvas.
struct OfferedEffects : ::testing::Test {
    std::unique_ptr<MultimediaSkinStructure> table = std::make_unique<MultimediaSkinStructure>();
    void Place(MORVEXSkinControls_IDs element, MORVEXSkinControls_IDs canvas, bool visible = true)
    {
        (*table)[element].ParentID = canvas;
        (*table)[element].Visible = visible;
    }
    // The effects visited from none until none comes round again.
    std::vector<int> Cycle(MORVEXSkinControls_IDs canvas, bool disabled = false) const
    {
        std::vector<int> visited;
        MORVEXSKIN_VisualEffectsOptions effect = veNoneVisualEffect;
        do {
            effect = NextVisualEffectIn(*table, disabled, canvas, effect);
            visited.push_back(effect);
        } while (effect != veNoneVisualEffect && visited.size() < 20);
        return visited;
    }
};

TEST_F(OfferedEffects, EachElementOffersItsEffectsOnlyOnItsOwnCanvasWhileVisible)
{
    const auto eq = EqualizerForm_EQGraphicsEffectsCanvas;
    const auto deck = DeckForm_GraphicsEffectsCanvas;
    EXPECT_EQ(Cycle(eq), (std::vector<int>{7, 0}));

    Place(EqualizerForm_EQDiagramPreAmpLine, eq);
    Place(EqualizerForm_EQFFT10VisualEffects, deck);
    Place(EqualizerForm_EQFFT128VisualEffects, eq);
    Place(EqualizerForm_EQGraphicsLeftCanvas, eq, false);
    EXPECT_EQ(Cycle(eq), (std::vector<int>{1, 3, 5, 7, 0}));
    EXPECT_EQ(Cycle(deck), (std::vector<int>{2, 7, 0}));

    Place(EqualizerForm_EQGraphicsLeftCanvas, eq);
    EXPECT_EQ(Cycle(eq), (std::vector<int>{1, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(Cycle(eq, true), (std::vector<int>{1, 3, 5, 7, 0}));

    // A stored effect the skin does not offer moves on to the next offered one.
    EXPECT_EQ(NextVisualEffectIn(*table, false, deck, veMORVEXOscilloscopeEffect), veSONIQUEVisualEffect);
}

TEST_F(OfferedEffects, LoadedSkinsParameterDisablesTheStereoEffects)
{
    const auto saved = std::make_unique<MultimediaSkinStructure>(SkinControlTable);
    const auto eq = EqualizerForm_EQGraphicsEffectsCanvas;
    Place(EqualizerForm_EQGraphicsLeftCanvas, eq);
    SkinControlTable = *table;
    SkinParameters.MORVEXSKIN_DisableSomeInternalVisualEffects = 0;
    EXPECT_EQ(NextVisualEffect(eq, veMORVEXFFT128BandBarsEffect), veMORVEXFFTStereo64BandBarsEffect);
    SkinParameters.MORVEXSKIN_DisableSomeInternalVisualEffects = 1;
    EXPECT_EQ(NextVisualEffect(eq, veMORVEXFFT128BandBarsEffect), veSONIQUEVisualEffect);
    SkinParameters.MORVEXSKIN_DisableSomeInternalVisualEffects = 0;
    SkinControlTable = *saved;
}

// The engine's spectrum for a 1 kHz tone at 44.1 kHz: bin 23 full.
void ToneAt1kHz()
{
    MORVEX_AUDIOVIDEO_API_FFTData.fill(0.0f);
    MORVEX_AUDIOVIDEO_API_FFTData[23] = 1.0f;
}

TEST(EqualizerEffectData, UpdateAsksTheEngineAndFillsOnlyTheChosenEffect)
{
    ResetAudioAPISlots();
    SetAudioAPIDefaults();
    MORVEX_AUDIOVIDEO_API_GetFFT = &ToneAt1kHz;
    MORVEX_AUDIOVIDEO_API_ChannelsInfo = MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord{44100, 2, 16, 2};
    MORVEX_AUDIOVIDEO_API_BandFrequencies = DefaultBands();

    VisualEffectDataRecord data{};
    data.Spectrum128Bars.fill(-1);
    UpdateVisualEffectData(veMORVEXFFT10BandBarsEffect, data);
    EXPECT_EQ(data.Spectrum10Bars, (std::array<int32_t, 10>{0, 0, 0, 0, 0, 100, 0, 0, 0, 0}));
    EXPECT_EQ(data.Spectrum128Bars[0], -1);

    UpdateVisualEffectData(veMORVEXDiagramPreAmpLine, data);
    EXPECT_EQ(data.Spectrum128Bars[0], -1);
    ResetAudioAPISlots();
    SetAudioAPIDefaults();
}

} // namespace
} // namespace morvex
