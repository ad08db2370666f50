// The skin control access in use; see skin_control_access.h.
#include "skin/skin_control_access.h"

#include "skin/skin_control_table.h"

namespace morvex {
namespace {

StringIdentStructure& Record(int id) { return SkinControlTable[static_cast<size_t>(id)]; }

// The record accessors on the live table; finding controls and painting wait for the skin's hit
// testing and painters, which replace these members when they are installed.
SkinControlAccess TableAccess()
{
    SkinControlAccess access;
    access.FindControlAt = [](const SkinControlIdSet&, int defaultId, int, int) { return defaultId; };
    access.SetControlMouseState = [](int id, SkinControlMouseEvents state) {
        Record(id).MouseState = state;
        if (state == meMouseUp)
            Record(id).ToggleState = Record(id).ToggleState == meMouseNOTClicked ? meMouseClicked : meMouseNOTClicked;
    };
    access.SetControlPosition = [](int id, int x, int y) {
        if (Record(id).Visible) {
            Record(id).PosX = x;
            Record(id).PosY = y;
        }
    };
    access.SetSliderValueAny = [](int id, int value) {
        if (Record(id).Kind == MORVEXSkinSliderControl)
            Record(id).Value = value;
    };
    access.GetSliderValueFromPosition = [](int id) { return Record(id).Value; };
    access.GetControlValue = [](int id) { return Record(id).Value; };
    access.SetControlChecked = [](int id, bool checked) {
        Record(id).ToggleState = checked ? meMouseClicked : meMouseNOTClicked;
    };
    access.IsControlChecked = [](int id) { return Record(id).ToggleState == meMouseClicked; };
    access.PaintSkinForm = [](const SkinControlIdSet&, TSkinUnitTemplateForm&, QPainter&) {};
    access.PaintOpenPanel = [](int, QPainter&) {};
    return access;
}

} // namespace

SkinControlAccess& SkinControls()
{
    static SkinControlAccess access = TableAccess();
    return access;
}

} // namespace morvex
