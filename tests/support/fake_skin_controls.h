// A stand-in for the skin's hit testing and slider rules in window tests: controls are found by
// their rectangles on the live control table (the highest id wins; kinds the hit test passes
// over are skipped), and horizontal or vertical sliders map values 0..100 linearly onto their
// tracks. Installed for the lifetime of the object, with the previous access put back after.
#pragma once

#include "skin/skin_control_access.h"
#include "skin/skin_control_table.h"

#include <algorithm>

namespace morvex::test {

class FakeSkinControls {
public:
    FakeSkinControls() : m_saved(SkinControls())
    {
        SkinControlAccess& access = SkinControls();
        access.FindControlAt = [](const SkinControlIdSet& set, int defaultId, int x, int y) {
            int found = defaultId;
            for (int id = 1; id < Form_NullControl; ++id) {
                const StringIdentStructure& c = SkinControlTable[static_cast<size_t>(id)];
                if (!set.test(static_cast<size_t>(id)) || !c.Visible || NonHitTestKinds.test(c.Kind) || id == defaultId)
                    continue;
                const QPoint origin = WindowPosition(id);
                if (x >= origin.x() && x < origin.x() + c.Width && y >= origin.y() && y < origin.y() + c.Height)
                    found = id;
            }
            return found;
        };
        access.SetSliderValueAny = [](int id, int value) {
            StringIdentStructure& c = SkinControlTable[static_cast<size_t>(id)];
            const int v = std::clamp(value, 0, 100);
            const QPoint origin = WindowPosition(id);
            if (c.Vertical)
                SetPosition(id, c.PosX, origin.y() + c.Height * (100 - v) / 100);
            else
                SetPosition(id, origin.x() + c.Width * v / 100, c.PosY);
            if (c.Kind == MORVEXSkinSliderControl)
                c.Value = v;
        };
        access.GetSliderValueFromPosition = [](int id) {
            const StringIdentStructure& c = SkinControlTable[static_cast<size_t>(id)];
            const QPoint origin = WindowPosition(id);
            const int length = c.Vertical ? c.Height : c.Width;
            const int offset = std::clamp(c.Vertical ? c.PosY - origin.y() : c.PosX - origin.x(), 0, length);
            const int value = length ? offset * 100 / length : c.Value;
            return c.Vertical ? 100 - value : value;
        };
    }
    ~FakeSkinControls() { SkinControls() = m_saved; }
    FakeSkinControls(const FakeSkinControls&) = delete;
    FakeSkinControls& operator=(const FakeSkinControls&) = delete;

    // A control's window position: its own plus its parent's, one level.
    static QPoint WindowPosition(int id)
    {
        const StringIdentStructure& c = SkinControlTable[static_cast<size_t>(id)];
        const StringIdentStructure& parent = SkinControlTable[c.ParentID];
        return c.ParentID == id ? QPoint(c.Left, c.Top) : QPoint(c.Left + parent.Left, c.Top + parent.Top);
    }

private:
    static void SetPosition(int id, int x, int y) { SkinControls().SetControlPosition(id, x, y); }

    SkinControlAccess m_saved;
};

} // namespace morvex::test
