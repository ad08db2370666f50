// The playlist's rows; see playlist_model.h.
#include "playlist/playlist_model.h"

#include <algorithm>
#include <utility>

namespace morvex {

// The default model points its current row at its own member. The other constructor points at the
// caller's int, which must outlive the model.
PlaylistModel::PlaylistModel() : m_current(&m_ownCurrent) {}

PlaylistModel::PlaylistModel(int32_t& currentIndex) : m_current(&currentIndex) {}

void PlaylistModel::Append(TPlayListBoxItem item)
{
    // The total is raised before the row goes in, keeping the sum of counted lengths right when
    // subscribers are told.
    m_totalSeconds += CountedLength(item);
    // Ids are pre-incremented, so the first is 1, and they keep rising after Remove or Clear, so
    // an id is never given twice.
    m_rows.push_back(Row{std::move(item), false, ++m_nextId});
    Changed();
}

// The hint costs one comparison when the row has not moved; otherwise every row is scanned, and a
// deleted item gives -1.
int PlaylistModel::RowOfId(uint64_t id, int hint) const
{
    if (ValidRow(hint) && m_rows[size_t(hint)].id == id)
        return hint;
    for (size_t row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].id == id)
            return int(row);
    return -1;
}

void PlaylistModel::ReplaceItem(int row, TPlayListBoxItem item)
{
    if (!ValidRow(row))
        return;
    TPlayListBoxItem& held = m_rows[size_t(row)].item;
    // Only the difference is applied: an old length of 200 replaced by -1, which counts 0, lowers
    // the total by 200.
    m_totalSeconds += CountedLength(item) - CountedLength(held);
    held = std::move(item);
    Changed();
}

void PlaylistModel::Remove(int row)
{
    if (!ValidRow(row))
        return;
    // With current row 5, removing row 2 makes it 4, removing row 5 makes it -1, and removing row
    // 7 leaves it at 5.
    if (row < *m_current)
        --*m_current;
    else if (row == *m_current)
        *m_current = -1;
    m_totalSeconds -= CountedLength(m_rows[size_t(row)].item);
    // A view repainting while the row goes must not start a tag read on a row that moves.
    PlaylistDeletingItem = true;
    m_rows.erase(m_rows.begin() + row);
    // The list got shorter, so the top row may now lie past the last full page.
    ClampTopIndex();
    Changed();
    PlaylistDeletingItem = false;
}

void PlaylistModel::Clear()
{
    // Rows go from the end so each Remove finds its row number unchanged. The bracket turns the
    // many removals into one notice.
    PlaylistUpdate update(*this);
    for (int row = Count() - 1; row >= 0; --row)
        Remove(row);
    // The total is set to 0 outright, after the removals have lowered it row by row.
    m_totalSeconds = 0;
}

void PlaylistModel::SetSelected(int row, bool selected)
{
    // An unchanged mark sends no notice, so bulk selection only reports rows that really changed.
    if (!ValidRow(row) || m_rows[size_t(row)].selected == selected)
        return;
    m_rows[size_t(row)].selected = selected;
    Changed();
}

void PlaylistModel::SetAllSelected(bool selected)
{
    PlaylistUpdate update(*this);
    for (int row = 0; row < Count(); ++row)
        SetSelected(row, selected);
}

void PlaylistModel::InvertSelection()
{
    PlaylistUpdate update(*this);
    for (int row = 0; row < Count(); ++row)
        SetSelected(row, !IsSelected(row));
}

int PlaylistModel::SelectedCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.selected; }));
}

int PlaylistModel::FirstSelected() const
{
    const auto it = std::find_if(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.selected; });
    return it == m_rows.end() ? -1 : int(it - m_rows.begin());
}

void PlaylistModel::Reorder(const std::vector<int>& order)
{
    // A list of the wrong length is ignored; its entries are not checked beyond that.
    if (order.size() != m_rows.size())
        return;
    std::vector<Row> rows;
    rows.reserve(m_rows.size());
    int32_t current = -1;
    for (int from : order) {
        // The current row is found by its old number as rows are gathered: with order {2,0,1}, old
        // current 0 lands at new row 1.
        if (from == *m_current)
            current = int32_t(rows.size());
        rows.push_back(std::move(m_rows[size_t(from)]));
    }
    m_rows = std::move(rows);
    // A current row left over from a longer list stays as it was.
    if (ValidRow(*m_current))
        *m_current = current;
    Changed();
}

void PlaylistModel::MoveRow(int from, int to)
{
    if (!ValidRow(from) || !ValidRow(to) || from == to)
        return;
    const auto first = m_rows.begin();
    // For from 1 to 3, rows 2 and 3 move up one and old row 1 ends at 3, so a current row of 2
    // becomes 1.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    int32_t& current = *m_current;
    if (current == from)
        current = to;
    else if (from < to && current > from && current <= to)
        --current;
    else if (to < from && current >= to && current < from)
        ++current;
    Changed();
}

void PlaylistModel::SetTopIndex(int row)
{
    const int before = m_topIndex;
    m_topIndex = row;
    ClampTopIndex();
    // Subscribers hear only when clamping leaves a different top row.
    if (m_topIndex != before)
        Changed();
}

void PlaylistModel::SetPageRows(int rows)
{
    // At least one row per page, then the top row is clamped again for the new page size.
    m_pageRows = std::max(rows, 1);
    SetTopIndex(m_topIndex);
}

int PlaylistModel::MaxTopIndex() const
{
    // With 30 rows and 10 per page the top row can go no further than 20; a list shorter than one
    // page gives 0.
    return std::max(Count() - m_pageRows, 0);
}

void PlaylistModel::ClampTopIndex()
{
    m_topIndex = std::clamp(m_topIndex, 0, MaxTopIndex());
}

int PlaylistModel::Subscribe(std::function<void()> onChange)
{
    // Subscriber ids start at 1 and are never reused within a model.
    m_subscribers.emplace_back(++m_nextSubscriber, std::move(onChange));
    return m_nextSubscriber;
}

void PlaylistModel::Unsubscribe(int id)
{
    std::erase_if(m_subscribers, [id](const auto& s) { return s.first == id; });
}

void PlaylistModel::EndUpdate()
{
    // Only the outermost EndUpdate can notify, and only when something changed inside; a surplus
    // EndUpdate at depth 0 does nothing.
    if (m_updateDepth > 0 && --m_updateDepth == 0 && m_changedInUpdate) {
        m_changedInUpdate = false;
        Changed();
    }
}

void PlaylistModel::Changed()
{
    if (m_updateDepth > 0) {
        m_changedInUpdate = true;
        return;
    }
    // A subscriber may unsubscribe (a view closing) while it is told.
    const auto subscribers = m_subscribers;
    for (const auto& s : subscribers)
        s.second();
}

} // namespace morvex
