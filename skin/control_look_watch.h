// Which controls look different since the last look: the main window's timer rebuilds its texts
// and glyphs on every tick, but repaints only the controls whose shown state really changed, so
// an unchanged time text or a player at rest costs no drawing at all.
#pragma once

#include "skin/skin_control_sets.h"

#include <QString>
#include <array>
#include <cstdint>

class QWidget;

namespace morvex {

class ControlLookWatch {
public:
    // The watched controls among `ids` whose shown state (text, lit state, knob, value) differs
    // from the last call; remembers the present state for the next one. The first call finds
    // every control changed.
    SkinControlIdSet TakeChanged(const SkinControlIdSet& ids);

private:
    struct Look {
        QString text;
        int32_t mouseState = -1;
        int32_t toggleState = -1;
        int32_t posX = INT32_MIN;
        int32_t posY = INT32_MIN;
        int32_t value = INT32_MIN;
        bool visible = false;
        bool operator==(const Look&) const = default;
    };
    std::array<Look, SkinControlCount> m_looks;
};

// Repaints the rectangles of the controls among `watched` that the watch finds changed; without
// a control repaint callback (no skinned window layer, as in some tests) `window` as a whole.
void RepaintChangedControls(ControlLookWatch& Watch, const SkinControlIdSet& Watched, QWidget* Window);

} // namespace morvex
