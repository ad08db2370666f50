// The list's item index; see playlist_item_index.h.
#include "playlist/playlist_item_index.h"

#include "playlist/playlist_hooks.h"
#include "playlist/playlist_state.h"

namespace morvex {

void MakePlaylistItemIndex(PlaylistModel& List, int Row)
{
    if (!List.validRow(Row))
        return;
    {
        PlaylistUpdate update(List);
        List.setAllSelected(false);
        List.setSelected(Row, true);
    }
    if (&List == &PlayListBox() && PlaylistHooks.ShowItemIndex)
        PlaylistHooks.ShowItemIndex(Row);
}

} // namespace morvex
