// What the "Audio Library Options" page stores: the value tables of its lists and sliders and,
// for each control, the function that writes the setting and the engine's copy (telling the
// engine at once where it must know) and gives the text the page shows beside the control.
#pragma once

#include "core/settings_records.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace morvex {

inline constexpr std::array<int32_t, 5> DSPSamplingRates{96000, 48000, 44100, 22050, 11025};

// "96000 Hz", ... in table order.
QStringList SamplingRateItems();
// The item of Rate, or -1 when the table lacks it.
int SamplingRateItemIndex(int32_t Rate);
// Stores the rate of the item (used from the next start); false for an index outside the
// table, which changes nothing.
bool StoreSamplingRate(int Index);
// What the page says after a change: the rate is used from the next start.
QString SamplingRateChangedText(int32_t Rate);

// "Digital Playback", "Analog Playback".
QStringList CDPlaybackMethodItems();
void StoreCDPlaybackMethod(int Index);

// The value text of the buffer and fade sliders: "500 ms".
QString MillisecondsText(int Position);

// Each gives the value text shown beside its slider.
QString StoreBufferLength(int Position);
QString StoreFadePeriod(int Position);
void StoreInterpolation(bool Disabled);
QString StorePanSeparation(int Position);

// The three module mode sliders (0 to 2): ramping, surround and playback mode.
struct ModuleModeSlider {
    const char* Control;
    const char* Caption;
    std::array<const char*, 3> Labels;
    SettingsVariableIntegerRecord* Setting;
    int16_t* Engine;
};
const std::array<ModuleModeSlider, 3>& ModuleModeSliders();
// The label of the position, empty for one outside 0 to 2.
QString ModuleModeLabel(const ModuleModeSlider& Slider, int Position);
// The engine's copy and the setting take the position; gives ModuleModeLabel.
QString StoreModuleMode(const ModuleModeSlider& Slider, int Position);

// The registered audio engine's version, and "Supported"/"Unsupported" for 32-bit samples.
QString AudioLibraryVersionText();
QString FloatSupportText();

} // namespace morvex
