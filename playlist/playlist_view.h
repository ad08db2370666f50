// The playlist list on screen: paints only the rows that show, from the model's top row, and
// turns mouse and keys into list operations. Rows whose tags are unread are queued for the tag
// reader after the paint. The skin's scroll slider moves the top row through the model.
#pragma once

#include "playlist/playlist_model.h"
#include "playlist/playlist_tag_queue.h"

#include <QPoint>
#include <QWidget>
#include <functional>

class QAbstractScrollArea;

namespace morvex {

// Scrolls a scrollable control (the media library grid) to the position of a vertical skin
// slider (0..100, 100 at the top).
void ScrollWindowToSliderValue(QAbstractScrollArea* control, int sliderValue);

class PlaylistView : public QWidget {
    Q_OBJECT
public:
    explicit PlaylistView(PlaylistModel& list, QWidget* parent = nullptr);
    ~PlaylistView() override;

    // Called by a double click or Enter (plays the first selected row), by Ctrl+A (select
    // all), and by a right click released where it was pressed (the file menu, at a screen
    // point). Ctrl+A selects every row when nothing is installed.
    std::function<void()> onActivate;
    std::function<void()> onSelectAll;
    std::function<void(const QPoint& globalPos)> onContextMenu;
    // Any mouse button went down on the list.
    std::function<void()> onMousePress;
    // Called after every change of the list (scrolled by the wheel or the keys, a played row
    // brought into view, rows added or removed) with the value the scroll slider must show
    // (0..100, 100 at the top), so the skin's slider follows the list; not while the slider
    // itself scrolls it.
    std::function<void(int sliderValue)> onScrolled;

    int RowHeight() const;
    // The row at a point of the widget, -1 when no row lies there.
    int RowAt(const QPoint& point) const;
    // Rows that fit the height, a partly visible last row included.
    int VisibleRowCount() const;
    // The row the keyboard works from.
    int ItemIndex() const { return m_itemIndex; }
    // Makes the row the one the keyboard and the file menu work from (and where a Shift-click
    // range starts) and scrolls it into view; the selection stays as it is.
    void SetItemIndex(int row);
    void EnsureVisible(int row);
    // Tells the list how many rows fit whole, so it never scrolls past its last full page.
    void UpdatePageRows();
    // Scrolls the list to the skin slider's value, which the slider keeps as it is.
    void ScrollToSliderValue(int sliderValue);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SelectFromClick(int row, Qt::KeyboardModifiers modifiers);
    void MoveDraggedSelection(int row);

    PlaylistModel& m_list;
    PlaylistTagQueue m_tagQueue;
    int m_subscription;
    int m_itemIndex = -1;
    int m_anchor = -1;
    int m_dragRow = -1;  // row under the mouse during a right-button drag
    int m_pressRow = -1; // row where the right button went down
    bool m_sliderScrolling = false;
};

} // namespace morvex
