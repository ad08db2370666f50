// The main window's update timer: every 400 ms while the window timers run it moves on at the
// end of a song and brings every display of the main window up to date (position, times, pause
// blink, glyphs, rates, stream texts, CPU load, scrolling texts, the task-bar title), then
// repaints only the controls whose look changed.
#pragma once

class QWidget;

namespace morvex {

// What the timer hands to parts built elsewhere goes through preferences_calls.h (the CPU
// label) and deck_timer_tick.h (the now-playing record).

// One tick.
void MORVEX_TimerTimer();

// Gives the main window its timer, switched with the other window timers (form_timers.h), so
// it starts with them at the end of the first show; and lets the play routine show a new item's
// file type.
void InstallDeckTimer(QWidget& DeckWindow);

} // namespace morvex
