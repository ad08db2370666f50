// The playlist list on screen; see playlist_view.h.
#include "playlist/playlist_view.h"

#include "playlist/playlist_operations.h"
#include "playlist/playlist_row_painter.h"
#include "skin/skin_text_settings.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace morvex {

void ScrollWindowToSliderValue(QAbstractScrollArea* control, int sliderValue)
{
    // A null control does nothing.
    if (!control)
        return;
    QScrollBar* bar = control->verticalScrollBar();
    // The slider is inverted because 100 is the top: with a bar maximum of 400, 100 scrolls to 0
    // and 25 scrolls to 75*400/100 = 300. The product is taken in 64 bits.
    bar->setValue(int((100 - int64_t(std::clamp(sliderValue, 0, 100))) * bar->maximum() / 100));
}

PlaylistView::PlaylistView(PlaylistModel& list, QWidget* parent) : QWidget(parent), m_list(list), m_tagQueue(list)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // After every model change the item index is clamped to the last row (-1 on an empty list),
    // and the slider is told the new position unless the slider caused the change.
    m_subscription = m_list.Subscribe([this] {
        m_itemIndex = std::min(m_itemIndex, m_list.Count() - 1);
        if (!m_sliderScrolling && onScrolled)
            onScrolled(PlaylistScrollSliderValue(m_list));
        update();
    });
}

PlaylistView::~PlaylistView()
{
    m_list.Unsubscribe(m_subscription);
}

int PlaylistView::RowHeight() const
{
    const int height = PlaylistTextSettings.ItemHeight;
    // An ItemHeight of 0 or less falls back to the font's line height.
    return height > 0 ? height : fontMetrics().height();
}

int PlaylistView::RowAt(const QPoint& point) const
{
    if (point.y() < 0)
        return -1;
    // Example: y 45, row height 20, top row 10 gives row 12.
    const int row = m_list.TopIndex() + point.y() / RowHeight();
    return m_list.ValidRow(row) ? row : -1;
}

int PlaylistView::VisibleRowCount() const
{
    // Rounds up so a partly visible row counts: height 110 with rows of 20 gives 6.
    return (height() + RowHeight() - 1) / RowHeight();
}

void PlaylistView::UpdatePageRows()
{
    // Rounds down, so only whole rows count.
    m_list.SetPageRows(height() / RowHeight());
}

void PlaylistView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdatePageRows();
}

void PlaylistView::ScrollToSliderValue(int sliderValue)
{
    // The flag stops the subscription from sending the value back to the slider that set it.
    m_sliderScrolling = true;
    ScrollPlaylistToSliderValue(m_list, sliderValue);
    m_sliderScrolling = false;
}

void PlaylistView::EnsureVisible(int row)
{
    if (!m_list.ValidRow(row))
        return;
    // At least one row, so a widget shorter than a row still scrolls. A row below the page goes to
    // the bottom: 5 full rows and row 12 give top row 8.
    const int fullRows = std::max(1, height() / RowHeight());
    if (row < m_list.TopIndex())
        m_list.SetTopIndex(row);
    else if (row >= m_list.TopIndex() + fullRows)
        m_list.SetTopIndex(row - fullRows + 1);
}

void PlaylistView::SetItemIndex(int row)
{
    if (!m_list.ValidRow(row))
        return;
    m_itemIndex = m_anchor = row;
    EnsureVisible(row);
    update();
}

void PlaylistView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const PlaylistRowStyle style = CurrentPlaylistRowStyle(font());
    const int h = RowHeight();
    const int top = m_list.TopIndex();
    const int last = std::min(m_list.Count(), top + VisibleRowCount());
    int y = 0;
    for (int row = top; row < last; ++row, y += h) {
        PaintPlaylistRow(painter, m_list, row, QRect(0, y, width(), h), style);
        // Only queues the row; the tags are read after the paint, from the event loop.
        m_tagQueue.NoteDrawnRow(row);
    }
    // The widget paints opaquely, so the area under the last row is filled here rather than
    // cleared by Qt.
    if (y < height())
        painter.fillRect(QRect(0, y, width(), height() - y), style.normalBackground);
}

void PlaylistView::SelectFromClick(int row, Qt::KeyboardModifiers modifiers)
{
    PlaylistUpdate update(m_list);
    // The anchor stays put, so successive Shift-clicks extend from the same start; Ctrl keeps the
    // existing selection and adds the range.
    if (modifiers & Qt::ShiftModifier && m_list.ValidRow(m_anchor)) {
        if (!(modifiers & Qt::ControlModifier))
            m_list.SetAllSelected(false);
        for (int r = std::min(m_anchor, row); r <= std::max(m_anchor, row); ++r)
            m_list.SetSelected(r, true);
    } else if (modifiers & Qt::ControlModifier) {
        m_list.SetSelected(row, !m_list.IsSelected(row));
        m_anchor = row;
    } else {
        m_list.SetAllSelected(false);
        m_list.SetSelected(row, true);
        m_anchor = row;
    }
    m_itemIndex = row;
    EnsureVisible(row);
}

void PlaylistView::mousePressEvent(QMouseEvent* event)
{
    if (onMousePress)
        onMousePress();
    const int row = RowAt(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        // A right press changes no selection; it starts a drag and records the row for the menu
        // check on release.
        m_dragRow = m_pressRow = row;
        return;
    }
    m_dragRow = -1;
    if (event->button() == Qt::LeftButton && row >= 0)
        SelectFromClick(row, event->modifiers());
}

void PlaylistView::MoveDraggedSelection(int row)
{
    if (row >= 0 && m_dragRow >= 0 && row != m_dragRow) {
        // Moves by the difference and then follows the mouse: a drag from row 3 to row 5 moves the
        // selection by 2.
        MoveSelectedPlaylistItems(m_list, row - m_dragRow);
        m_dragRow = row;
    }
}

void PlaylistView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::RightButton)
        MoveDraggedSelection(RowAt(event->position().toPoint()));
}

void PlaylistView::mouseReleaseEvent(QMouseEvent* event)
{
    // A right press off any row leaves m_dragRow at -1, so its release does nothing.
    if (event->button() != Qt::RightButton || m_dragRow < 0)
        return;
    const int row = RowAt(event->position().toPoint());
    MoveDraggedSelection(row);
    m_dragRow = -1;
    if (row == m_pressRow && onContextMenu)
        onContextMenu(event->globalPosition().toPoint());
}

void PlaylistView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && RowAt(event->position().toPoint()) >= 0 && onActivate)
        onActivate();
}

void PlaylistView::keyPressEvent(QKeyEvent* event)
{
    const int count = m_list.Count();
    // A page is one row less than the full rows, so one row stays in view across the jump.
    const int page = std::max(1, height() / RowHeight() - 1);
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (onActivate)
            onActivate();
        return;
    case Qt::Key_Delete: DeleteSelectedPlaylistItems(m_list); return;
    case Qt::Key_A:
        if (event->modifiers() & Qt::ControlModifier) {
            if (onSelectAll)
                onSelectAll();
            else
                SelectAllPlaylistItems(m_list);
        }
        return;
    case Qt::Key_Up: target = m_itemIndex - 1; break;
    case Qt::Key_Down: target = m_itemIndex + 1; break;
    case Qt::Key_PageUp: target = m_itemIndex - page; break;
    case Qt::Key_PageDown: target = m_itemIndex + page; break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = count - 1; break;
    default: QWidget::keyPressEvent(event); return;
    }
    // Checked after the switch, so Enter, Delete and Ctrl+A still reach their actions on an empty
    // list.
    if (count == 0)
        return;
    UpdatePageRows();
    // Only Shift is passed on, so Ctrl held with a key does not toggle. Clamping keeps Up on row
    // 0, and Down from -1 gives 0.
    SelectFromClick(std::clamp(target, 0, count - 1), event->modifiers() & Qt::ShiftModifier);
}

void PlaylistView::wheelEvent(QWheelEvent* event)
{
    // 120 units make one notch, so smaller deltas are ignored; each notch moves the top row by 3,
    // upward for a positive delta.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0)
        return;
    // The page size is refreshed first so the model limits the new top row against the current
    // height.
    UpdatePageRows();
    m_list.SetTopIndex(m_list.TopIndex() - 3 * steps);
}

} // namespace morvex
