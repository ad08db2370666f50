// The window timers that run together: the main window switches them all on at the end of its
// first show and off at the start of its close query (EnableFormTimers, DisableFormTimers).
// Each window registers one switch and decides for itself what "on" means; the equalizer's
// timer, for example, ticks only while its window is visible and the player plays.
#pragma once

#include <functional>

namespace morvex {

using FormTimerSwitch = std::function<void(bool Enabled)>;

// Registers a window's switch. A switch registered while the timers are on is switched on at
// once. The handle removes it again (a window that goes away before the program ends).
int RegisterFormTimer(FormTimerSwitch Switch);
void UnregisterFormTimer(int Handle);

void EnableFormTimers();
void DisableFormTimers();
bool FormTimersEnabled();

} // namespace morvex
