// What the playlist window's menus hand to windows that live in their own files: the file
// information (tag dialog, CD entry editor, freedb dialog), the media library, the playlist
// search dialog, the Add-URL dialog with its favourites, and the conversion of one row with its
// progress dialog.
// Each is one member, so connecting a dialog is one assignment; the defaults show the plain
// dialogs the program creates and convert through the engine.
#pragma once

#include "playlist/playlist_conversion.h"
#include "playlist/playlist_item.h"
#include "playlist/playlist_model.h"

#include <QString>
#include <functional>

namespace morvex {

struct PlaylistMenuActionsRecord {
    // File information: FileName with its record (null: none), online lookup allowed or not,
    // coming from the library or not, and the disc id a library entry gives. True when the
    // record was refreshed from the file (the row then takes it).
    std::function<bool(const QString& FileName, TPlayListBoxItem* Record, bool OnlineLookup, bool FromLibrary,
                       const QString& DiscID)>
        ShowFileInfo;
    // Adds the list's selected rows to the media library, showing the library window first when
    // it is hidden (the library window installs this).
    std::function<void(const PlaylistModel& List)> AddSelectedFilesToLibrary;
    // Shows the playlist search dialog (not modal).
    std::function<void()> ShowPlaylistFindDialog;
    // Shows the Add-URL dialog (not modal).
    std::function<void()> ShowAddURLDialog;
    // Appends an address with its description to the Add-URL favourites.
    std::function<void(const QString& Address, const QString& Description)> AddURLToFavourites;
    // Converts one row, showing the progress dialog while it runs.
    PlaylistRowConverter ConvertFile;
};

PlaylistMenuActionsRecord DefaultPlaylistMenuActions();

inline PlaylistMenuActionsRecord PlaylistMenuActions = DefaultPlaylistMenuActions();

} // namespace morvex
