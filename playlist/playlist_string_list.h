// A plain list of (path, record) pairs: files being collected before they join the playlist.
// Each entry owns its record; removing an entry releases it.
#pragma once

#include "playlist/playlist_item.h"

#include <vector>

namespace morvex {

struct PlaylistStringListEntry {
    QString text;
    TPlayListBoxItem item;
};
using PlaylistStringList = std::vector<PlaylistStringListEntry>;

// Appends (path, record) without touching the playlist's total time.
inline void AddItemToStringList(PlaylistStringList& list, TPlayListBoxItem item)
{
    QString path = item.FullPathAndFilename;
    list.push_back({std::move(path), std::move(item)});
}

// Removes one entry with its record; an index outside the list does nothing.
inline void FreeStringListItem(PlaylistStringList& list, int index)
{
    if (index >= 0 && size_t(index) < list.size())
        list.erase(list.begin() + index);
}

inline void FreeStringListWithItems(PlaylistStringList& list)
{
    list.clear();
}

} // namespace morvex
