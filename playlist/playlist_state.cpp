// The player's playlist; see playlist_state.h.
#include "playlist/playlist_state.h"

namespace morvex {

PlaylistModel& PlayListBox()
{
    static PlaylistModel list(CurrentPlaylistIndex);
    return list;
}

} // namespace morvex
