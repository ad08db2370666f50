// A list box's click as the preferences pages take it: the current row changed (by the mouse or
// the keys), or the row that already was current clicked again, which runs the click once more
// (a plug-in or skin that failed can be tried again after its file was replaced).
#pragma once

#include <functional>

class QListWidget;

namespace morvex {

void OnListBoxClick(QListWidget* List, std::function<void()> Click);

} // namespace morvex
