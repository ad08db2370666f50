// One tick of the equalizer timer; see equalizer_tick.h.
#include "windows/equalizer_tick.h"

#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_control_table.h"
#include "skin/skin_window_operations.h"
#include "windows/equalizer_effect_data.h"

namespace morvex {

bool VisualEffectNeedsData(int Effect)
{
    return Effect >= veMORVEXFFT10BandBarsEffect && Effect <= veMORVEXOscilloscopeStereoEffect;
}

namespace {

void PutLevelOnMeter(int Meter, int32_t Level)
{
    if (GetControlValue(Meter) == Level)
        return;
    SetControlValue(Meter, Level);
    InvalidateControlArea(Meter);
}

} // namespace

MORVEXSKIN_VisualEffectsOptions FedEffect(int Canvas, int Setting)
{
    return SkinControlTable[Canvas].Visible && VisualEffectNeedsData(Setting)
               ? static_cast<MORVEXSKIN_VisualEffectsOptions>(Setting)
               : veNoneVisualEffect;
}

void RunEqualizerTick(const EqualizerTickTargets& Targets)
{
    if (Targets.equalizerVisible) {
        PutLevelOnMeter(EqualizerForm_EQLeftVolLevelCanvas, LevelLeftPercent);
        PutLevelOnMeter(EqualizerForm_EQRightVolLevelCanvas, LevelRightPercent);
    }
    const MORVEXSKIN_VisualEffectsOptions deckEffect =
        FedEffect(DeckForm_GraphicsEffectsCanvas, Options_DeckCurrentVisualEffect.Value);
    const MORVEXSKIN_VisualEffectsOptions eqEffect =
        Targets.equalizerVisible ? FedEffect(EqualizerForm_EQGraphicsEffectsCanvas, Options_EQCurrentVisualEffect.Value)
                                 : veNoneVisualEffect;
    UpdateVisualEffectData(deckEffect, VisualEffectData);
    if (eqEffect != deckEffect)
        UpdateVisualEffectData(eqEffect, VisualEffectData);
    if (Targets.equalizerVisible) {
        const StereoPercent levels = UpdateLevelMeter();
        LevelLeftPercent = levels.Left;
        LevelRightPercent = levels.Right;
    }
    if (deckEffect != veNoneVisualEffect)
        InvalidateControlArea(DeckForm_GraphicsEffectsCanvas);
    if (eqEffect != veNoneVisualEffect)
        InvalidateControlArea(EqualizerForm_EQGraphicsEffectsCanvas);
}

} // namespace morvex
