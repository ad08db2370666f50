// The playlist menus' defaults; see playlist_menu_actions.h.
#include "playlist/playlist_menu_actions.h"

#include "playlist/open_url_dialog_form.h"
#include "playlist/playlist_find_dialog_form.h"

namespace morvex {

PlaylistMenuActionsRecord DefaultPlaylistMenuActions()
{
    // ShowFileInfo and AddSelectedFilesToLibrary stay empty here; callers check them before
    // calling, and the windows that own them fill them in.
    PlaylistMenuActionsRecord actions;
    actions.ShowPlaylistFindDialog = &ShowPlaylistFindDialog;
    actions.ShowAddURLDialog = &ShowOpenURLDialog;
    actions.AddURLToFavourites = &AddURLToFavourites;
    actions.ConvertFile = ConvertWithEngine;
    return actions;
}

} // namespace morvex
