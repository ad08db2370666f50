// Per-row slider values of advanced playlist mode; see playlist_song_values.h.
#include "playlist/playlist_song_values.h"

#include "core/settings_records.h"
#include "playlist/playlist_state.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_slider_values.h"
#include "skin/skin_window_operations.h"

#include <algorithm>

namespace morvex {

const std::array<int, 14> SongValueSliders = {
    DeckForm_PitchImage,
    EqualizerForm_EQTempoImage,
    EqualizerForm_EQSampleRateImage,
    EqualizerForm_EQPreAmpImage,
    EqualizerForm_EQBand1Image,
    EqualizerForm_EQBand1Image + 2,
    EqualizerForm_EQBand1Image + 4,
    EqualizerForm_EQBand1Image + 6,
    EqualizerForm_EQBand1Image + 8,
    EqualizerForm_EQBand1Image + 10,
    EqualizerForm_EQBand1Image + 12,
    EqualizerForm_EQBand1Image + 14,
    EqualizerForm_EQBand1Image + 16,
    EqualizerForm_EQBand1Image + 18,
};

int32_t* SongValueOfSlider(TPlayListBoxItem& Item, int ControlId)
{
    switch (ControlId) {
    case DeckForm_PitchImage: return &Item.PitchValue;
    case EqualizerForm_EQTempoImage: return &Item.TempoValue;
    case EqualizerForm_EQSampleRateImage: return &Item.SampleRateValue;
    case EqualizerForm_EQPreAmpImage: return &Item.PreAmpValue;
    default: break;
    }
    const int band = ControlId - EqualizerForm_EQBand1Image;
    if (band >= 0 && band < 2 * int(Item.EQBandValues.size()) && band % 2 == 0)
        return &Item.EQBandValues[size_t(band / 2)];
    return nullptr;
}

void AdvancedPlaylist_SetValueToCurrentPlayListBoxItemFromPlayer(int ControlId)
{
    PlaylistModel& list = PlayListBox();
    if (!Options_PlaylistAdvancedMode.Value || !list.ValidRow(CurrentPlaylistIndex))
        return;
    TPlayListBoxItem item = list.Item(CurrentPlaylistIndex);
    int32_t* value = SongValueOfSlider(item, ControlId);
    if (!value)
        return;
    *value = GetControlValue(ControlId);
    list.ReplaceItem(CurrentPlaylistIndex, std::move(item));
}

void ApplySongSliderValues(const TPlayListBoxItem& Song)
{
    if (!Options_PlaylistAdvancedMode.Value)
        return;
    TPlayListBoxItem values = Song;
    for (const int slider : SongValueSliders) {
        // The value is the control's own too, so the click procedure that stores the slider's
        // value back into the row finds the row's value even where no knob moves (no skin).
        const int value = std::clamp(*SongValueOfSlider(values, slider), 0, 100);
        SetControlValue(slider, value);
        SetControlValueAndExecute(slider, 0, 100, value);
    }
    // Nothing else repaints the equalizer window's knobs until it is drawn again whole.
    RepaintMovedSliders(SongValueSliders);
}

} // namespace morvex
