// How things get into the playlist: files, folders, internet addresses, archives, playlists and
// CD tracks from the Add Files and Add Directory dialogs, drops, the command line and the Add-URL
// dialog all end in ProccessAddedFiles. New rows carry display titles made from their names;
// their tags are read later, when the rows are first drawn (playlist_tag_reader.h).
#pragma once

#include "playlist/playlist_hooks.h"
#include "playlist/playlist_model.h"

#include <QString>
#include <QStringList>

namespace morvex {

// Folder last chosen with Add Directory.
inline QString LastAddDirFolder;

// What a playlist that is the only name added does to the rows already there: an opened or
// dropped playlist replaces them; a playlist named on the command line joins them, as every
// file named there joins the default playlist.
enum class AlonePlaylist { Replaces, Appends };

// The entry point of every addition. A compressed skin as the first name is installed into the
// program's "skins" folder and loaded instead; otherwise the names are expanded and added.
void ProccessAddedFiles(PlaylistModel& list, const QStringList& names, bool onlineLookup,
                        AlonePlaylist alone = AlonePlaylist::Replaces);
// Expands archives into their playable members, drops what cannot be played, loads playlists
// and addresses that are playlists in place and adds the rest as rows; then names unread CD
// tracks.
void ProccessAndAddAllSupportedFilesToPlaylist(PlaylistModel& list, const QStringList& names, bool onlineLookup,
                                               AlonePlaylist alone = AlonePlaylist::Replaces);
void AddFileToStringlist(QStringList& list, const QString& name);
// Names the unread CD track rows (a failing lookup leaves them their display titles) and
// repaints the playlist: after every addition, and at the main window's first show for the rows
// that waited for the engine to start.
void NameUnreadCDTracks(PlaylistModel& list, bool onlineLookup);

// While one lives, additions to its list leave the naming of unread CD tracks and the repaint
// that follows it to its end, where they run once, unless the program has been asked to end
// meanwhile (the rows then stay unread, as at a start before the engine). A long list of names
// added one by one (the command line's) then costs what its rows cost, instead of a pass over
// the whole playlist for each name, and a disc's tracks named one by one are looked up once.
class DeferredCDNaming {
public:
    explicit DeferredCDNaming(PlaylistModel& list);
    ~DeferredCDNaming();
    DeferredCDNaming(const DeferredCDNaming&) = delete;
    DeferredCDNaming& operator=(const DeferredCDNaming&) = delete;

private:
    PlaylistModel& m_list;
    PlaylistModel* m_outer;
};

// A new row for a name: every text empty but the display title, numbers 0, sliders at 50.
TPlayListBoxItem NewPlaylistItem(const QString& name);

// Appends the supported files of a folder (and of its sub-folders when recursive), grouped by
// file type in the order of the supported file-type table (the CD row left out).
void GetAllKnownSupportedFilesFromDirectories(const QString& folder, QStringList& list, bool recursive);
// Appends the track paths of the disc in the drive or disc image at folder (none when it is no
// CD).
void AddCDTracksOfFolder(const QString& folder, QStringList& list);

// An internet address (only when it is one) through ProccessAddedFiles.
void GetPlaylistFileFromShoutcastServer(PlaylistModel& list, const QString& address);
void AddURLToPlayList(PlaylistModel& list, const QString& address);

// Names dropped on a window or given on the command line: each folder becomes its CD tracks and
// supported files (its sub-folders too when Options_PlaylistAddSubDirectories is on), then all
// go to ProccessAddedFiles.
void AddDroppedFiles(PlaylistModel& list, const QStringList& names);

// The two dialogs of the playlist window's Add button.
void AddFilesToPlayListWithOpenDialog(PlaylistModel& list);
void AddDirToPlayList(PlaylistModel& list);

} // namespace morvex
