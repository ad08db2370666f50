// What skin loading asks of the windows and the plug-in hosts above the skin: the windows' part
// of a skin load (laid out, their settings collected and put back, their list fonts and colours,
// repainted) and the unpacking of archived skins. They are filled at start by
// InstallSkinnedWindows (skinned_windows.h, with the program's windows) and InstallInputPluginHost
// (plugins/), and each window that shows list text chains its own step when it is made; see
// program/hooks.cpp for the whole list. An unset hook is skipped.
#pragma once

#include "skin/skin_files.h"

#include <QString>
#include <functional>

namespace morvex {

struct SkinLoadHooks {
    // Collects the settings from the windows and controls and saves them. Called only while the
    // previous skin is fully loaded, so a skin that failed never overwrites the saved settings;
    // FirstSkinLoadPending is cleared once a load has put the stored settings on the controls.
    std::function<void()> saveAllSettings;
    // Puts the text settings on the playlist list and the library grid (PutPlaylistTextSettings,
    // PutDatabaseTextSettings with the windows' own controls).
    std::function<void()> putTextSettings;
    // Clears the main window's scrolling positions, pause blink and player-state flags.
    std::function<void()> resetDeckDisplayState;
    // Sizes and lays out the six windows from their root controls, with their magnets' minimum
    // sizes, resize steps and resize switches, the window id sets and the list placements.
    std::function<void()> layoutWindows;
    // Puts the settings (just read again) on the windows and controls.
    std::function<void()> applySettingsToWindows;
    // Repaints all six windows.
    std::function<void()> invalidateWindows;
};
SkinLoadHooks& SkinLoaderHooks();
// Adds a window's text-settings step after the ones installed before it, so every window that
// shows list text gets the skin's settings at each load.
void ChainPutTextSettings(std::function<void()> Step);

// Unpacks an archived skin into Folder: a compressed skin through its own input plug-in, any
// other archive through its skin-archive plug-in; true when the plug-in opened it. The input
// plug-in host (plugins/) stands above the skin and fills it (InstallInputPluginHost); while it
// is unset no archived skin unpacks.
using SkinUnpacker = std::function<bool(const QString& SkinName, SkinType Type, const QString& Folder)>;
SkinUnpacker& SkinArchiveUnpacker();

} // namespace morvex
