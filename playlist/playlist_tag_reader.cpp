// The tag service and the background tag reader; see playlist_tag_reader.h.
#include "playlist/playlist_tag_reader.h"

#include "core/byte_strings.h"
#include "core/file_deletion.h"
#include "core/folder_listing.h"
#include "core/internet_address.h"
#include "core/program_paths.h"
#include "core/text_utils.h"
#include "engine/audio_engine_interface.h"
#include "engine/media_type.h"
#include "playlist/play_routine.h"
#include "playlist/playlist_cd_lookup.h"
#include "playlist/playlist_state.h"
#include "playlist/playlist_tag_queue.h"
#include "plugins/archive_helpers.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <memory>
#include <sys/stat.h>

namespace morvex {

bool IsModuleExtension(const QString& ext)
{
    static const QStringList kModules = {".XM", ".MOD", ".S3M", ".IT", ".MO3", ".MTM", ".UMX"};
    return kModules.contains(ext);
}

namespace {

// The fields the tag service fills, copied from a read record into the row as it is now, so
// that whatever else changed in the row meanwhile (its sliders, its times) stays.
void TakeReadFields(TPlayListBoxItem& row, const TPlayListBoxItem& read)
{
    row.ArtistName = read.ArtistName;
    row.TitleName = read.TitleName;
    row.AlbumName = read.AlbumName;
    row.TitleAlbumGenre = read.TitleAlbumGenre;
    row.TitleAlbumYear = read.TitleAlbumYear;
    row.TitleCDIndex = read.TitleCDIndex;
    row.FilePlaybackLength = read.FilePlaybackLength;
    row.FileSize = read.FileSize;
    row.FileDate = read.FileDate;
    row.TagsRead = true;
}

// A track number as a plain decimal integer; 0 for anything else ("7/12").
int32_t TrackNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

std::unique_ptr<PlaylistTagReader>& PlayerTagReader()
{
    static std::unique_ptr<PlaylistTagReader> reader;
    return reader;
}

// Each unpacking gets a folder of its own, so two members of the same name never meet.
std::atomic<uint64_t> g_unpackNumber{0};

} // namespace

// The file a row's details are read from; for an archive member its unpacked copy. Empty when
// nothing can be read.
QString FileToRead(const QString& path, bool& unpacked)
{
    unpacked = false;
    if (GetMediaFileType(path) != MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES)
        return path;
    const QString file = UnpackMemberForTags(path);
    unpacked = !file.isEmpty();
    return file;
}

// Removes an unpacked copy and its own folder.
void RemoveUnpacked(const QString& file)
{
    DeleteFileIfExists(file); // by its bytes: a member's name need not be UTF-8
    QDir().rmdir(QFileInfo(file).absolutePath());
}

void ApplyTagsToPlaylistItem(TPlayListBoxItem& Item, const QString& TagFileName)
{
    if (LocalFileSize(TagFileName) < 0)
        return;
    TMORVEX_AUDIOVIDEO_API_AudioFileTags tags;
    MORVEX_AUDIOVIDEO_API_ReadFileTags(TagFileName, tags);
    QString artist, title;
    MakeDisplayTitle(TagFileName, artist, title);
    const QString tagTitle = tags.Title.trimmed();
    const QString tagArtist = tags.Artist.trimmed();
    Item.TitleName = tagTitle.isEmpty() ? title : tagTitle;
    Item.ArtistName = tagArtist.isEmpty() ? artist : tagArtist;
    Item.AlbumName = tags.Album.trimmed();
    Item.TitleAlbumGenre = tags.Genre.trimmed();
    Item.TitleAlbumYear = tags.Year.trimmed();
    Item.TitleCDIndex = TrackNumber(tags.Track);
}

void ApplyLengthToPlaylistItem(TPlayListBoxItem& Item, const QString& TagFileName)
{
    Item.FilePlaybackLength = IsURL(TagFileName) ? 0 : MORVEX_AUDIOVIDEO_API_GetFileLength(TagFileName);
}

void ApplyFileSizeDateToPlaylistItem(TPlayListBoxItem& Item, const QString& TagFileName)
{
    Item.FileSize = std::max<qint64>(LocalFileSize(TagFileName), 0);
    Item.FileDate = GetFileDate(TagFileName);
}

void RefreshPlaylistItemInfo(TPlayListBoxItem& Item, const QString& TagFileName)
{
    const QString ext = ExtractFileExt(TagFileName).toUpper();
    if (!IsURL(TagFileName) && !IsModuleExtension(ext))
        ApplyTagsToPlaylistItem(Item, TagFileName);
    ApplyLengthToPlaylistItem(Item, TagFileName);
    ApplyFileSizeDateToPlaylistItem(Item, TagFileName);
}

QString TagReadUnpackFolder()
{
    return UnpackedMembersFolder() + QStringLiteral("info/");
}

QString UnpackMemberForTags(const QString& memberPath)
{
    QString archive, member, extension;
    SplitCompressedFilePath(memberPath, archive, member, extension);
    const QString name = QFileInfo(member).fileName();
    if (archive.isEmpty() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    const QString folder = TagReadUnpackFolder() + QString::number(++g_unpackNumber) + u'/';
    QDir().mkpath(folder);
    const QString file = folder + name;
    struct stat st;
    const bool written = ExtractFromArchive(archive, member, folder) && lstat(LocalFileName(file).constData(), &st) == 0
                         && S_ISREG(st.st_mode);
    if (!written) {
        // Whatever the plug-in left (a link, a folder) goes with the folder.
        QDir(folder).removeRecursively();
        return {};
    }
    return file;
}

void ReadPlaylistItemTags(PlaylistModel& list, int row)
{
    if (!list.ValidRow(row) || list.Item(row).TagsRead || PlaylistDeletingItem)
        return;
    if (IsCDTrackPath(list.Item(row).FullPathAndFilename))
        return;
    PlaylistReadingTags = true;
    TPlayListBoxItem item = list.Item(row);
    try {
        bool unpacked = false;
        const QString file = FileToRead(item.FullPathAndFilename, unpacked);
        if (!file.isEmpty())
            RefreshPlaylistItemInfo(item, file);
        if (unpacked)
            RemoveUnpacked(file);
    } catch (...) {
        // the row keeps what it had
    }
    item.TagsRead = true;
    list.ReplaceItem(row, std::move(item));
    PlaylistReadingTags = false;
}

PlaylistTagReader::PlaylistTagReader(PlaylistModel& list) : m_list(list)
{
    SetPlaylistTagReadHook([this](PlaylistModel& drawn, int row) {
        if (&drawn == &m_list)
            Request(row);
    });
    m_worker = std::thread([this] { Run(); });
}

PlaylistTagReader::~PlaylistTagReader()
{
    SetPlaylistTagReadHook({});
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        for (const Job& job : m_jobs)
            if (job.removeAfter)
                RemoveUnpacked(job.fileToRead);
        m_jobs.clear();
    }
    m_wake.notify_all();
    m_worker.join();
    PlaylistReadingTags = false;
}

void PlaylistTagReader::Request(int row)
{
    if (!m_list.ValidRow(row) || PlaylistDeletingItem)
        return;
    const TPlayListBoxItem& item = m_list.Item(row);
    if (item.TagsRead || IsCDTrackPath(item.FullPathAndFilename))
        return;
    Job job;
    job.id = m_list.RowId(row);
    if (!m_inFlight.insert(job.id).second)
        return;
    job.rowHint = row;
    job.item = item;
    try {
        job.fileToRead = FileToRead(item.FullPathAndFilename, job.removeAfter);
    } catch (...) {
        job.fileToRead.clear();
    }
    PlaylistReadingTags = true;
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

// The worker: one job at a time, oldest first.
void PlaylistTagReader::Run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
            if (m_stop)
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        try {
            if (!job.fileToRead.isEmpty())
                RefreshPlaylistItemInfo(job.item, job.fileToRead);
        } catch (...) {
            // the row keeps what it had
        }
        if (job.removeAfter)
            RemoveUnpacked(job.fileToRead);
        QMetaObject::invokeMethod(
            &m_context, [this, job = std::move(job)]() mutable { Deliver(std::move(job)); }, Qt::QueuedConnection);
    }
}

void PlaylistTagReader::Deliver(Job job)
{
    m_inFlight.erase(job.id);
    PlaylistReadingTags = !m_inFlight.empty();
    if (PlaylistDeletingItem)
        return; // read again when the row is drawn next
    const int row = m_list.RowOfId(job.id, job.rowHint);
    if (row < 0)
        return; // the row was deleted while it was read
    TPlayListBoxItem item = m_list.Item(row);
    TakeReadFields(item, job.item);
    m_list.ReplaceItem(row, std::move(item));
}

void StartPlaylistTagReader()
{
    if (!PlayerTagReader())
        PlayerTagReader() = std::make_unique<PlaylistTagReader>(PlayListBox());
}

void StopPlaylistTagReader()
{
    PlayerTagReader().reset();
}

} // namespace morvex
