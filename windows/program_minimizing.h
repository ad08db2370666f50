// Minimizing the main window minimizes the program: the other skinned windows shown then are
// hidden with it, and restoring brings back exactly that set at the same places, each lying over
// the same windows as before.
#pragma once

class QWidget;

namespace morvex {

void HideOtherWindowsForMinimizing(const QWidget* Deck);
void ShowWindowsHiddenByMinimizing();

} // namespace morvex
