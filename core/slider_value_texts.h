// The read-out texts shown beside the sliders while they are dragged. The audio engine writes
// them when it applies a slider (volume, balance, pitch, tempo, rate, equalizer) and the skin
// painter draws them; they live for the whole run.
#pragma once

#include <QString>
#include <array>

namespace morvex {

// Indexes of SliderValueTexts.
enum SliderValueTextIndex {
    svtVolume = 0,
    svtBalance = 1,
    svtPitch = 2,
    svtPosition = 3,
    svtTempo = 4,
    svtSampleRate = 5,
    svtPreAmp = 6,
    svtFirstEQBand = 7, // bands 1..10 at 7..16
    svtCount = 17
};

// Empty at start. Main thread only.
extern std::array<QString, svtCount> SliderValueTexts;

} // namespace morvex
