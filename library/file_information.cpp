// File information; see file_information.h.
#include "library/file_information.h"

#include "cddb/cd_entry_edit_form.h"
#include "cddb/cddb_categories.h"
#include "cddb/cddb_connect.h"
#include "cddb/cddb_hooks.h"
#include "cddb/freedb_interface_form.h"
#include "cddb/freedb_servers.h"
#include "cddb/local_cddb.h"
#include "cddb/xmcd_text.h"
#include "core/program_identity.h"
#include "core/program_paths.h"
#include "core/settings_records.h"
#include "core/ui_service.h"
#include "engine/audio_engine_interface.h"
#include "engine/bass_engine_cd_paths.h"
#include "library/cd_artwork.h"
#include "library/file_info_callbacks.h"
#include "library/tag_dialog_form.h"
#include "playlist/playlist_cd_lookup.h"
#include "playlist/playlist_editor_form.h"
#include "playlist/playlist_menu_actions.h"
#include "playlist/playlist_state.h"
#include "playlist/playlist_tag_reader.h"

#include <QFile>

namespace morvex {

namespace {

// The client a lookup uses: the program's one when its window exists.
TCDDBConnect& LookupClient(TCDDBConnect& own)
{
    TCDDBConnect& client = FreeDBInterfaceForm ? FreeDBInterfaceForm->CDDBComponent() : own;
    client.LocalCDDBPath = ProgramFolder() + QStringLiteral("localcddatabase");
    client.LocalCDArtWorkPath = ProgramFolder() + QStringLiteral("cdartwork/");
    return client;
}

void ShowCDTrackInfo(const QString& fileName, bool onlineLookup, bool fromLibrary, const QString& discId)
{
    const CDLookupScope scope; // the shared entry is this lookup's until it ends
    if (scope.Refused())
        return;
    const bool online = onlineLookup && Options_UsefreedbSupportState.Value;
    if (fromLibrary) {
        CurrentCDDBEntry.DiscID = discId;
    } else {
        MORVEX_AUDIOVIDEO_API_CDTrackFileName = fileName;
        MORVEX_AUDIOVIDEO_API_CDDiscID.clear();
        MORVEX_AUDIOVIDEO_API_CDDBQuery.clear();
        MORVEX_AUDIOVIDEO_API_GetCDDiscID();
        CurrentCDDBEntry.DiscID = MORVEX_AUDIOVIDEO_API_CDDiscID;
        CurrentCDDBEntry.QueryString = MORVEX_AUDIOVIDEO_API_CDDBQuery;
    }
    if (CurrentCDDBEntry.DiscID.isEmpty()) {
        ShowMessage(QStringLiteral("NO CD in Drive"));
        return;
    }
    TCDDBConnect own;
    TCDDBConnect& client = LookupClient(own);
    if (ReadLocalCDDBEntry(client, CurrentCDDBEntry, false)) {
        // The file the entry came from: the editor may change the category the entry is kept under.
        const QString storedFile = LocalCDDBEntryFile(client, CurrentCDDBEntry.DiscID);
        const QString storedCategory = CurrentCDDBEntry.Category;
        if (!ShowCDEntryEditor(CurrentCDDBEntry))
            return;
        // The stored file gives the offsets and length the submission needs.
        ReadXmcdFile(storedFile, CurrentCDDBEntry.QueryString);
        if (!SetFreedbClientInfo(client, QString::fromLatin1(ProgramProductName), QString::fromLatin1(ProgramVersion),
                                 Options_freedbUserEmail.Value))
            return;
        try {
            RunFreedbSubmission(client, CurrentCDDBEntry);
        } catch (const CDDBError& error) {
            ShowMessage(error.Text());
        } catch (const CDDBCancelled&) {
            // The wait ended by the user: the edit is kept locally as after a refusal.
        }
        // Kept under its new category: the old file goes once the new one is written.
        if (client.StoredLocally() && CDDBCategoryName(CurrentCDDBEntry.Category) != storedCategory)
            QFile::remove(storedFile);
        return;
    }
    if (online && RunFreedbSearch(client, CurrentCDDBEntry))
        WriteCDEntryToTracks(PlayListBox(), CDTrackFolder(fileName), true);
}

void ShowTagDialog(PlaylistModel& list, int row, const QString& displayName, const QString& fileName)
{
    if (!TAGDialogForm)
        return;
    TPlayListBoxItem item = list.ValidRow(row) ? list.Item(row) : TPlayListBoxItem{};
    TAGDialogForm->TagDisplayName = displayName;
    TAGDialogForm->TagFileName = fileName;
    TAGDialogForm->TagItem = list.ValidRow(row) ? &item : nullptr;
    TAGDialogForm->FormShow();
    const int result = Ui().ExecModal(*TAGDialogForm);
    TAGDialogForm->TagItem = nullptr;
    // The row may have gone while the dialog was up; it is refreshed only when it is still the same.
    if (result == QDialog::Accepted && list.ValidRow(row)
        && list.Item(row).FullPathAndFilename == item.FullPathAndFilename) {
        TPlayListBoxItem refreshed = list.Item(row);
        RefreshPlaylistItemInfo(refreshed, fileName);
        list.ReplaceItem(row, std::move(refreshed));
    }
}

} // namespace

void ShowFileInfo(PlaylistModel& List, int Row, const QString& FileName, bool OnlineLookup, bool FromLibrary,
                  const QString& DiscID)
{
    if (IsCDTrackPath(FileName)) {
        ShowCDTrackInfo(FileName, OnlineLookup, FromLibrary, DiscID);
        return;
    }
    bool unpacked = false;
    const QString file = FileToRead(FileName, unpacked);
    ShowTagDialog(List, Row, FileName, file);
    if (unpacked)
        RemoveUnpacked(file);
}

void InstallFileInformation()
{
    // The playlist's menu entry and INFO button: the row shown is the one the keyboard works
    // from; the tag dialog's "Update Playlist" refreshes that row itself.
    PlaylistMenuActions.ShowFileInfo = [](const QString& file, TPlayListBoxItem*, bool online, bool fromLibrary,
                                          const QString& discId) {
        PlaylistModel& list = PlayListBox();
        int row = PlaylistEditorForm ? PlaylistEditorForm->ListView().ItemIndex() : -1;
        if (!list.ValidRow(row) || list.Item(row).FullPathAndFilename != file)
            row = -1;
        ShowFileInfo(list, row, file, online, fromLibrary, discId);
        return false;
    };
    FileInfoCallbacks.ShowFileInfo = [](const QString& path, const QString& discId) {
        ShowFileInfo(PlayListBox(), -1, path, true, true, discId);
    };
    FileInfoCallbacks.LoadArtwork = [](const LibraryArtworkSource& source) {
        QImage picture;
        LoadArtworkPicture(source.FileName, source.Artist, source.Album, DefaultArtworkFileName, picture);
        return picture;
    };
    CDDBHooks.ShowArtwork = [](const QString& folder, const QString& artist, const QString& album, QLabel* image) {
        ShowArtwork(folder, artist, album, image);
    };
    CDDBHooks.InstallArtwork = InstallArtwork;
}

} // namespace morvex
