// What the main window shows before anything has been played, and the switch of its scrolling
// texts. The built-in skin's start routine (RegisterDefaultSkinResources) sets these once, before
// any window exists; the main window's timer, the mouse protocol and the external-control
// interface read and update them afterwards.
#pragma once

#include <QString>
#include <cstdint>

namespace morvex {

// Which of the mono and stereo glyphs are lit, by the channel count of what plays (0, 1, 2, 3+).
enum msMonoStereoState : uint8_t {
    msNULLOutput = 0,
    msMonoOutput = 1,
    msStereoOutput = 2,
    msSurroundOutput = 3,
};

// The main window's timer scrolls the artist and title windows while this is set; a slider
// press clears it so the artist window keeps the slider's read-out, the release sets it again.
inline bool TextScrollingEnabled = true;
// Last texts of the time, bit-rate and sample-rate windows.
inline QString PlayingTimeText = QStringLiteral("00:00");
inline QString TotalTimeText = QStringLiteral("00:00");
inline QString KbpsText = QStringLiteral("000");
inline QString KHzText = QStringLiteral("44100");
inline msMonoStereoState OutputChannelState = msNULLOutput;

// The time window's blink while paused: the phase, and the time text it hides meanwhile.
inline bool PlayerPausedFlag = false;
inline bool TimeBlinkPhase = false;
inline QString SavedTimeText;
// While stopped, the file-type glyphs run an animation through the codes 0..9; playing, the
// code 10..14 lights the glyph of the media type.
inline bool PlayerStoppedFlag = true;
inline int FileTypeGlyphCode = 0;
// The step counters of the artist and title windows' text effects (reset by a skin load).
inline int32_t SongArtistScrollStep = 0;
inline int32_t SongTitleScrollStep = 0;

} // namespace morvex
