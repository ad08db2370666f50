// The playlist's list operations; see playlist_operations.h.
#include "playlist/playlist_operations.h"

#include "playlist/playlist_sort_keys.h"

#include <QDateTime>
#include <algorithm>
#include <numeric>
#include <random>

namespace morvex {

void AddPlaylistItem(PlaylistModel& list, TPlayListBoxItem item)
{
    list.append(std::move(item));
}

void DeletePlaylistItem(PlaylistModel& list, int index)
{
    list.remove(index);
}

void ClearPlaylist(PlaylistModel& list)
{
    list.clear();
}

namespace {

// Deletes the rows whose selection mark equals `selected`, last row first.
void DeleteRowsBySelection(PlaylistModel& list, bool selected)
{
    PlaylistUpdate update(list);
    for (int row = list.count() - 1; row >= 0; --row)
        if (list.isSelected(row) == selected)
            list.remove(row);
}

} // namespace

void DeleteSelectedPlaylistItems(PlaylistModel& list)
{
    DeleteRowsBySelection(list, true);
}

void KeepOnlySelectedPlaylistItems(PlaylistModel& list)
{
    DeleteRowsBySelection(list, false);
}

void SelectAllPlaylistItems(PlaylistModel& list)
{
    list.setAllSelected(true);
}

void SelectNoPlaylistItems(PlaylistModel& list)
{
    list.setAllSelected(false);
}

void InvertPlaylistSelection(PlaylistModel& list)
{
    list.invertSelection();
}

void SortPlaylist(PlaylistModel& list)
{
    SortPlaylist(list, PlaylistSortOption);
}

void SortPlaylist(PlaylistModel& list, SortingOptions option)
{
    if (option == srRandomizeList || option == srReverseList)
        return;
    // Each key is made once, not at every comparison; equal keys keep their order.
    std::vector<QByteArray> keys;
    keys.reserve(size_t(list.count()));
    for (int row = 0; row < list.count(); ++row)
        keys.push_back(PlaylistSortKey(list.item(row), option));
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return ComparePlaylistKeys(keys[size_t(a)], keys[size_t(b)]) < 0; });
    list.reorder(order);
}

void RandomizePlaylist(PlaylistModel& list)
{
    RandomizePlaylist(list, uint32_t(QDateTime::currentMSecsSinceEpoch()));
}

void RandomizePlaylist(PlaylistModel& list, uint32_t seed)
{
    const int count = list.count();
    if (count == 0)
        return;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> anyRow(0, count - 1);
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < count; ++i)
        std::swap(order[size_t(anyRow(random))], order[size_t(anyRow(random))]);
    list.reorder(order);
}

void ReversePlaylist(PlaylistModel& list)
{
    std::vector<int> order(static_cast<size_t>(list.count()));
    std::iota(order.rbegin(), order.rend(), 0);
    list.reorder(order);
}

void MoveSelectedPlaylistItems(PlaylistModel& list, int delta)
{
    const int count = list.count();
    PlaylistUpdate update(list);
    const int first = delta > 0 ? count - 1 : 0;
    const int step = delta > 0 ? -1 : 1;
    for (int row = first; row >= 0 && row < count; row += step) {
        if (!list.isSelected(row))
            continue;
        const int destination = row + delta;
        if (destination < 0 || destination >= count)
            return;
        // The moved row keeps its selection mark.
        list.moveRow(row, destination);
    }
}

void ScrollPlaylistToSliderValue(PlaylistModel& list, int sliderValue)
{
    if (list.count() == 0)
        return;
    list.setTopIndex(int((100 - int64_t(sliderValue)) * list.count() / 100));
}

int PlaylistScrollSliderValue(const PlaylistModel& list)
{
    const int64_t count = list.count();
    const int64_t top = list.topIndex();
    if (count == 0 || top == 0)
        return 100;
    if (top >= list.maxTopIndex())
        return 0;
    // The smallest distance from the top whose scroll lands on this row (rounded up).
    return int(100 - std::min<int64_t>((top * 100 + count - 1) / count, 100));
}

} // namespace morvex
