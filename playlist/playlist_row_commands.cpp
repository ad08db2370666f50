// The playlist file menu's row commands; see playlist_row_commands.h.
#include "playlist/playlist_row_commands.h"

#include "core/call_hook.h"
#include "core/internet_address.h"
#include "core/ui_service.h"
#include "engine/media_type.h"
#include "playlist/playlist_cd_lookup.h"
#include "playlist/playlist_menu_actions.h"

#include <QFileInfo>

namespace morvex {

// Nothing happens without a valid row or an installed file-information dialog.
void ShowPlaylistRowFileInfo(PlaylistModel& List, int Row, bool OnlineLookup)
{
    if (!List.ValidRow(Row) || !PlaylistMenuActions.ShowFileInfo)
        return;
    // The dialogs are modal and the list may change under them: the record goes back to the
    // row holding the same item, wherever it stands then.
    const uint64_t id = List.RowId(Row);
    TPlayListBoxItem record = List.Item(Row);
    // The dialog edits a copy; the row is untouched unless the dialog reports the record
    // refreshed.
    if (!PlaylistMenuActions.ShowFileInfo(record.FullPathAndFilename, &record, OnlineLookup, false, QString()))
        return;
    // The original row is tried first. If the item was deleted meanwhile, the refreshed record is
    // dropped.
    const int now = List.RowOfId(id, Row);
    if (now >= 0)
        List.ReplaceItem(now, std::move(record));
}

void OpenPlaylistRowFolder(const PlaylistModel& List, int Row)
{
    if (!List.ValidRow(Row))
        return;
    QString file = List.Text(Row);
    if (IsURL(file)) {
        ShowMessage(QStringLiteral("An internet address has no folder to open."));
        return;
    }
    QString archive, member, extension;
    // For a member of an archive, the folder opened is the one holding the archive file.
    SplitCompressedFilePath(file, archive, member, extension);
    if (!archive.isEmpty())
        file = archive;
    const QString folder = QFileInfo(file).absolutePath();
    // A file whose folder has gone is reported by the folder's path.
    if (!QFileInfo(folder).isDir()) {
        ShowMessage(QStringLiteral("The folder ") + folder + QStringLiteral(" does not exist."));
        return;
    }
    Ui().OpenLocalPath(folder);
}

void AddSelectedURLsToFavourites(const PlaylistModel& List)
{
    // The Add-URL dialog is shown first, even when no favourites action is installed. Each
    // selected address is then added, with its artist field as the description.
    CallHook(PlaylistMenuActions.ShowAddURLDialog);
    if (!PlaylistMenuActions.AddURLToFavourites)
        return;
    for (int row = 0; row < List.Count(); ++row)
        if (List.IsSelected(row) && IsURL(List.Text(row)))
            PlaylistMenuActions.AddURLToFavourites(List.Text(row), List.Item(row).ArtistName);
}

} // namespace morvex
