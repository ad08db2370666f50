// Files dropped on the main window or the playlist window, and the files named on the command
// line: all of them end in the playlist's ProccessAddedFiles with the online CD lookup allowed,
// which loads a compressed skin as the skin instead of adding it.
#include "windows/deck_form.h"

#include "core/folder_listing.h"
#include "core/internet_address.h"
#include "playlist/playlist_adding.h"
#include "playlist/playlist_state.h"
#include "windows/command_line_file.h"

namespace morvex {

void DragFunc_PlaylistBox(const QStringList& Files)
{
    AddDroppedFiles(PlayListBox(), Files);
}

void TDeckForm::FormDropFiles(const QStringList& FileNames)
{
    DragFunc_PlaylistBox(FileNames);
}

// A local name comes absolute, taken from the folder of the start it was given to while its
// bytes were at hand (command_line_paths.h): the default playlist keeps it, so it must not
// depend on where the next start happens. It is resolved against the file system; an internet
// address is no path: resolving it would cut it down to "http:". A playlist named there joins
// the default playlist and the other names instead of replacing them.
void OpenCommandLineFile(const QString& FileName)
{
    QString name = FileName;
    if (!IsURL(name))
        ResolvePathCase(FileName, name);
    ProccessAddedFiles(PlayListBox(), {name}, true, AlonePlaylist::Appends);
}

} // namespace morvex
