// What one tick of the equalizer timer repaints: a meter only when its level changes its look, a
// canvas only when its effect's data changed or it is fed another effect than on the last tick.
// The engine's slots hand on the levels and spectrum the test puts in; the repaints are counted
// at the skin's repaint hook.
#include "core/settings_records.h"
#include "engine/audio_api_defaults.h"
#include "engine/audio_engine_interface.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_control_table.h"
#include "skin/skin_window_operations.h"
#include "tests/skin/skin_fixtures.h"
#include "windows/equalizer_tick.h"

#include <gtest/gtest.h>
#include <map>

namespace morvex {
namespace {

class EqualizerTick : public ::testing::Test {
protected:
    EqualizerTick()
    {
        ResetAudioAPISlots();
        SetAudioAPIDefaults();
        MORVEX_AUDIOVIDEO_API_ChannelsInfo = {44100, 2, 16};
        SkinControlTable[DeckForm_GraphicsEffectsCanvas].Visible = true; // a skin showing both canvases
        Options_DeckCurrentVisualEffect.Value = veNoneVisualEffect;
        Options_EQCurrentVisualEffect.Value = veNoneVisualEffect;
        SkinRepaintCallbacks().invalidateControlArea = [this](int Id) { ++repaints[Id]; };
        SetControlValue(EqualizerForm_EQLeftVolLevelCanvas, 0);
        SetControlValue(EqualizerForm_EQRightVolLevelCanvas, 0);
        LevelLeftPercent = LevelRightPercent = 0;
    }
    ~EqualizerTick() override
    {
        SkinRepaintCallbacks().invalidateControlArea = nullptr;
        Options_EQCurrentVisualEffect.Value = veNoneVisualEffect;
        SetAudioAPIDefaults();
        VisualEffectData = {};
    }

    // One tick with the equalizer shown; the repaints it asked for.
    std::map<int, int> Tick()
    {
        repaints.clear();
        RunEqualizerTick({true});
        return std::move(repaints);
    }
    // The meters show a tick's levels on the next tick.
    std::map<int, int> LevelTicks(int Percent)
    {
        MORVEX_AUDIOVIDEO_API_Level = uint32_t((Percent * 32768 + 99) / 100) * 0x10001u;
        Tick();
        return Tick();
    }

    test::LiveFixtureSkin skin;
    std::map<int, int> repaints;
};

TEST_F(EqualizerTick, RepaintsAMeterOnlyWhenItsLevelChangesItsLook)
{
    using Repaints = std::map<int, int>;
    const Repaints both{{EqualizerForm_EQLeftVolLevelCanvas, 1}, {EqualizerForm_EQRightVolLevelCanvas, 1}};
    ASSERT_EQ(SkinControlTable[EqualizerForm_EQLeftVolLevelCanvas].Frames, 32);
    // 32 frames: 0 % and 1 % are frame 0, 3 % is frame 1.
    struct Step {
        SkinControlMouseEvents toggle;
        int percent;
        Repaints expected;
    } steps[] = {
        {meMouseClicked, 0, {}},     {meMouseClicked, 1, {}},    {meMouseClicked, 3, both},   {meMouseClicked, 3, {}},
        {meMouseClicked, 100, both}, {meMouseNOTClicked, 0, {}}, {meMouseNOTClicked, 70, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "toggle " << int(s.toggle) << ", " << s.percent << " %");
        SkinControlTable[EqualizerForm_EQLeftVolLevelCanvas].ToggleState = s.toggle;
        EXPECT_EQ(LevelTicks(s.percent), s.expected);
        // The level is taken either way: a repaint for another reason shows it.
        EXPECT_EQ(GetControlValue(EqualizerForm_EQLeftVolLevelCanvas), s.percent);
        EXPECT_EQ(GetControlValue(EqualizerForm_EQRightVolLevelCanvas), s.percent);
    }
}

TEST_F(EqualizerTick, RepaintsACanvasOnlyForNewDataOrAnotherEffect)
{
    using Repaints = std::map<int, int>;
    const Repaints eq{{EqualizerForm_EQGraphicsEffectsCanvas, 1}};
    const Repaints deck{{DeckForm_GraphicsEffectsCanvas, 1}};
    const Repaints both{{DeckForm_GraphicsEffectsCanvas, 1}, {EqualizerForm_EQGraphicsEffectsCanvas, 1}};
    struct Step {
        int deckEffect, eqEffect;
        float spectrum;
        Repaints expected;
    } steps[] = {
        {veNoneVisualEffect, veMORVEXFFT10BandBarsEffect, 0.25f, eq},
        {veNoneVisualEffect, veMORVEXFFT10BandBarsEffect, 0.25f, {}},
        {veNoneVisualEffect, veMORVEXFFT10BandBarsEffect, 0.5f, eq},
        // Other effects, then back: the ten bars' data is what it was, the picture is not.
        {veNoneVisualEffect, veMORVEXFFT128BandBarsEffect, 0.5f, eq},
        {veNoneVisualEffect, veMORVEXDiagramPreAmpLine, 0.5f, {}}, // drawn without data
        {veNoneVisualEffect, veMORVEXFFT10BandBarsEffect, 0.5f, eq},
        // One effect on both canvases is computed once; both follow its data.
        {veMORVEXFFT10BandBarsEffect, veMORVEXFFT10BandBarsEffect, 0.5f, deck},
        {veMORVEXFFT10BandBarsEffect, veMORVEXFFT10BandBarsEffect, 0.5f, {}},
        {veMORVEXFFT10BandBarsEffect, veMORVEXFFT10BandBarsEffect, 0.75f, both},
        {veMORVEXFFT128BandBarsEffect, veMORVEXFFT10BandBarsEffect, 0.75f, deck},
        {veMORVEXFFT128BandBarsEffect, veMORVEXFFT10BandBarsEffect, 1.0f, both},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "effects " << s.deckEffect << "/" << s.eqEffect << ", " << s.spectrum);
        Options_DeckCurrentVisualEffect.Value = s.deckEffect;
        Options_EQCurrentVisualEffect.Value = s.eqEffect;
        MORVEX_AUDIOVIDEO_API_FFTData.fill(s.spectrum);
        EXPECT_EQ(Tick(), s.expected);
    }
}

} // namespace
} // namespace morvex
