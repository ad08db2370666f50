// The library window's actions for its skin controls; see library_window_actions.h.
#include "library/library_window_actions.h"

namespace morvex {

void ScrollLibraryToSliderValue(int Value) {}

void ShowLibraryItemFileInfo() {}

void PopupLibraryListButtonMenu(QPoint ScreenPosition) {}

} // namespace morvex
