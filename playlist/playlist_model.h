// The playlist as plain data: its rows (each an item record and a selection mark), the current
// row, the total time and the top row a view shows. Free of widgets, so the list operations are
// tested without a window; a view subscribes to changes and repaints.
//
// Invariants kept by every member: the total time is the sum of the counted lengths of all
// rows; the current row is -1 or a row number, and it follows its item through deletions,
// moves and reorderings (per-song values are written to the current row, so it must stay the
// song playing); the top row lies inside the list (0 when empty).
#pragma once

#include "playlist/playlist_item.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace morvex {

class PlaylistModel {
public:
    // A model keeping its current row itself.
    PlaylistModel();
    // A model whose current row is stored in `currentIndex` (the player's playlist keeps it in
    // its setting, so it is saved between runs).
    explicit PlaylistModel(int32_t& currentIndex);
    PlaylistModel(const PlaylistModel&) = delete;
    PlaylistModel& operator=(const PlaylistModel&) = delete;

    int Count() const { return int(m_rows.size()); }
    bool ValidRow(int row) const { return row >= 0 && row < Count(); }
    const TPlayListBoxItem& Item(int row) const { return m_rows[size_t(row)].item; }
    const QString& Text(int row) const { return Item(row).FullPathAndFilename; }

    // Adds a row at the end and counts its length.
    void Append(TPlayListBoxItem item);
    // Room for this many rows in all, so a large load does not move the rows again and again.
    void Reserve(int rows) { m_rows.reserve(size_t(std::max(rows, 0))); }
    // A number naming the row's item for as long as it stays in the list (moves and sorts
    // included); never reused, so work begun on a row that is deleted meanwhile finds no row.
    uint64_t RowId(int row) const { return m_rows[size_t(row)].id; }
    // The row holding the item with that number, -1 when it is gone; `hint` is tried first.
    int RowOfId(uint64_t id, int hint = -1) const;
    // Replaces a row's record, keeping the total time right (tag reads, the tag dialog).
    void ReplaceItem(int row, TPlayListBoxItem item);
    // Removes one row: the current row moves up when a row above it goes and becomes -1 when it
    // goes itself; the length leaves the total. Out-of-range rows are ignored.
    void Remove(int row);
    // Removes every row; the total becomes 0.
    void Clear();

    int32_t CurrentIndex() const { return *m_current; }
    void SetCurrentIndex(int32_t row) { *m_current = row; }
    int64_t TotalSeconds() const { return m_totalSeconds; }

    bool IsSelected(int row) const { return m_rows[size_t(row)].selected; }
    void SetSelected(int row, bool selected);
    void SetAllSelected(bool selected);
    void InvertSelection();
    int SelectedCount() const;
    // First selected row, -1 when none.
    int FirstSelected() const;

    // New row k is old row order[k]; `order` must be a permutation of the rows. Records,
    // selection marks and the current row travel with their items.
    void Reorder(const std::vector<int>& order);
    // Moves a row to `to`, the rows between shifting by one toward `from`; the current row
    // follows its item.
    void MoveRow(int from, int to);

    // The top row of the view. It stops where the last page is full: the view tells how many
    // rows fit it whole (1 when no view does).
    int TopIndex() const { return m_topIndex; }
    void SetTopIndex(int row);
    void SetPageRows(int rows);
    int MaxTopIndex() const;

    // Changes are announced to subscribers once per operation, or once at the end of update
    // mode (nestable) when anything changed inside it.
    int Subscribe(std::function<void()> onChange);
    void Unsubscribe(int id);
    void BeginUpdate() { ++m_updateDepth; }
    void EndUpdate();

private:
    struct Row {
        TPlayListBoxItem item;
        bool selected = false;
        uint64_t id = 0;
    };

    void Changed();
    void ClampTopIndex();

    std::vector<Row> m_rows;
    int32_t m_ownCurrent = -1;
    int32_t* m_current;
    int64_t m_totalSeconds = 0;
    int m_topIndex = 0;
    int m_pageRows = 1;
    int m_updateDepth = 0;
    bool m_changedInUpdate = false;
    int m_nextSubscriber = 0;
    uint64_t m_nextId = 0;
    std::vector<std::pair<int, std::function<void()>>> m_subscribers;
};

// True only while a row is being removed: the tag reader does nothing then.
inline bool PlaylistDeletingItem = false;
// True while one row's tags are being read.
inline bool PlaylistReadingTags = false;

// Brackets a change of many rows so subscribers hear of it once.
class PlaylistUpdate {
public:
    explicit PlaylistUpdate(PlaylistModel& list) : m_list(list) { m_list.BeginUpdate(); }
    ~PlaylistUpdate() { m_list.EndUpdate(); }
    PlaylistUpdate(const PlaylistUpdate&) = delete;
    PlaylistUpdate& operator=(const PlaylistUpdate&) = delete;

private:
    PlaylistModel& m_list;
};

} // namespace morvex
