// The style's "open folder" picture on the small buttons that choose a folder. The style reads
// it from picture files, and reading the first of them loads every picture-format plug-in of
// the toolkit; the dialogs that hold these buttons are made at start-up but mostly never
// opened, so the picture is given when a button is first shown.
#pragma once

class QToolButton;

namespace morvex {

// The tool button gets the picture once, at its first show.
void GiveFolderIconWhenShown(QToolButton& Button);

} // namespace morvex
