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
    if (!control)
        return;
    QScrollBar* bar = control->verticalScrollBar();
    bar->setValue(int((100 - int64_t(std::clamp(sliderValue, 0, 100))) * bar->maximum() / 100));
}

PlaylistView::PlaylistView(PlaylistModel& list, QWidget* parent) : QWidget(parent), m_list(list), m_tagQueue(list)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_subscription = m_list.subscribe([this] {
        m_itemIndex = std::min(m_itemIndex, m_list.count() - 1);
        if (!m_sliderScrolling && onScrolled)
            onScrolled(PlaylistScrollSliderValue(m_list));
        update();
    });
}

PlaylistView::~PlaylistView()
{
    m_list.unsubscribe(m_subscription);
}

int PlaylistView::rowHeight() const
{
    const int height = PlaylistTextSettings.ItemHeight;
    return height > 0 ? height : fontMetrics().height();
}

int PlaylistView::rowAt(const QPoint& point) const
{
    if (point.y() < 0)
        return -1;
    const int row = m_list.topIndex() + point.y() / rowHeight();
    return m_list.validRow(row) ? row : -1;
}

int PlaylistView::visibleRowCount() const
{
    return (height() + rowHeight() - 1) / rowHeight();
}

void PlaylistView::updatePageRows()
{
    m_list.setPageRows(height() / rowHeight());
}

void PlaylistView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updatePageRows();
}

void PlaylistView::scrollToSliderValue(int sliderValue)
{
    m_sliderScrolling = true;
    ScrollPlaylistToSliderValue(m_list, sliderValue);
    m_sliderScrolling = false;
}

void PlaylistView::ensureVisible(int row)
{
    if (!m_list.validRow(row))
        return;
    const int fullRows = std::max(1, height() / rowHeight());
    if (row < m_list.topIndex())
        m_list.setTopIndex(row);
    else if (row >= m_list.topIndex() + fullRows)
        m_list.setTopIndex(row - fullRows + 1);
}

void PlaylistView::setItemIndex(int row)
{
    if (!m_list.validRow(row))
        return;
    m_itemIndex = m_anchor = row;
    ensureVisible(row);
    update();
}

void PlaylistView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const PlaylistRowStyle style = CurrentPlaylistRowStyle(font());
    const int h = rowHeight();
    const int top = m_list.topIndex();
    const int last = std::min(m_list.count(), top + visibleRowCount());
    int y = 0;
    for (int row = top; row < last; ++row, y += h) {
        PaintPlaylistRow(painter, m_list, row, QRect(0, y, width(), h), style);
        m_tagQueue.noteDrawnRow(row);
    }
    if (y < height())
        painter.fillRect(QRect(0, y, width(), height() - y), style.normalBackground);
}

void PlaylistView::selectFromClick(int row, Qt::KeyboardModifiers modifiers)
{
    PlaylistUpdate update(m_list);
    if (modifiers & Qt::ShiftModifier && m_list.validRow(m_anchor)) {
        if (!(modifiers & Qt::ControlModifier))
            m_list.setAllSelected(false);
        for (int r = std::min(m_anchor, row); r <= std::max(m_anchor, row); ++r)
            m_list.setSelected(r, true);
    } else if (modifiers & Qt::ControlModifier) {
        m_list.setSelected(row, !m_list.isSelected(row));
        m_anchor = row;
    } else {
        m_list.setAllSelected(false);
        m_list.setSelected(row, true);
        m_anchor = row;
    }
    m_itemIndex = row;
    ensureVisible(row);
}

void PlaylistView::mousePressEvent(QMouseEvent* event)
{
    if (onMousePress)
        onMousePress();
    const int row = rowAt(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        m_dragRow = m_pressRow = row;
        return;
    }
    m_dragRow = -1;
    if (event->button() == Qt::LeftButton && row >= 0)
        selectFromClick(row, event->modifiers());
}

void PlaylistView::moveDraggedSelection(int row)
{
    if (row >= 0 && m_dragRow >= 0 && row != m_dragRow) {
        MoveSelectedPlaylistItems(m_list, row - m_dragRow);
        m_dragRow = row;
    }
}

void PlaylistView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::RightButton)
        moveDraggedSelection(rowAt(event->position().toPoint()));
}

void PlaylistView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton || m_dragRow < 0)
        return;
    const int row = rowAt(event->position().toPoint());
    moveDraggedSelection(row);
    m_dragRow = -1;
    if (row == m_pressRow && onContextMenu)
        onContextMenu(event->globalPosition().toPoint());
}

void PlaylistView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rowAt(event->position().toPoint()) >= 0 && onActivate)
        onActivate();
}

void PlaylistView::keyPressEvent(QKeyEvent* event)
{
    const int count = m_list.count();
    const int page = std::max(1, height() / rowHeight() - 1);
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
    if (count == 0)
        return;
    updatePageRows();
    selectFromClick(std::clamp(target, 0, count - 1), event->modifiers() & Qt::ShiftModifier);
}

void PlaylistView::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0)
        return;
    updatePageRows();
    m_list.setTopIndex(m_list.topIndex() - 3 * steps);
}

} // namespace morvex
