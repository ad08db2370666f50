// The player's playlist; see playlist_state.h.
#include "playlist/playlist_state.h"

#include "playlist/sorting_options.h"
#include "skin/skin_control_table.h"

namespace morvex {

PlaylistModel& PlayListBox()
{
    // The list is built on the first call and bound to CurrentPlaylistIndex, so its current row is
    // the saved setting.
    static PlaylistModel list(CurrentPlaylistIndex);
    return list;
}

void InitialisePlaylistState()
{
    PlaylistSortOption = srSortByFilename;
    PlaylistDeletingItem = false;
    PlaylistReadingTags = false;
    CurrentSong.ArtistName = SkinWelcomeText();
}

} // namespace morvex
