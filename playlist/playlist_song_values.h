// Advanced playlist mode: each row keeps its own pitch, tempo, sample rate, pre-amp and ten
// equalizer band values. Moving one of those fourteen sliders stores its value in the row
// playing; starting a row sets the sliders from the row again.
#pragma once

#include "playlist/playlist_item.h"

#include <array>

namespace morvex {

// The fourteen sliders in the order they are set: pitch, tempo, sample rate, pre-amp, bands 1
// to 10.
extern const std::array<int, 14> SongValueSliders;

// The row's field a slider stores into; null for any other control.
int32_t* SongValueOfSlider(TPlayListBoxItem& Item, int ControlId);

// In advanced mode, with the current row inside the list: the slider's value goes into that
// row. Other controls change nothing; the copy of the playing song stays as it is.
void AdvancedPlaylist_SetValueToCurrentPlayListBoxItemFromPlayer(int ControlId);

// In advanced mode: each slider takes the song's value, limited to 0..100 (a damaged playlist
// file may hold anything), and runs its click procedure, so the engine takes it at once.
void ApplySongSliderValues(const TPlayListBoxItem& Song);

} // namespace morvex
