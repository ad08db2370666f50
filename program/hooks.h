// Fills the hooks by which the lower folders ask the higher ones (the `*_hooks.h` header of each
// folder), all from here, once every window exists. A hook that a window fills from its own
// instance while it lives (the equalizer, the main window's timer) is left as that window set it.
#pragma once

namespace morvex {

void InstallHooks();

} // namespace morvex
