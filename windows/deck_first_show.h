// Whether the main window's first show is still to come: the start-up tail (binding the click
// procedures, starting the window timers) runs there, and what needs it waits until then.
#pragma once

namespace morvex {

// True from program start until the first show has run the start-up tail.
inline bool DeckFirstShowPending = false;

} // namespace morvex
