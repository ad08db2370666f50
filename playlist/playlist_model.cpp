// The playlist's rows; see playlist_model.h.
#include "playlist/playlist_model.h"

#include <algorithm>
#include <utility>

namespace morvex {

PlaylistModel::PlaylistModel() : m_current(&m_ownCurrent) {}

PlaylistModel::PlaylistModel(int32_t& currentIndex) : m_current(&currentIndex) {}

void PlaylistModel::append(TPlayListBoxItem item)
{
    m_totalSeconds += CountedLength(item);
    m_rows.push_back(Row{std::move(item), false, ++m_nextId});
    changed();
}

int PlaylistModel::rowOfId(uint64_t id, int hint) const
{
    if (validRow(hint) && m_rows[size_t(hint)].id == id)
        return hint;
    for (size_t row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].id == id)
            return int(row);
    return -1;
}

void PlaylistModel::replaceItem(int row, TPlayListBoxItem item)
{
    if (!validRow(row))
        return;
    TPlayListBoxItem& held = m_rows[size_t(row)].item;
    m_totalSeconds += CountedLength(item) - CountedLength(held);
    held = std::move(item);
    changed();
}

void PlaylistModel::remove(int row)
{
    if (!validRow(row))
        return;
    if (row < *m_current)
        --*m_current;
    else if (row == *m_current)
        *m_current = -1;
    m_totalSeconds -= CountedLength(m_rows[size_t(row)].item);
    // A view repainting while the row goes must not start a tag read on a row that moves.
    PlaylistDeletingItem = true;
    m_rows.erase(m_rows.begin() + row);
    clampTopIndex();
    changed();
    PlaylistDeletingItem = false;
}

void PlaylistModel::clear()
{
    PlaylistUpdate update(*this);
    for (int row = count() - 1; row >= 0; --row)
        remove(row);
    m_totalSeconds = 0;
}

void PlaylistModel::setSelected(int row, bool selected)
{
    if (!validRow(row) || m_rows[size_t(row)].selected == selected)
        return;
    m_rows[size_t(row)].selected = selected;
    changed();
}

void PlaylistModel::setAllSelected(bool selected)
{
    PlaylistUpdate update(*this);
    for (int row = 0; row < count(); ++row)
        setSelected(row, selected);
}

void PlaylistModel::invertSelection()
{
    PlaylistUpdate update(*this);
    for (int row = 0; row < count(); ++row)
        setSelected(row, !isSelected(row));
}

int PlaylistModel::selectedCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.selected; }));
}

int PlaylistModel::firstSelected() const
{
    const auto it = std::find_if(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.selected; });
    return it == m_rows.end() ? -1 : int(it - m_rows.begin());
}

void PlaylistModel::reorder(const std::vector<int>& order)
{
    if (order.size() != m_rows.size())
        return;
    std::vector<Row> rows;
    rows.reserve(m_rows.size());
    int32_t current = -1;
    for (int from : order) {
        if (from == *m_current)
            current = int32_t(rows.size());
        rows.push_back(std::move(m_rows[size_t(from)]));
    }
    m_rows = std::move(rows);
    // A current row left over from a longer list stays as it was.
    if (validRow(*m_current))
        *m_current = current;
    changed();
}

void PlaylistModel::moveRow(int from, int to)
{
    if (!validRow(from) || !validRow(to) || from == to)
        return;
    const auto first = m_rows.begin();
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
    changed();
}

void PlaylistModel::setTopIndex(int row)
{
    const int before = m_topIndex;
    m_topIndex = row;
    clampTopIndex();
    if (m_topIndex != before)
        changed();
}

void PlaylistModel::setPageRows(int rows)
{
    m_pageRows = std::max(rows, 1);
    setTopIndex(m_topIndex);
}

int PlaylistModel::maxTopIndex() const
{
    return std::max(count() - m_pageRows, 0);
}

void PlaylistModel::clampTopIndex()
{
    m_topIndex = std::clamp(m_topIndex, 0, maxTopIndex());
}

int PlaylistModel::subscribe(std::function<void()> onChange)
{
    m_subscribers.emplace_back(++m_nextSubscriber, std::move(onChange));
    return m_nextSubscriber;
}

void PlaylistModel::unsubscribe(int id)
{
    std::erase_if(m_subscribers, [id](const auto& s) { return s.first == id; });
}

void PlaylistModel::endUpdate()
{
    if (m_updateDepth > 0 && --m_updateDepth == 0 && m_changedInUpdate) {
        m_changedInUpdate = false;
        changed();
    }
}

void PlaylistModel::changed()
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
