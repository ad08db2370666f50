// Where a dialog opens: centred over the window it belongs to (its parent's window, else the
// window the user was working in), inside that window's screen; with neither, in the middle of
// the screen. The application object applies it to every dialog as it is shown, so no dialog
// opens at the screen's corner, unless the dialog placed itself while it was being shown (the
// windows that open centred on the desktop, wherever the user was working).
#pragma once

class QWidget;

namespace morvex {

void PlaceDialogOverOwner(QWidget& Dialog);

// The part of the desktop a window is centred in.
enum class DesktopArea {
    // The screen the window stands on (where it was last), without the desktop's panels.
    OwnScreenWorkArea,
    // The primary screen without the panels, wherever the window was moved before.
    PrimaryScreenWorkArea,
    // The whole primary screen, panels included.
    PrimaryScreen,
};

// The window's own area in the middle of Area. A move places the frame, which the desktop knows
// only once the window was shown, and may forget again while it is hidden; the frame's offset is
// taken off, so every opening comes to the same place whether the frame is known or not.
void CentreOnDesktop(QWidget& Window, DesktopArea Area = DesktopArea::OwnScreenWorkArea);

} // namespace morvex
