// What the click procedures hand to playlist features that arrive later: the advanced playlist's
// per-song values, and the playlist window's pop-up menus and file information. Each owner
// installs its part; until then the control does nothing.
#pragma once

#include <QPoint>
#include <functional>

namespace morvex {

struct ClickProcedureSeamsRecord {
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
