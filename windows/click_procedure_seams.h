// What the click procedures hand to windows and playlist features that arrive later: the
// preferences dialog's pages, the advanced playlist's per-song values, and the playlist window's
// pop-up menus and file information. Each owner installs its part; until then the control does
// nothing.
#pragma once

#include <QPoint>
#include <functional>

namespace morvex {

struct ClickProcedureSeamsRecord {
    // Shows the preferences dialog at a page (0 About, 6 visualisation plug-ins, 7 DSP plug-ins).
    std::function<void(int Page)> ShowPreferencesPage;
    // Advanced playlist mode: the slider's value becomes the song's own value of the row playing.
    // Only called while that row lies inside the list.
    std::function<void(int ControlId)> AdvancedPlaylist_SetValueToCurrentPlayListBoxItemFromPlayer;
    // The playlist window's display-method and sort menus, popped up at a screen point.
    std::function<void(QPoint ScreenPosition)> PopupDisplayMethodMenu;
    std::function<void(QPoint ScreenPosition)> PopupSortPlaylistMenu;
    // Information on the selected playlist row.
    std::function<void()> FileInformationClick;
};

inline ClickProcedureSeamsRecord ClickProcedureSeams;

} // namespace morvex
