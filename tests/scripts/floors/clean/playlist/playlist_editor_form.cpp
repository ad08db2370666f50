// The playlist window sets its folder's callback.
#include "playlist/play_row_choice.h"
#include "playlist/playlist_window_callbacks.h"

void CreatePlaylistEditor()
{
    PlaylistWindowCallbacks.RepaintPlaylist = [] {};
}
