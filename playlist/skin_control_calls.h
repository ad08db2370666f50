// The play routine's calls down into the skin controls: a control's value, a slider's value set
// without its click, and whether a control is visible. They are the skin's own accessors; tests
// put stand-ins in their place to script the values and watch what the play routine sets, and
// an emptied call is skipped (the values the engine holds are then handed over again).
#pragma once

#include "skin/skin_control_accessors.h"
#include "skin/skin_control_table.h"
#include "skin/skin_slider_values.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace morvex {

struct SkinControlCallSet {
    std::function<int32_t(int32_t ControlID)> GetControlValue = [](int32_t Id) { return morvex::GetControlValue(Id); };
    std::function<void(int32_t ControlID, int32_t Value)> SetSliderValueAny = [](int32_t Id, int32_t Value) {
        morvex::SetSliderValueAny(Id, Value);
    };
    std::function<bool(int32_t ControlID)> IsControlVisible = [](int32_t Id) {
        return SkinControlTable[size_t(Id)].Visible;
    };
};

inline SkinControlCallSet SkinControlCalls;

} // namespace morvex
