// Slider values from knob positions and back.
#include "skin/skin_slider_values.h"

#include "skin/skin_control_accessors.h"
#include "skin/skin_control_table.h"
#include "skin/skin_hit_testing.h"
#include "skin/skin_loader.h"

#include <QImage>
#include <algorithm>

namespace morvex {
namespace {

void SetTrackValue(int Id, int v)
{
    if (SkinControlTable[Id].Kind == MORVEXSkinSliderControl)
        SkinControlTable[Id].Value = v;
}

} // namespace

void SetSliderValue(int Id, int V)
{
    if (!SkinLoaded)
        return;
    // The value is clamped before use, so the knob position and the stored track value are
    // computed from the same number.
    const int v = ClampPercent(V);
    const StringIdentStructure& c = SkinControlTable[Id];
    // Only the coordinate along the slider's axis is derived from the value; the other coordinate
    // is passed back unchanged from PosX or PosY.
    const int position = SliderPositionFromValue(v, SliderAxisOf(LiveSkinLayout(), Id), c.Vertical);
    if (c.Vertical)
        SetControlPosition(Id, c.PosX, position);
    else
        SetControlPosition(Id, position, c.PosY);
    SetTrackValue(Id, v);
}

void SetMaskedSliderValue(int Id, int V)
{
    if (!SkinLoaded)
        return;
    const int v = ClampPercent(V);
    const int threshold = MaskThresholdLevel(v);
    const QImage& mask = GetSliderMaskBitmap(Id);
    // Rows top to bottom, each left to right, only over pixels inside the mask.
    const SkinRect r = ControlWindowRect(LiveSkinLayout(), Id);
    // The scan covers the control's window rectangle cut to the mask bitmap's size, so a rectangle
    // that starts at a negative coordinate or runs past the picture edge reads no pixel outside
    // the bitmap.
    const int x0 = std::max(r.x, 0), x1 = std::min(r.x + r.width, mask.width());
    const int y0 = std::max(r.y, 0), y1 = std::min(r.y + r.height, mask.height());
    int best = -1, bestX = 0, bestY = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const int level = MaskGreyLevel(mask, x, y);
            // A negative level marks a pixel off the slider's path. Because of ">=", ties go to
            // the later pixel: with threshold 50 and level 30 at (2,1) and again at (5,4), the
            // knob goes to (5,4).
            if (level >= 0 && level <= threshold && level >= best) {
                best = level;
                bestX = x;
                bestY = y;
            }
        }
    if (best >= 0)
        SetControlPosition(Id, bestX, bestY);
    // The value is stored even when no pixel qualified and the knob stayed where it was.
    SetTrackValue(Id, v);
}

void SetSliderValueAny(int Id, int V)
{
    if (UsesSliderMask(Id))
        SetMaskedSliderValue(Id, V);
    else
        SetSliderValue(Id, V);
}

int GetSliderValueFromPosition(int Id)
{
    const StringIdentStructure& c = SkinControlTable[Id];
    if (!SkinLoaded || !c.Visible)
        return c.Value;
    if (UsesSliderMask(Id)) {
        const int level = MaskGreyLevel(GetSliderMaskBitmap(Id), c.PosX, c.PosY);
        // A knob resting on a pixel with no grey level gives back the stored value instead of a
        // guess.
        return level >= 0 ? MaskLevelPercent(level) : c.Value;
    }
    const int position = c.Vertical ? c.PosY : c.PosX;
    return SliderValueFromPosition(position, SliderAxisOf(LiveSkinLayout(), Id), c.Vertical);
}

void StepControlValue(int Id, int Min, int Max, int Step)
{
    if (Step == 0)
        return;
    const int v = SkinControlTable[Id].Value;
    // Widened to 64 bits so v + Step cannot overflow int before the limit is applied. For example,
    // v=95, Step=10, Max=100 gives 100, while v=105 with Step>0 stays 105.
    int64_t next = v;
    if (Step > 0 && v < Max)
        next = std::min<int64_t>(int64_t(v) + Step, Max);
    else if (Step < 0 && v > Min)
        next = std::max<int64_t>(int64_t(v) + Step, Min);
    SetSliderValueAny(Id, static_cast<int>(next));
    RunControlClickProcedure(Id);
}

void SetControlValueAndExecute(int Id, int Min, int Max, int V)
{
    // Min and Max may arrive in either order, and std::clamp needs the lower bound first. With
    // Min=100, Max=0 and V=150, the value becomes 100.
    SetSliderValueAny(Id, std::clamp(V, std::min(Min, Max), std::max(Min, Max)));
    RunControlClickProcedure(Id);
}

} // namespace morvex
