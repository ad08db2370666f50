// Reading a row's tags, length, size and date: the tag service that fills one record from a
// file, and the reader that does it for rows as they are first drawn. The reader takes a copy of
// the row's record to a worker thread and hands the result back to the main thread by the row's
// item number, so a row moved meanwhile still gets its own tags and a row deleted meanwhile is
// never written to. Members of compressed files are unpacked (by base name only) into
// "tempunzipped/info" on the main thread, read on the worker and removed.
#pragma once

#include "playlist/playlist_model.h"

#include <QObject>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

namespace morvex {

// True for the upper-cased extension of a tracker module (".XM", ".MOD", ".S3M", ".IT", ".MO3",
// ".MTM", ".UMX"): its texts are no tags.
bool IsModuleExtension(const QString& ext);

// The tag service: fills Item's tags (not for internet addresses and tracker modules), length,
// size and date from TagFileName. Title and artist fall back to the display title of the name.
// Touches no global state of the interface, so it runs on any thread.
void RefreshPlaylistItemInfo(TPlayListBoxItem& Item, const QString& TagFileName);
void ApplyTagsToPlaylistItem(TPlayListBoxItem& Item, const QString& TagFileName);
void ApplyLengthToPlaylistItem(TPlayListBoxItem& Item, const QString& TagFileName);
void ApplyFileSizeDateToPlaylistItem(TPlayListBoxItem& Item, const QString& TagFileName);

// ProgramFolder() + "tempunzipped/info/": where members are unpacked for reading.
QString TagReadUnpackFolder();

// Unpacks an archive member for reading: its base name inside TagReadUnpackFolder(). The path
// of the plain file written, or "" when the member is no plain file name, does not unpack, or
// unpacks as anything but a regular file (which is removed again).
QString UnpackMemberForTags(const QString& memberPath);

// The file a row's details are read from: the path itself, or for an archive member its
// unpacked copy (Unpacked set; "" when it does not unpack), to be removed after reading.
QString FileToRead(const QString& path, bool& unpacked);
// Removes an unpacked copy and its own folder.
void RemoveUnpacked(const QString& file);

// Reads the row at once on the calling (main) thread: the tag service on the record, TagsRead
// set. CD tracks are left to the CD lookup.
void ReadPlaylistItemTags(PlaylistModel& list, int row);

class PlaylistTagReader {
public:
    // Installs itself as the tag reader of the rows the list's views draw.
    explicit PlaylistTagReader(PlaylistModel& list);
    // Stops the worker after the row it reads; results not yet handed back are dropped.
    ~PlaylistTagReader();
    PlaylistTagReader(const PlaylistTagReader&) = delete;
    PlaylistTagReader& operator=(const PlaylistTagReader&) = delete;

    // Queues a row (ignored when it has no record, is read, is a CD track or is queued already).
    void Request(int row);
    // Rows queued or being read whose results have not come back.
    int Pending() const { return int(m_inFlight.size()); }

private:
    struct Job {
        uint64_t id = 0;
        int rowHint = -1;
        TPlayListBoxItem item;
        QString fileToRead;
        bool removeAfter = false;
    };

    void Run();
    void Deliver(Job job);

    PlaylistModel& m_list;
    std::set<uint64_t> m_inFlight; // main thread only
    QObject m_context;             // results arrive through the main thread's event loop

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stop = false;
    std::thread m_worker;
};

// The reader of the player's playlist (PlayListBox()): started with the default playlist at
// start, stopped before it is saved at close. Starting twice keeps the running one.
void StartPlaylistTagReader();
void StopPlaylistTagReader();

} // namespace morvex
