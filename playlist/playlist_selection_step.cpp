// The selection step of the up and down buttons; see playlist_selection_step.h.
#include "playlist/playlist_selection_step.h"

namespace morvex {

void StepPlaylistSelection(PlaylistModel& list, int step)
{
    const int rows = list.Count();
    if (rows == 0)
        return;
    const int first = list.FirstSelected();
    const int target = first < 0 ? (step < 0 ? rows - 1 : 0) : ((first + step) % rows + rows) % rows;
    PlaylistUpdate update(list);
    if (first >= 0)
        list.SetSelected(first, false);
    list.SetSelected(target, true);
}

} // namespace morvex
