// The mouse protocol of the skinned windows: what a press, a move and a release do to the skin
// controls, the click procedures, and the window's position and size. The window base's mouse
// handlers call these, and simulated clicks arrive through the same handlers, so a simulated
// click and a real one run the same code.
//
// Outline:
//   press   (left button, skin loaded): remember the point; find the control under it. Over the
//           background: capture the mouse and start a magnet drag, a resize from the bottom-right
//           corner zone (the last 15 pixels each way) when the magnet allows resizing, else a
//           move. Over a control: draw it pressed; a slider takes the value under the mouse.
//   move    the cursor shows the corner zone; while the left button holds what was pressed:
//           move the window (through the magnet) while the mouse is over the background, or let
//           the slider follow the mouse, running its click procedure at once (position sliders
//           only on release); a resize (through the magnet) follows the mouse anywhere; the hint
//           follows the control under the mouse.
//   release (any button): the press ends; over the pressed control it is a click, elsewhere a
//           toggle keeps its state and a slider still takes its last value and runs; after a
//           double click a slider returns to 50; the drag and capture end.
//
// The click procedures may click other controls, load another skin or close the window: the
// protocol keeps its own copies of the pressed id and of the procedure it runs, and stops once
// the window is gone. An exception from a click procedure is reported after the release has
// ended the press, so the window stays usable.
#pragma once

#include <Qt>

namespace morvex {

class SkinFormSurface;

// Steps of a window resize, in pixels.
constexpr int SkinResizeGrid = 50;
// The bottom-right corner zone that starts a resize: points past width - 16 and height - 16.
constexpr int SkinResizeCornerZone = 16;

void SkinFormMouseDown(SkinFormSurface& Window, Qt::MouseButton Button, int X, int Y);
void SkinFormMouseMove(SkinFormSurface& Window, Qt::MouseButtons Shift, int X, int Y);
void SkinFormMouseUp(SkinFormSurface& Window, int X, int Y);

// The open button panel: points relative to the panel.
void SkinPanelMouseDown(SkinFormSurface& Window, Qt::MouseButton Button, int X, int Y);
void SkinPanelMouseUp(SkinFormSurface& Window, int X, int Y);

} // namespace morvex
