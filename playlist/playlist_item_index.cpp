// The list's item index; see playlist_item_index.h.
#include "playlist/playlist_item_index.h"

#include "core/call_hook.h"
#include "playlist/playlist_state.h"
#include "playlist/playlist_window_callbacks.h"

namespace morvex {

void MakePlaylistItemIndex(PlaylistModel& List, int Row)
{
    // An out-of-range row leaves even the current selection untouched.
    if (!List.ValidRow(Row))
        return;
    {
        // The bracket makes clearing all marks and marking one row reach subscribers as a single
        // change.
        PlaylistUpdate update(List);
        List.SetAllSelected(false);
        List.SetSelected(Row, true);
    }
    // Addresses are compared: only the player's playlist tells its window to scroll to the row.
    if (&List == &PlayListBox())
        CallHook(PlaylistWindowCallbacks.ShowItemIndex, Row);
}

} // namespace morvex
