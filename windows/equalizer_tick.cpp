// One tick of the equalizer timer; see equalizer_tick.h.
#include "windows/equalizer_tick.h"

#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_control_table.h"
#include "skin/skin_painter.h"
#include "skin/skin_window_operations.h"
#include "windows/equalizer_effect_data.h"

namespace morvex {

bool VisualEffectNeedsData(int Effect)
{
    return Effect >= veMORVEXFFT10BandBarsEffect && Effect <= veMORVEXOscilloscopeStereoEffect;
}

namespace {

// A level that keeps the meter's look (the same frame of its strip, or any level on a dark
// meter) is taken without a repaint: the pixels would be the same.
void PutLevelOnMeter(int Meter, int32_t Level)
{
    const int32_t shown = GetControlValue(Meter);
    if (shown == Level)
        return;
    SetControlValue(Meter, Level);
    if (LevelMeterLook(Meter, Level) != LevelMeterLook(Meter, shown))
        InvalidateControlArea(Meter);
}

// The effect each canvas was fed on the last tick. A canvas repaints when its effect's data
// changed, or when it is fed another effect than before (whose data may be what it was).
struct FedCanvas {
    int id;
    MORVEXSKIN_VisualEffectsOptions effect = veNoneVisualEffect;

    void Feed(MORVEXSKIN_VisualEffectsOptions Effect, bool DataChanged)
    {
        if (Effect != veNoneVisualEffect && (DataChanged || Effect != effect))
            InvalidateControlArea(id);
        effect = Effect;
    }
};

FedCanvas DeckCanvas{DeckForm_GraphicsEffectsCanvas};
FedCanvas EqualizerCanvas{EqualizerForm_EQGraphicsEffectsCanvas};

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
    const bool deckChanged = UpdateVisualEffectData(deckEffect, VisualEffectData);
    const bool eqChanged = eqEffect == deckEffect ? deckChanged : UpdateVisualEffectData(eqEffect, VisualEffectData);
    if (Targets.equalizerVisible) {
        const StereoPercent levels = UpdateLevelMeter();
        LevelLeftPercent = levels.Left;
        LevelRightPercent = levels.Right;
    }
    DeckCanvas.Feed(deckEffect, deckChanged);
    EqualizerCanvas.Feed(eqEffect, eqChanged);
}

} // namespace morvex
