// The work of one tick of the equalizer window's 20 ms timer: the level meters take the levels
// of the previous tick, the effect data of the canvases' effects is computed from the engine's
// analysis buffers, the new levels are read, and the changed canvases and meters are repainted.
#pragma once

#include "core/settings_records.h"
#include "skin/visual_effect_data.h"

#include <cstdint>

namespace morvex {

// The meters' levels computed by the last tick (the next tick puts them on the meters).
inline int32_t LevelLeftPercent = 0;
inline int32_t LevelRightPercent = 0;

// Effects whose data the timer computes (the bars and oscilloscopes); none, the pre-amp line and
// the plug-in effect are drawn without it.
bool VisualEffectNeedsData(int Effect);

// The effect whose data a canvas is fed: its setting, when the canvas is visible in the loaded
// skin and the effect is drawn from data; none otherwise (a canvas the skin hides shows nothing,
// so nothing is computed or repainted for it).
MORVEXSKIN_VisualEffectsOptions FedEffect(int Canvas, int Setting);

// What one tick serves: the main window's canvas always (the tick runs only while the main
// window is visible), the equalizer's canvas and meters only while its window is visible.
struct EqualizerTickTargets {
    bool equalizerVisible = false;
};

// One tick. The data goes to VisualEffectData, the levels to LevelLeftPercent and
// LevelRightPercent; only a fed canvas whose picture changes (its effect's data changed, or it
// was fed another effect) and a meter whose look changes are repainted. An effect shown on both
// canvases is computed once: the second computation would read the same buffers.
void RunEqualizerTick(const EqualizerTickTargets& Targets);

} // namespace morvex
