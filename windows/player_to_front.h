// Bringing the running player to the user's eyes when it is started a second time with no
// files: its main window back from the taskbar or the tray, its shown windows raised.
#pragma once

namespace morvex {

void BringPlayerToFront();

} // namespace morvex
