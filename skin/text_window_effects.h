// How a text window's shown text (Text) follows its source text (Hint): copied, or advanced one
// step of a scrolling effect on every tick of the main window's timer; and the three small
// display operations the timer runs (the blinking time while paused, the file-type glyphs, the
// mono and stereo glyphs).
//
// A character is one Unicode code point, as the painter gives one cell to each, so no effect
// ever splits a letter.
#pragma once

#include <QString>
#include <cstdint>

namespace morvex {

// One step of Effect (a TextScrollingEffectOptions value) from Hint into Text in MaxChars
// cells; advances Step. A step left over from another effect is taken as it comes: positions and
// lengths it would make negative count as 0. Any other effect value changes nothing.
void ScrollTextWindow(int Id, int Effect, int MaxChars, int32_t& Step);

// Appends blanks to S until it has N characters; a longer S stays.
void PadRightToLength(QString& S, int N);

// While paused: flips the blink phase and swaps the time window's text with "  :  ".
void BlinkPausedTime();
// Lights the file-type glyphs by FileTypeGlyphCode; while stopped, advances the animation.
void ShowFileTypeGlyphs();
// Lights the mono and stereo glyphs by OutputChannelState.
void ShowMonoStereoGlyphs();

} // namespace morvex
