// What the play routine asks of the windows around the playlist: the skin controls, the
// song-title windows, the equalizer, the main window and the visuals screen. The windows install
// their parts when they are made (the equalizer's timer and the main window's timer fill theirs
// from their own instances); a part left unset is skipped, so the routine runs without windows
// (tests, or before the windows exist) and tests watch or script what it asks.
#pragma once

#include "engine/audio_engine_interface.h"
#include "playlist/playlist_item.h"

#include <QRandomGenerator>
#include <cstdint>
#include <functional>

namespace morvex {

struct PlayRoutineSeams {
    // Skin control accessors: a control's value, a slider's value set without its click, a
    // simulated click (the control's click procedure), and whether a control is visible.
    std::function<int32_t(int32_t ControlID)> GetControlValue;
    std::function<void(int32_t ControlID, int32_t Value)> SetSliderValueAny;
    std::function<void(int32_t ControlID)> ClickSkinControl;
    std::function<bool(int32_t ControlID)> IsControlVisible;

    // The artist and title windows (41, 42) from the song with the skin's title templates and
    // the song's number in the list, their scrolling positions back at the start.
    std::function<void(const TPlayListBoxItem& Song, int32_t Number)> ShowSongTitles;

    // The equalizer window hands its values to the engine again (the equalizer was switched on).
    std::function<void()> HandEqualizerValuesToEngine;

    // Playback started or resumed (the equalizer's timer ticks again while the player plays).
    std::function<void()> PlaybackStarted;

    // The main window: a new item was prepared (the player no longer counts as stopped; the
    // file-type glyphs show its media type).
    std::function<void(MORVEX_AUDIOVIDEO_API_MediaFileType MediaType)> ShowNewItem;

    // The visuals: the visualisation plug-in chosen for the visuals screen, and the screen.
    std::function<void()> StartSelectedVisPlugin;
    std::function<void()> StopSelectedVisPlugin;
    std::function<bool()> IsVisualsScreenVisible;

    // Random row draws: a number from 0 to Bound - 1 (Bound >= 1); tests script their own.
    std::function<int32_t(int32_t Bound)> Random = [](int32_t Bound) {
        return int32_t(QRandomGenerator::global()->bounded(Bound));
    };
};

inline PlayRoutineSeams PlaySongSeams;

} // namespace morvex
