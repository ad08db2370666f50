// The queue between drawing and tag reading; see playlist_tag_queue.h.
#include "playlist/playlist_tag_queue.h"

#include "playlist/playlist_state.h"

#include <QTimer>
#include <algorithm>

namespace morvex {

namespace {

PlaylistTagReadHook& TagReadHook()
{
    // The hook lives in a function-local static, so the installer and Deliver share one instance
    // that exists from its first use.
    static PlaylistTagReadHook hook;
    return hook;
}

} // namespace

PlaylistTagReadHook SetPlaylistTagReadHook(PlaylistTagReadHook hook)
{
    // Stores the new hook and returns the old one; installing an empty function leaves Deliver
    // with nothing to call.
    return std::exchange(TagReadHook(), std::move(hook));
}

void PlaylistTagQueue::NoteDrawnRow(int row)
{
    if (!m_list.ValidRow(row) || m_list.Item(row).TagsRead)
        return;
    // The linear search keeps each row once, however often it is painted before a delivery.
    if (std::find(m_rows.begin(), m_rows.end(), row) == m_rows.end())
        m_rows.push_back(row);
    if (!m_scheduled) {
        m_scheduled = true;
        // Only one zero-delay call is pending at a time, and it is tied to m_context, so it goes
        // if the queue goes first.
        QTimer::singleShot(0, &m_context, [this] { Deliver(); });
    }
}

void PlaylistTagQueue::Deliver()
{
    m_scheduled = false;
    // The queue is emptied before the hook runs, so rows noted meanwhile form the next batch;
    // skipped rows return when painted again.
    const std::vector<int> rows = std::exchange(m_rows, {});
    const PlaylistTagReadHook hook = TagReadHook();
    if (!hook || PlaylistDeletingItem)
        return;
    // Rows are checked again because they may have been removed or read between the paint and this
    // call.
    for (int row : rows)
        if (m_list.ValidRow(row) && !m_list.Item(row).TagsRead)
            hook(m_list, row);
}

} // namespace morvex
