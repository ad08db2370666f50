// The .VXL playlist file and the default playlist; see playlist_file.h.
#include "playlist/playlist_file.h"

#include "core/atomic_file.h"
#include "core/damaged_file.h"
#include "core/program_paths.h"
#include "core/regular_file_reading.h"
#include "core/ui_service.h"
#include "playlist/playlist_state.h"
#include "playlist/playlist_stream.h"
#include "playlist/playlist_tag_reader.h"

#include <QDebug>

namespace morvex {

// The file is read whole before the list is touched, so a missing or unreadable file returns
// Failed and leaves every row as it was, even when ClearFirst is set.
PlaylistFileLoad LoadPlaylistFile(PlaylistModel& list, const QString& FileName, bool ClearFirst)
{
    QByteArray bytes;
    if (!ReadWholeFile(FileName, bytes)) {
        ShowMessage(QStringLiteral("Loading Playlist Failed..."));
        return PlaylistFileLoad::Failed;
    }
    // Clearing, when asked, happens only here, after the bytes are in hand. A damaged stream keeps
    // the records read before the damage.
    const PlaylistStreamResult result = ReadPlaylistFromStream(list, bytes, ClearFirst);
    if (result.damaged) {
        // The warning gives how many records made it into the list, so the loaded part can be told
        // from the lost part.
        qWarning().noquote() << "Playlist" << FileName << "is damaged after" << result.records
                             << "records; the rest was not loaded";
        return PlaylistFileLoad::Damaged;
    }
    return PlaylistFileLoad::Loaded;
}

bool SavePlaylistFile(const PlaylistModel& list, const QString& FileName)
{
    // The whole byte image of the list is built before anything is written.
    if (!WriteFileAtomically(FileName, PlaylistToBytes(list))) {
        ShowMessage(QStringLiteral("Saving Playlist Failed..."));
        return false;
    }
    return true;
}

QString DefaultPlaylistFileName()
{
    return ProgramFile(QStringLiteral(".VXL"));
}

void LoadDefaultPlaylistAtStart()
{
    // The list is emptied before the load, so a missing default playlist starts the program with
    // an empty list rather than stale rows.
    PlayListBox().Clear();
    // The close saves what was read over the default playlist: a damaged one is kept first.
    if (LoadPlaylistFile(PlayListBox(), DefaultPlaylistFileName(), true) == PlaylistFileLoad::Damaged)
        ReportDamagedFile(QStringLiteral("Loading Playlist Failed..."), DefaultPlaylistFileName());
    // The tag reader starts only after the rows are loaded.
    StartPlaylistTagReader();
}

void SaveDefaultPlaylistAtClose()
{
    // The tag reader stops before the save, the reverse of the start order in
    // LoadDefaultPlaylistAtStart.
    StopPlaylistTagReader();
    // The result is dropped; a failed save has already shown its message inside SavePlaylistFile.
    SavePlaylistFile(PlayListBox(), DefaultPlaylistFileName());
}

} // namespace morvex
