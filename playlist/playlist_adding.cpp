// Adding files, folders, addresses, archives, playlists and CD tracks; see playlist_adding.h.
#include "playlist/playlist_adding.h"

#include "core/byte_strings.h"
#include "core/call_hook.h"
#include "core/folder_listing.h"
#include "core/internet_address.h"
#include "core/program_paths.h"
#include "core/quit_request.h"
#include "core/settings_records.h"
#include "core/text_utils.h"
#include "core/ui_service.h"
#include "engine/file_type_filters.h"
#include "engine/media_type.h"
#include "engine/supported_file_types.h"
#include "playlist/playlist_any_format.h"
#include "playlist/playlist_cd_lookup.h"
#include "playlist/playlist_operations.h"
#include "playlist/playlist_string_list.h"
#include "playlist/playlist_window_callbacks.h"
#include "plugins/archive_helpers.h"
#include "skin/skin_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace morvex {

namespace {

constexpr auto kUnsupported = MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE;

// The list whose CD naming waits for the end of a DeferredCDNaming, and what it waits with.
PlaylistModel* g_deferredList = nullptr;
bool g_namingWaits = false;
bool g_namingOnline = false;

// Strips trailing slashes but never the last character, so "/music//" becomes "/music" while "/"
// stays "/".
QString WithoutTrailingDelimiter(QString folder)
{
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

// Copies a compressed skin into the program's "skins" folder (unless it lies there already),
// replacing a file of the same name and keeping the file time; the path the skin is loaded from,
// or "" when it could not be copied (the skin in use stays).
QString InstallCompressedSkin(const QString& skin)
{
    const QString skinsFolder = ProgramFolder() + QStringLiteral("skins/");
    const QFileInfo source(skin);
    const QString folder = source.absolutePath() + u'/';
    // The folders are compared in upper case, so a skin already in the skins folder (in any letter
    // case) is loaded from where it lies, with nothing copied.
    if (folder.toUpper() == skinsFolder.toUpper())
        return skin;
    QDir().mkpath(skinsFolder);
    const QString target = skinsFolder + source.fileName();
    // QFile::copy does not overwrite an existing file, so a skin of the same name is removed
    // first.
    QFile::remove(target);
    if (!QFile::copy(skin, target))
        return {};
    QFile copy(target);
    // The copy keeps its new time when it cannot be opened, and its path is still returned.
    if (copy.open(QIODevice::ReadWrite))
        copy.setFileTime(source.lastModified(), QFileDevice::FileModificationTime);
    return target;
}

// Step 1: the candidates of the names, archives replaced by their playable members.
PlaylistStringList CollectCandidates(const QStringList& names)
{
    PlaylistStringList candidates;
    for (const QString& name : names) {
        const auto type = GetMediaFileType(name);
        if (type == kUnsupported)
            continue;
        if (type == MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES) {
            QString archive, member, extension;
            SplitCompressedFilePath(name, archive, member, extension);
            // The split found an archive extension that the name does not end with, so the name
            // already reaches into a member.
            if (!extension.isEmpty() && !name.endsWith(extension, Qt::CaseInsensitive)) {
                // Already a member path (a playlist, the library): kept as it is.
                AddItemToStringList(candidates, NewPlaylistItem(name));
                continue;
            }
            QStringList members;
            // The damage message appears only when listing failed and the file exists locally
            // (size 0 or more); a missing archive fails silently.
            if (!ReadListViaInputPlugin(name, members) && LocalFileSize(name) >= 0)
                ShowMessage(QStringLiteral("The archive ") + name + QStringLiteral(" is damaged or encrypted."));
            for (const QString& entry : members)
                if (GetMediaFileType(entry) != kUnsupported)
                    AddItemToStringList(candidates, NewPlaylistItem(name + u'/' + entry));
            continue;
        }
        AddItemToStringList(candidates, NewPlaylistItem(name));
    }
    return candidates;
}

// A folder's CD tracks first, then its files grouped by type.
void AddFolderContents(const QString& folder, QStringList& names, bool recursive)
{
    AddCDTracksOfFolder(folder, names);
    GetAllKnownSupportedFilesFromDirectories(folder, names, recursive);
}

} // namespace

TPlayListBoxItem NewPlaylistItem(const QString& name)
{
    TPlayListBoxItem item;
    item.FullPathAndFilename = name;
    item.PitchValue = item.TempoValue = item.SampleRateValue = item.PreAmpValue = 50;
    item.EQBandValues.fill(50);
    return item;
}

void AddFileToStringlist(QStringList& list, const QString& name)
{
    list.append(name);
}

void ProccessAddedFiles(PlaylistModel& list, const QStringList& names, bool onlineLookup, AlonePlaylist alone)
{
    if (names.isEmpty())
        return;
    // Only the first name is checked; when it is a compressed skin, the remaining names are not
    // added at all.
    if (GetSkinType(names.first()) == VelmoraAudioPlayerCompressedSkinType) {
        const QString skin = InstallCompressedSkin(names.first());
        // The copy failed: the skin in use stays and nothing is added.
        if (skin.isEmpty())
            return;
        Options_SkinToBeLoaded.Value = SkinPathToRelative(skin);
        CallHook(PlaylistAddingHooks.LoadSkin);
        return;
    }
    ProccessAndAddAllSupportedFilesToPlaylist(list, names, onlineLookup, alone);
}

void ProccessAndAddAllSupportedFilesToPlaylist(PlaylistModel& list, const QStringList& names, bool onlineLookup,
                                               AlonePlaylist alone)
{
    PlaylistStringList candidates = CollectCandidates(names);
    if (!candidates.empty()) {
        PlaylistUpdate update(list);
        // Only a single candidate with Replaces clears the list. Dropping one playlist replaces
        // the rows, while dropping two names appends both.
        const bool only = candidates.size() == 1 && alone == AlonePlaylist::Replaces;
        for (PlaylistStringListEntry& candidate : candidates) {
            const auto type = GetMediaFileType(candidate.text);
            if (type == kUnsupported)
                continue;
            if (type == MORVEX_AUDIOVIDEO_API_mtShoutcastStream || type == MORVEX_AUDIOVIDEO_API_mtvxInputPLAYLIST) {
                // A nonzero result means a reader took the name and its rows are already in, so
                // the name itself is not added. A result of 0 (no playlist plug-in for the
                // extension) falls through, and the name is added as an ordinary row.
                if (LoadPlaylistAny(list, candidate.text, only) != 0)
                    continue;
            }
            QString artist, title;
            MakeDisplayTitle(candidate.text, artist, title);
            TPlayListBoxItem& item = candidate.item;
            // Artist and title already on the item are kept; the display title fills only the
            // empty ones.
            if (item.ArtistName.isEmpty())
                item.ArtistName = artist;
            if (item.TitleName.isEmpty())
                item.TitleName = title;
            AddPlaylistItem(list, std::move(item));
        }
        FreeStringListWithItems(candidates);
    }
    // Runs even when nothing was added, so earlier unread CD rows still get named.
    NameUnreadCDTracks(list, onlineLookup);
}

DeferredCDNaming::DeferredCDNaming(PlaylistModel& list) : m_list(list), m_outer(g_deferredList)
{
    // The guard becomes inner because another one is active; inner guards neither take over nor
    // clear the shared state.
    if (m_outer)
        return; // the first one decides: its list's additions wait for it, any other's do not
    g_deferredList = &list;
    // Requests left over from an earlier guard are dropped, so naming runs only if this guard's
    // list was added to.
    g_namingWaits = g_namingOnline = false;
}

DeferredCDNaming::~DeferredCDNaming()
{
    if (m_outer)
        return;
    // Cleared before naming, so NameUnreadCDTracks below does its work instead of deferring again.
    g_deferredList = nullptr;
    if (g_namingWaits && !ProgramQuitAsked())
        NameUnreadCDTracks(m_list, g_namingOnline);
}

void NameUnreadCDTracks(PlaylistModel& list, bool onlineLookup)
{
    // While the list is deferred, a request is only recorded. Online lookup is sticky: requests of
    // false, true and false give one online lookup at the guard's end.
    if (g_deferredList == &list) {
        g_namingWaits = true;
        g_namingOnline = g_namingOnline || onlineLookup;
        return;
    }
    // Any exception from the lookup is swallowed, so the repaint below always follows.
    try {
        LookupCDTrackInfo(list, onlineLookup);
    } catch (...) {
        // a failing lookup leaves the tracks with their display titles
    }
    CallHook(PlaylistWindowCallbacks.RepaintPlaylist);
}

void GetAllKnownSupportedFilesFromDirectories(const QString& folder, QStringList& list, bool recursive)
{
    const auto& table = MORVEX_AUDIOVIDEO_API_SupportedFileTypes;
    // Index 0 of the table is skipped, as are empty entries and entries without an extension.
    for (size_t i = 1; i < table.size(); ++i) {
        if (!table[i] || table[i]->Extension.isEmpty())
            continue;
        // Each type gets its own pass, for example ".mp3" gives "*.mp3", so the names come out
        // grouped by type.
        const QString mask = u'*' + table[i]->Extension;
        if (recursive)
            ScanFolderRecursive(folder, mask, list);
        else
            ListFilesInFolder(folder, mask, list);
    }
}

void AddCDTracksOfFolder(const QString& folder, QStringList& list)
{
    QString path = folder;
    if (!path.endsWith(u'/'))
        path += u'/';
    // The engine reads the shared CD path and fills the shared track list. The path must be set
    // and the list cleared before the call, or tracks of an earlier folder would remain.
    MORVEX_AUDIOVIDEO_API_CDPath = path + QStringLiteral("Track00.CDA");
    MORVEX_AUDIOVIDEO_API_CDTrackList.clear();
    MORVEX_AUDIOVIDEO_API_GetCDTrackList();
    for (const QString& track : MORVEX_AUDIOVIDEO_API_CDTrackList)
        AddFileToStringlist(list, track);
}

void GetPlaylistFileFromShoutcastServer(PlaylistModel& list, const QString& address)
{
    // A name that is not an internet address is ignored without a message.
    if (IsURL(address))
        ProccessAddedFiles(list, {address}, true);
}

void AddURLToPlayList(PlaylistModel& list, const QString& address)
{
    GetPlaylistFileFromShoutcastServer(list, address);
}

void AddDroppedFiles(PlaylistModel& list, const QStringList& names)
{
    QStringList expanded;
    for (const QString& name : names) {
        // Internet addresses are never checked as folders; everything else that is not a folder
        // passes through unchanged.
        if (!IsURL(name) && QFileInfo(name).isDir())
            AddFolderContents(name, expanded, Options_PlaylistAddSubDirectories.Value);
        else
            AddFileToStringlist(expanded, name);
    }
    ProccessAddedFiles(list, expanded, true);
}

void AddFilesToPlayListWithOpenDialog(PlaylistModel& list)
{
    // The busy cursor is switched off on every path, since nothing returns between these two
    // calls.
    CallHook(PlaylistWindowCallbacks.ShowBusyCursor, true);
    FileDialogRequest request;
    request.caption = QStringLiteral("Add Files To PlayList");
    request.initialDir = Options_SongsDir.Value;
    request.allowMultiple = true;
    BuildOpenDialogFilter(request.filter);
    const std::optional<FileDialogResult> result = Ui().FileDialog(request);
    if (result && !result->files.isEmpty()) {
        ProccessAddedFiles(list, result->files, true);
        // The songs folder is taken from the last chosen file, and only after a non-empty choice.
        Options_SongsDir.Value = WithoutTrailingDelimiter(QFileInfo(result->files.last()).absolutePath());
    }
    CallHook(PlaylistWindowCallbacks.ShowBusyCursor, false);
}

void AddDirToPlayList(PlaylistModel& list)
{
    // The dialog starts in the folder chosen last, or where songs were last added from.
    const QString start = !LastAddDirFolder.isEmpty() ? LastAddDirFolder : Options_SongsDir.Value;
    const std::optional<QString> folder = Ui().FolderDialog(QStringLiteral("Add Directory To Playlist"), start);
    // A cancelled or empty choice leaves LastAddDirFolder and the songs folder as they were.
    if (!folder || folder->isEmpty())
        return;
    LastAddDirFolder = *folder;
    QStringList names;
    AddFolderContents(*folder, names, Options_PlaylistAddSubDirectories.Value);
    ProccessAddedFiles(list, names, true);
    // The songs folder is updated only after the folder's contents were added.
    Options_SongsDir.Value = WithoutTrailingDelimiter(*folder);
}

} // namespace morvex
