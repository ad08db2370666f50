// What each button of the built-in skin shows: its symbol or its label. Labels are short
// enough for the 5 x 7 letters on the buttons' built-in sizes (the tiny letters take over on
// smaller buttons).
#pragma once

#include "tools/skin_generator/skin_look.h"

#include <vector>

namespace morvex::skinart {

ButtonContent ButtonFace(int id);
// Label of a toggle button or an indicator glyph.
QString ToggleLabel(int id);
// Caption of a window's title bar.
QString WindowCaption(int root);

// A label engraved on a plate at the first of the candidate places that keeps clear of the
// window's controls and of the given areas (wells drawn on the plate); nothing when none does.
void EngraveLabel(PixelCanvas& c, int root, const QString& text, const std::vector<QPoint>& candidates,
                  const std::vector<QRect>& avoid = {});
// Recessed trays behind groups of buttons: controls lying within a few pixels of each other
// share one tray, drawn one pixel around them.
void DrawButtonTrays(PixelCanvas& c, const std::vector<int>& ids);

// Candidate places around a control: left of it, right of it, above, below (centred).
std::vector<QPoint> AroundCandidates(const QRect& control, const QString& text);

} // namespace morvex::skinart
