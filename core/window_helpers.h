// Placing and undecorating the player's top-level windows. The skinned windows draw their
// own frames and snap to each other, so they move and size themselves and ask the window
// manager for no decorations.
#pragma once

class QWidget;

namespace morvex {

// Moves the form's top-level window when Left or Top differ from its position and resizes it
// when Width or Height differ from its size; nothing happens when nothing changed.
void MoveResizeWindow(QWidget& Form, int Left, int Top, int Width, int Height);

// Asks the window manager to draw no frame or title bar for the form's top-level window.
// A window that already has none is left alone (it is called at every activation, and
// changing the flags would hide and show the window again).
void SetWindowUndecorated(QWidget& Form);

// Called by the skinned windows' mouse-down handling; nothing to do on this platform.
void SkinMouseDownHook1();
void SkinMouseDownHook2();

} // namespace morvex
