// The playlist's list operations; see playlist_operations.h.
#include "playlist/playlist_operations.h"

#include "playlist/playlist_sort_keys.h"

#include <QDateTime>
#include <algorithm>
#include <numeric>
#include <random>

namespace morvex {

// The list is handed the item by move.
void AddPlaylistItem(PlaylistModel& list, TPlayListBoxItem item)
{
    list.Append(std::move(item));
}

void DeletePlaylistItem(PlaylistModel& list, int index)
{
    list.Remove(index);
}

void ClearPlaylist(PlaylistModel& list)
{
    list.Clear();
}

namespace {

// Deletes the rows whose selection mark equals `selected`, last row first.
void DeleteRowsBySelection(PlaylistModel& list, bool selected)
{
    // Removing from the last row down keeps the numbers of rows not yet visited unchanged;
    // subscribers are told once at the end.
    PlaylistUpdate update(list);
    for (int row = list.Count() - 1; row >= 0; --row)
        if (list.IsSelected(row) == selected)
            list.Remove(row);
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
    list.SetAllSelected(true);
}

void SelectNoPlaylistItems(PlaylistModel& list)
{
    list.SetAllSelected(false);
}

void InvertPlaylistSelection(PlaylistModel& list)
{
    list.InvertSelection();
}

void SortPlaylist(PlaylistModel& list)
{
    SortPlaylist(list, PlaylistSortOption);
}

void SortPlaylist(PlaylistModel& list, SortingOptions option)
{
    // These two options have their own routines, so here they leave the list as it is.
    if (option == srRandomizeList || option == srReverseList)
        return;
    // Each key is made once, not at every comparison; equal keys keep their order.
    std::vector<QByteArray> keys;
    keys.reserve(size_t(list.Count()));
    for (int row = 0; row < list.Count(); ++row)
        keys.push_back(PlaylistSortKey(list.Item(row), option));
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // The indices are sorted, not the rows, and Reorder then moves records, marks and the current
    // row together.
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return ComparePlaylistKeys(keys[size_t(a)], keys[size_t(b)]) < 0; });
    list.Reorder(order);
}

void RandomizePlaylist(PlaylistModel& list)
{
    // The current time in milliseconds, cut to 32 bits, seeds the shuffle.
    RandomizePlaylist(list, uint32_t(QDateTime::currentMSecsSinceEpoch()));
}

void RandomizePlaylist(PlaylistModel& list, uint32_t seed)
{
    const int count = list.Count();
    // An empty list returns here, before a distribution over 0..-1 could be built.
    if (count == 0)
        return;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> anyRow(0, count - 1);
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < count; ++i)
        std::swap(order[size_t(anyRow(random))], order[size_t(anyRow(random))]);
    list.Reorder(order);
}

void ReversePlaylist(PlaylistModel& list)
{
    std::vector<int> order(static_cast<size_t>(list.Count()));
    // Filling through reverse iterators gives {n-1, ..., 1, 0}, so row 0 becomes the last.
    std::iota(order.rbegin(), order.rend(), 0);
    list.Reorder(order);
}

void MoveSelectedPlaylistItems(PlaylistModel& list, int delta)
{
    const int count = list.Count();
    PlaylistUpdate update(list);
    // Moving down walks from the bottom so a row just moved is not met again. With rows 1 and 2
    // selected and delta +1, row 2 goes to 3 first, then row 1 to 2.
    const int first = delta > 0 ? count - 1 : 0;
    const int step = delta > 0 ? -1 : 1;
    for (int row = first; row >= 0 && row < count; row += step) {
        if (!list.IsSelected(row))
            continue;
        const int destination = row + delta;
        // The return ends the whole move, and rows moved already stay moved. With 10 rows, rows 8
        // and 9 selected and delta +1, row 9 would reach 10, so nothing moves.
        if (destination < 0 || destination >= count)
            return;
        // The moved row keeps its selection mark.
        list.MoveRow(row, destination);
    }
}

void ScrollPlaylistToSliderValue(PlaylistModel& list, int sliderValue)
{
    if (list.Count() == 0)
        return;
    // With 50 rows, slider 100 gives top 0 and slider 40 gives 60*50/100 = 30. Slider 0 asks for
    // 50, and SetTopIndex clamps that to the last full page.
    list.SetTopIndex(int((100 - int64_t(sliderValue)) * list.Count() / 100));
}

int PlaylistScrollSliderValue(const PlaylistModel& list)
{
    const int64_t count = list.Count();
    const int64_t top = list.TopIndex();
    if (count == 0 || top == 0)
        return 100;
    if (top >= list.MaxTopIndex())
        return 0;
    // The smallest distance from the top whose scroll lands on this row (rounded up).
    return int(100 - std::min<int64_t>((top * 100 + count - 1) / count, 100));
}

} // namespace morvex
