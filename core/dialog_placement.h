// Where a dialog opens: centred over the window it belongs to (its parent's window, else the
// window the user was working in), inside that window's screen; with neither, in the middle of
// the screen. The application object applies it to every dialog as it is shown, so no dialog
// opens at the screen's corner, unless the dialog placed itself while it was being shown (the
// dialogs that open centred on the desktop, wherever the user was working).
#pragma once

class QWidget;

namespace morvex {

void PlaceDialogOverOwner(QWidget& Dialog);
// The window's frame in the middle of its screen. The frame is known once the window was shown;
// before, the window's own area stands for it.
void CentreOnDesktop(QWidget& Window);

} // namespace morvex
