// Changed-control detection for the main window's timer; see control_look_watch.h.
#include "skin/control_look_watch.h"

#include "skin/skin_control_table.h"
#include "skin/skin_window_operations.h"

namespace morvex {

// Each set bit indexes both SkinControlTable and m_looks; text, mouse and toggle state, position,
// value and visibility are compared as one Look.
SkinControlIdSet ControlLookWatch::TakeChanged(const SkinControlIdSet& ids)
{
    SkinControlIdSet changed;
    for (size_t id = 0; id < ids.size(); ++id) {
        if (!ids.test(id))
            continue;
        const StringIdentStructure& c = SkinControlTable[id];
        Look now{c.Text, int32_t(c.MouseState), int32_t(c.ToggleState), c.PosX, c.PosY, c.Value, c.Visible};
        if (now == m_looks[id])
            continue;
        // Storing the new look means a second call with nothing altered returns an empty set, so
        // each change is reported once.
        m_looks[id] = std::move(now);
        changed.set(id);
    }
    return changed;
}

void RepaintChangedControls(ControlLookWatch& Watch, const SkinControlIdSet& Watched, QWidget* Window)
{
    const SkinControlIdSet changed = Watch.TakeChanged(Watched);
    if (changed.none())
        return;
    // Without the per-area callback the whole window is invalidated once through control 0 instead
    // of control by control.
    if (!SkinRepaintCallbacks().invalidateControlArea) {
        if (Window)
            InvalidateControl(0, Window);
        return;
    }
    for (size_t id = 0; id < changed.size(); ++id)
        if (changed.test(id))
            InvalidateControlArea(int(id));
}

} // namespace morvex
