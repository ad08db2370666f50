// What the media library window's skin controls ask of the window: scrolling its grid, the
// file information of the selected entry and the list button's menu.
#pragma once

#include <QPoint>

namespace morvex {

// The grid's top row from the scroll slider's value (0..100).
void ScrollLibraryToSliderValue(int Value);
// File information of the selected library entry.
void ShowLibraryItemFileInfo();
// Pops up the list button's menu (import, remove all, ...) at a screen position.
void PopupLibraryListButtonMenu(QPoint ScreenPosition);

} // namespace morvex
