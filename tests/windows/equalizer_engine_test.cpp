// The equalizer window with the real engine on the null device: each band slider moves its own
// engine band, and the timer's tick turns a generated sine into the bar of its band and levels
// near full scale.
#include "core/slider_value_texts.h"
#include "engine/equalizer_filter.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_control_table.h"
#include "tests/engine/bass_engine_fixture.h"
#include "tests/platform/bass/audio_fixtures.h"
#include "windows/equalizer_controls.h"
#include "windows/equalizer_tick.h"

#include <algorithm>

namespace morvex {
namespace {

class EqualizerWithEngine : public test::BassEngineTest {
protected:
    void SetUp() override
    {
        // As at program start: the bands are designed before the engine registers.
        InitEqualizerFilters(2, EQDefaultBandsFrequencies, 44100);
        test::BassEngineTest::SetUp();
        FillDefaultSkinControls();
        ASSERT_TRUE(Load());
    }

    void SetSliders(int preAmp, int band, int bandValue)
    {
        SetControlValue(EqualizerForm_EQPreAmpImage, preAmp);
        for (int k = 0; k < 10; ++k)
            SetControlValue(EqualizerForm_EQBand1Image + 2 * k, k == band ? bandValue : 50);
    }

    void PlaySine(double hz)
    {
        const QString path = folder.File(QStringLiteral("sine%1.wav").arg(hz));
        test::WriteWav(path.toStdString(), 44100, 2, 44100, test::Sine(hz, 44100, 1.0));
        MORVEX_AUDIOVIDEO_API_CurrentFileName = path;
        ASSERT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
        MORVEX_AUDIOVIDEO_API_VolumeValue = 100;
        MORVEX_AUDIOVIDEO_API_SetVolume();
        MORVEX_AUDIOVIDEO_API_Play();
        Advance(0.3);
    }
};

TEST_F(EqualizerWithEngine, BandSliderKMovesEngineBandKAndThePreAmpSliderThePreAmp)
{
    static const char* const labels[10] = {"31", "62", "125", "250", "500", "1000", "2000", "4000", "8000", "16000"};
    MORVEX_AUDIOVIDEO_API_EqualizerSliderValues[1] = 33; // the unused slot is left alone
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        SetSliders(75, k, 100);
        ApplyEqualizer();
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_EqualizerSliderValues[1], 33);
        const MORVEX_AUDIOVIDEO_API_EqualizerInfoRecord info = MORVEX_AUDIOVIDEO_API_EqualizerInfo;
        EXPECT_EQ(info.PreAmp, 0.5);
        for (int band = 0; band < 10; ++band)
            EXPECT_EQ(info.Bands[size_t(band)], band == k ? 1.0 : 0.0) << "band " << band;
        EXPECT_EQ(SliderValueTexts[size_t(svtFirstEQBand + k)], QStringLiteral("EQ Band %1 Hz:100%").arg(labels[k]));
        EXPECT_EQ(SliderValueTexts[svtPreAmp], "EQ PreAmp:50%");
    }
}

TEST_F(EqualizerWithEngine, ASineLightsItsBandAndTheLevelsReachNearlyFullScale)
{
    struct Case {
        double hz;
        size_t band;
    };
    SkinControlTable[DeckForm_GraphicsEffectsCanvas].Visible = true; // a skin showing both canvases
    for (const Case c : {Case{1000, 5}, Case{15000, 9}}) {
        SCOPED_TRACE(c.hz);
        ASSERT_NO_FATAL_FAILURE(PlaySine(c.hz));
        Options_DeckCurrentVisualEffect.Value = veMORVEXFFT10BandBarsEffect;
        Options_EQCurrentVisualEffect.Value = veMORVEXFFT128BandBarsEffect;
        RunEqualizerTick({true});
        RunEqualizerTick({true}); // the meters show the previous tick's levels
        const auto& bars = VisualEffectData.Spectrum10Bars;
        EXPECT_EQ(size_t(std::max_element(bars.begin(), bars.end()) - bars.begin()), c.band);
        EXPECT_GT(bars[c.band], 50);
        EXPECT_GE(LevelLeftPercent, 95);
        EXPECT_GE(LevelRightPercent, 95);
        EXPECT_EQ(GetControlValue(EqualizerForm_EQLeftVolLevelCanvas), LevelLeftPercent);
        EXPECT_EQ(GetControlValue(EqualizerForm_EQRightVolLevelCanvas), LevelRightPercent);
        const auto& fine = VisualEffectData.Spectrum128Bars;
        // 128 bars of 4 bins of 21.5 Hz: the sine's bar is bin round(hz * 1024 / 44100) / 4.
        const auto peak = size_t(std::max_element(fine.begin(), fine.end()) - fine.begin());
        EXPECT_NEAR(double(peak), c.hz * 1024 / 44100 / 4, 1.0);
        MORVEX_AUDIOVIDEO_API_Stop();
        MORVEX_AUDIOVIDEO_API_CloseFile();
    }
    // Stopped, the engine hands empty buffers: the bars fall to 0.
    RunEqualizerTick({true});
    for (int32_t bar : VisualEffectData.Spectrum10Bars)
        EXPECT_EQ(bar, 0);
}

} // namespace
} // namespace morvex
