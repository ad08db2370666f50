// Rows whose tags the drawing found unread. A paint only notes them; they are handed to the tag
// reader afterwards, from the event loop, so no file is ever read inside a paint.
#pragma once

#include "playlist/playlist_model.h"

#include <QObject>
#include <functional>
#include <vector>

namespace morvex {

// The tag reader: reads one row's tags and stores them in the row. Installed by the part that
// reads tags; none by default.
using PlaylistTagReadHook = std::function<void(PlaylistModel& list, int row)>;
// Installs the reader and returns the one it replaces.
PlaylistTagReadHook SetPlaylistTagReadHook(PlaylistTagReadHook hook);

// Collects rows from paints and delivers them once control is back in the event loop.
class PlaylistTagQueue {
public:
    explicit PlaylistTagQueue(PlaylistModel& list) : m_list(list) {}
    // Notes a drawn row whose tags are unread.
    void NoteDrawnRow(int row);
    // Hands every noted row that is still unread to the reader (skipped while a row is being
    // deleted); the queue is empty afterwards.
    void Deliver();
    bool Pending() const { return !m_rows.empty(); }

private:
    PlaylistModel& m_list;
    std::vector<int> m_rows;
    bool m_scheduled = false;
    QObject m_context; // a delivery still scheduled goes with the queue
};

} // namespace morvex
