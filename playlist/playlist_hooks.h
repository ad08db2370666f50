// What the playlist asks of the windows above it. The play routine: a click on a skin control,
// the song-title windows, the equalizer, the main window and the visuals screen. Adding: the
// skin loading. The program fills them at start (program/hooks.cpp); the equalizer, its timer
// and the main window's timer fill their own parts while they live. A part left unset is
// skipped, so the playlist runs without windows (tests, or before the windows exist) and tests
// watch or script what it asks. The playlist window's own parts are callbacks
// (playlist_window_callbacks.h).
#pragma once

#include "engine/audio_engine_interface.h"
#include "playlist/playlist_item.h"

#include <cstdint>
#include <functional>

namespace morvex {

struct PlaylistHookSet {
    // A simulated click on a skin control (the control's click procedure, in its window). The
    // skin's own values are plain calls down: skin_control_calls.h.
    std::function<void(int32_t ControlID)> ClickSkinControl;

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
};

inline PlaylistHookSet PlaylistHooks;

// What adding asks of the windows around the playlist. A part left unset is skipped.
struct PlaylistAddingHookSet {
    // The main window loads the skin named in Options_SkinToBeLoaded.
    std::function<void()> LoadSkin;
};
inline PlaylistAddingHookSet PlaylistAddingHooks;

} // namespace morvex
