// The equalizer timer's effect and level computations (see the header).
#include "windows/equalizer_effect_data.h"

#include "core/rounding.h"
#include "skin/skin_parameters.h"

#include <algorithm>
#include <cmath>

namespace morvex {

namespace {

// The last valid index of the spectrum array; every bin range is clamped to it.
constexpr int kLastBin = static_cast<int>(std::tuple_size_v<AudioAPISpectrum>) - 1;
// The upper edge of the last band; at a rate of 44100 it maps to bin 512, which the clamp cuts
// back to the last bin.
constexpr double kTopFrequency = 22050.0;

int BinOf(double Frequency, uint32_t Rate)
{
    // The frequency is scaled by 1024 / Rate; 1000 Hz at 44100 gives 23.22, so bin 23.
    return RoundHalfEven(Frequency * 1024.0 / Rate);
}

} // namespace

double GetSpectrumPeak(const AudioAPISpectrum& Data, uint32_t Rate, double Low, double High)
{
    // A zero rate returns here, before BinOf would divide by it.
    if (Rate == 0)
        return 0.0;
    const int first = std::max(0, BinOf(Low, Rate));
    // When first ends up past last, for example a range lying wholly above the top bin, the loop
    // never runs and the result is 0.
    const int last = std::min(kLastBin, BinOf(High, Rate));
    // Because the peak starts at 0, a negative magnitude can never become the result.
    double peak = 0.0;
    for (int bin = first; bin <= last; ++bin)
        peak = std::max(peak, static_cast<double>(Data[size_t(bin)]));
    return peak;
}

std::array<double, 10> Compute10BandSpectrum(const AudioAPISpectrum& Data, uint32_t Rate,
                                             const AudioAPIBandFrequencies& Frequencies)
{
    std::array<double, 10> peaks{};
    for (size_t i = 0; i < peaks.size(); ++i) {
        const double centre = Frequencies[i];
        // A centre of 1000 Hz at 44100 spans 700 to 1400 Hz, which is bins 16 (16.25) to 33
        // (32.51).
        const double high = i + 1 < peaks.size() ? 1.4 * centre : kTopFrequency;
        peaks[i] = GetSpectrumPeak(Data, Rate, 0.7 * centre, high);
    }
    return peaks;
}

int32_t SpectrumBarPercent(double Magnitude)
{
    // A magnitude of 0.25 gives 50 and 1.0 gives 100; there is no upper clamp, so 4.0 gives 200.
    return RoundHalfEven(std::sqrt(std::max(0.0, Magnitude)) * 100.0);
}

int32_t SamplePercent(float Sample)
{
    // 0.5 gives 75 and -0.5 gives 25.
    return RoundHalfEven((static_cast<double>(Sample) + 1.0) * 100.0 / 2.0);
}

StereoPercent LevelPercents(uint32_t Level)
{
    const uint32_t left = Level & 0xFFFFu;
    const uint32_t right = Level >> 16;
    // For a level of 0x40008000, the left value 32768 gives 100 and the right value 16384 gives
    // 50; 65535 * 100 still fits in 32 bits.
    return {static_cast<int32_t>((left * 100u) >> 15), static_cast<int32_t>((right * 100u) >> 15)};
}

void SpectrumBars10From(const std::array<double, 10>& Peaks, std::array<int32_t, 10>& Bars)
{
    for (size_t i = 0; i < Bars.size(); ++i)
        Bars[i] = SpectrumBarPercent(Peaks[i]);
}

void SpectrumBars128From(const AudioAPISpectrum& Data, std::array<int32_t, 128>& Bars)
{
    for (size_t i = 0; i < Bars.size(); ++i)
        Bars[i] = SpectrumBarPercent(Data[4 * i]);
}

void SpectrumBarsStereo64From(const AudioAPISpectrum& Data, std::array<StereoPercent, 64>& Bars)
{
    for (size_t i = 0; i < Bars.size(); ++i) {
        const size_t pair = 4 * i;
        // For bar 63 the pair index is 252, so the bar reads elements 504 (left) and 505 (right).
        Bars[i] = {SpectrumBarPercent(Data[2 * pair]), SpectrumBarPercent(Data[2 * pair + 1])};
    }
}

void OscilloscopeMonoFrom(const AudioAPISpectrum& Samples, std::array<int32_t, 512>& Percents)
{
    for (size_t i = 0; i < Percents.size(); ++i)
        Percents[i] = SamplePercent(Samples[i]);
}

void OscilloscopeStereoFrom(const AudioAPIStereoWaveform& Samples, std::array<StereoPercent, 256>& Percents)
{
    for (size_t i = 0; i < Percents.size(); ++i)
        Percents[i] = {SamplePercent(Samples[i].Left), SamplePercent(Samples[i].Right)};
}

namespace {

// Computes an effect's values into a scratch array and keeps them; true when they changed.
template <typename Values, typename Compute>
bool Keep(Values& Kept, Compute&& Fill)
{
    Values fresh;
    // Each fill function in this file writes every element, so no default value survives into the
    // comparison.
    Fill(fresh);
    // Whole arrays are compared; an unchanged result reports false and leaves Kept as it was.
    if (fresh == Kept)
        return false;
    Kept = fresh;
    return true;
}

} // namespace

bool UpdateVisualEffectData(MORVEXSKIN_VisualEffectsOptions Effect, VisualEffectDataRecord& Data)
{
    switch (Effect) {
    case veMORVEXFFT10BandBarsEffect: {
        // The analysis is fetched before the buffer is read, so the bars use this tick's data.
        MORVEX_AUDIOVIDEO_API_GetFFT();
        // The channel info is copied once, so the rate used for every band is a single reading.
        const MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord info = MORVEX_AUDIOVIDEO_API_ChannelsInfo;
        return Keep(Data.Spectrum10Bars, [&](auto& Bars) {
            SpectrumBars10From(Compute10BandSpectrum(MORVEX_AUDIOVIDEO_API_FFTData, info.Frequency,
                                                     MORVEX_AUDIOVIDEO_API_BandFrequencies),
                               Bars);
        });
    }
    case veMORVEXFFT128BandBarsEffect:
        MORVEX_AUDIOVIDEO_API_GetFFT();
        return Keep(Data.Spectrum128Bars, [](auto& Bars) { SpectrumBars128From(MORVEX_AUDIOVIDEO_API_FFTData, Bars); });
    case veMORVEXFFTStereo64BandBarsEffect:
        MORVEX_AUDIOVIDEO_API_GetFFTStereo();
        return Keep(Data.SpectrumStereo64Bars,
                    [](auto& Bars) { SpectrumBarsStereo64From(MORVEX_AUDIOVIDEO_API_FFTStereoData, Bars); });
    case veMORVEXOscilloscopeEffect:
        MORVEX_AUDIOVIDEO_API_GetWaveformMono();
        return Keep(Data.OscilloscopeMono,
                    [](auto& Percents) { OscilloscopeMonoFrom(MORVEX_AUDIOVIDEO_API_WaveformMonoData, Percents); });
    case veMORVEXOscilloscopeStereoEffect:
        MORVEX_AUDIOVIDEO_API_GetWaveformStereo();
        return Keep(Data.OscilloscopeStereo,
                    [](auto& Percents) { OscilloscopeStereoFrom(MORVEX_AUDIOVIDEO_API_WaveformData, Percents); });
    case veNoneVisualEffect:
    case veMORVEXDiagramPreAmpLine:
    case veSONIQUEVisualEffect: break;
    }
    // Effects without analysis data always report no change and leave Data untouched.
    return false;
}

StereoPercent UpdateLevelMeter()
{
    MORVEX_AUDIOVIDEO_API_GetLevel();
    return LevelPercents(MORVEX_AUDIOVIDEO_API_Level);
}

MORVEXSKIN_VisualEffectsOptions NextVisualEffectIn(const MultimediaSkinStructure& Table,
                                                   bool SomeInternalEffectsDisabled, MORVEXSkinControls_IDs CanvasId,
                                                   MORVEXSKIN_VisualEffectsOptions Current)
{
    const auto onCanvas = [&](MORVEXSkinControls_IDs Element) {
        return Table[Element].Visible && Table[Element].ParentID == CanvasId;
    };
    const auto offered = [&](MORVEXSKIN_VisualEffectsOptions Effect) {
        switch (Effect) {
        case veNoneVisualEffect:
        case veSONIQUEVisualEffect: return true;
        case veMORVEXDiagramPreAmpLine: return onCanvas(EqualizerForm_EQDiagramPreAmpLine);
        case veMORVEXFFT10BandBarsEffect: return onCanvas(EqualizerForm_EQFFT10VisualEffects);
        case veMORVEXFFT128BandBarsEffect:
        case veMORVEXOscilloscopeEffect: return onCanvas(EqualizerForm_EQFFT128VisualEffects);
        case veMORVEXFFTStereo64BandBarsEffect:
        case veMORVEXOscilloscopeStereoEffect:
            // The stereo effects need both the left canvas element and the skin's permission.
            return onCanvas(EqualizerForm_EQGraphicsLeftCanvas) && !SomeInternalEffectsDisabled;
        }
        return false;
    };
    // The count assumes veSONIQUEVisualEffect is the last value; the stepping wraps modulo this
    // count.
    constexpr int kEffectCount = veSONIQUEVisualEffect + 1;
    // Reducing Current first keeps an out-of-range stored value inside the cycle.
    int effect = Current % kEffectCount;
    // The loop always ends: none and the plug-in effect are offered on every canvas, so after
    // veSONIQUEVisualEffect the step to none stops it.
    do
        effect = (effect + 1) % kEffectCount;
    while (!offered(static_cast<MORVEXSKIN_VisualEffectsOptions>(effect)));
    return static_cast<MORVEXSKIN_VisualEffectsOptions>(effect);
}

MORVEXSKIN_VisualEffectsOptions NextVisualEffect(MORVEXSkinControls_IDs CanvasId,
                                                 MORVEXSKIN_VisualEffectsOptions Current)
{
    // Any nonzero value of the skin parameter counts as disabling the stereo effects.
    return NextVisualEffectIn(SkinControlTable, SkinParameters.MORVEXSKIN_DisableSomeInternalVisualEffects != 0,
                              CanvasId, Current);
}

} // namespace morvex
