// The small displays of the main window that its timer rebuilds on every tick: the two time
// texts, the file-type glyph code of the opened item, the mono/stereo state of the channel
// count, the CPU text and the task-bar title's rotation. Kept apart from the timer so each rule
// is reached without a window.
#pragma once

#include "core/settings_records.h"
#include "skin/player_display_state.h"

#include <QString>
#include <cstdint>

namespace morvex {

// "mm:ss" with at least two digits each; minutes are not limited (a three-hour file shows
// "180:00"). A negative value counts as 0.
QString FormatPlayerTime(int64_t Seconds);

// Builds PlayingTimeText and TotalTimeText from the engine's position (or, while the position
// slider is dragged, the time under the mouse) and the length, and puts them on the two time
// windows (hint and text). An internet stream always shows the elapsed time.
void UpdateTimeDisplay(TimeDisplayModeOptions Mode);

// FileTypeGlyphCode from the media type of the item just opened; an unsupported item sets the
// player back to stopped (the glyphs run their idle animation), input-plug-in kinds change nothing.
void SetFileTypeButtonState();

msMonoStereoState SetMonoStereoState(uint8_t Channels);

// The CPU load as fixed-point text with five decimals; not-a-number and infinities give "0.00000".
QString FormatCpuUsage(double Percent);

// A new skin starts the displays afresh: scrolling from the start, not paused, no blink, the
// player stopped with its glyph animation at the beginning.
void ResetDeckDisplayState();

// Title moved left by one character (its first character goes to the end); a character is one
// Unicode code point, so a letter outside the basic plane is never split.
QString RotateTitleLeft(const QString& Title);

} // namespace morvex
