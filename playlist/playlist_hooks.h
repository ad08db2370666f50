// What the playlist asks of the windows around it. The play routine: the skin controls, the
// song-title windows, the equalizer, the main window, the visuals screen and the playlist
// window's cursor. Adding: the skin loading, the playlist's repaint and busy cursor. The program
// fills them at start (program/hooks.cpp); the equalizer, its timer, the main window's timer and
// the playlist window fill their own parts while they live. A part left unset is skipped, so the
// playlist runs without windows (tests, or before the windows exist) and tests watch or script
// what it asks.
#pragma once

#include "engine/audio_engine_interface.h"
#include "playlist/playlist_item.h"

#include <cstdint>
#include <functional>

namespace morvex {

struct PlaylistHookSet {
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

    // The playlist window: Row of the playlist becomes the row its keys and file menu work on,
    // scrolled into view.
    std::function<void(int Row)> ShowItemIndex;
};

inline PlaylistHookSet PlaylistHooks;

// What adding asks of the windows around the playlist. A part left unset is skipped.
struct PlaylistAddingHookSet {
    // The main window loads the skin named in Options_SkinToBeLoaded.
    std::function<void()> LoadSkin;
    // The list box and the playlist window repaint, the scroll bar always shown.
    std::function<void()> RepaintPlaylist;
    // The list box shows or drops the busy cursor around the Add Files dialog.
    std::function<void(bool Busy)> ShowBusyCursor;
};
inline PlaylistAddingHookSet PlaylistAddingHooks;

} // namespace morvex
