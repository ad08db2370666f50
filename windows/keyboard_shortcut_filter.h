// Catches the player's keyboard shortcuts for the whole program, before any focused control or
// toolkit shortcut sees the key: an event filter on the application object.
#pragma once

#include <cstdint>

namespace morvex {

// The virtual key code of a toolkit key (Qt::Key): letters and digits give their upper-case
// character, F1..F24 give 112..135, the multimedia keys 173..179; any other key gives 0.
uint16_t VirtualKeyCode(int QtKey);

// Puts the filter on the application; a second call changes nothing. Keys pass untouched until
// the main window's first show has bound the click procedures.
void InstallKeyboardShortcuts();

} // namespace morvex
