// The play routine's skin-control seams; see play_routine_windows.h.
#include "windows/play_routine_windows.h"

#include "playlist/play_routine_seams.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_table.h"
#include "skin/skin_slider_values.h"
#include "windows/click_procedures.h"
#include "windows/equalizer_controls.h"
#include "windows/visuals_screen_form.h"

namespace morvex {

namespace {

// A seam another window already filled stays as it is.
template <class Fn, class Value>
void FillIfEmpty(Fn& seam, Value value)
{
    if (!seam)
        seam = std::move(value);
}

} // namespace

void InstallPlayRoutineWindowSeams()
{
    PlayRoutineSeams& seams = PlaySongSeams;
    FillIfEmpty(seams.GetControlValue, [](int32_t id) { return GetControlValue(id); });
    FillIfEmpty(seams.SetSliderValueAny, [](int32_t id, int32_t value) { SetSliderValueAny(id, value); });
    FillIfEmpty(seams.ClickSkinControl, [](int32_t id) { ClickControlInItsWindow(id); });
    FillIfEmpty(seams.IsControlVisible, [](int32_t id) { return SkinControlTable[size_t(id)].Visible; });
    FillIfEmpty(seams.HandEqualizerValuesToEngine, [] { ApplyEqualizer(); });
    FillIfEmpty(seams.IsVisualsScreenVisible, [] { return VisualsScreenForm && VisualsScreenForm->isVisible(); });
}

} // namespace morvex
