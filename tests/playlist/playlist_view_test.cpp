// The playlist view: only visible rows are painted and handed to the tag reader (after the
// paint, never inside it), and mouse and keys reach the model.
#include "playlist/playlist_operations.h"
#include "playlist/playlist_state.h"
#include "playlist/playlist_view.h"
#include "skin/skin_text_settings.h"
#include "tests/playlist/playlist_fixtures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

namespace {

void Mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos,
           Qt::MouseButtons held = Qt::NoButton)
{
    // The held buttons are the given ones plus the button itself, so a press reports its own
    // button as down; sendEvent delivers synchronously, so the model has changed by the time this
    // returns.
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held | button, modifiers);
    QApplication::sendEvent(w, &event);
}
void Press(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p)
{
    Mouse(w, QEvent::MouseButtonPress, b, m, p);
}
void Release(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p)
{
    // Unlike Mouse, a release reports no buttons held, which is the state after the button has
    // gone up.
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(p), w->mapToGlobal(QPointF(p)), b, Qt::NoButton, m);
    QApplication::sendEvent(w, &event);
}
void Click(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p)
{
    Press(w, b, m, p);
    Release(w, b, m, p);
}
void DoubleClick(QWidget* w, QPoint p)
{
    // Only the double-click event is sent, without the press and release pairs around it.
    Mouse(w, QEvent::MouseButtonDblClick, Qt::LeftButton, {}, p);
}
void Key(QWidget* w, int key, Qt::KeyboardModifiers m = {})
{
    QKeyEvent event(QEvent::KeyPress, key, m);
    QApplication::sendEvent(w, &event);
}

// Rows are 16 pixels high and the view is 5 * 16 = 80 pixels tall, so exactly five rows fit; the
// tests click at row * 16 + 3, counted from the top visible row.
struct ViewFixture {
    PlaylistModel list;
    PlaylistView view{list};
    ViewFixture(int rows)
    {
        PlaylistTextSettings.ItemHeight = 16;
        FillRows(list, rows);
        view.resize(200, 5 * 16);
    }
    void Render()
    {
        // Rendering into an offscreen image runs the paint without showing the window.
        QImage image(view.size(), QImage::Format_ARGB32);
        view.render(&image);
    }
};

} // namespace

TEST(PlaylistView, PaintsOnlyVisibleRowsAndQueuesTheirTagReadsAfterThePaint)
{
    ViewFixture f(1000);
    // With the top at 500, rows 500 to 504 are visible; row 502 is marked read, so the expected
    // requests skip it.
    f.list.SetTopIndex(500);
    f.list.ReplaceItem(502, [&] {
        auto item = f.list.Item(502);
        item.TagsRead = true;
        return item;
    }());
    std::vector<int> asked;
    bool painting = true;
    // The painting flag stays true until render returns, so any request made inside the paint
    // fails; the previous hook is restored at the end.
    const PlaylistTagReadHook previous = SetPlaylistTagReadHook([&](PlaylistModel& list, int row) {
        EXPECT_FALSE(painting);
        EXPECT_EQ(&list, &f.list);
        asked.push_back(row);
    });
    f.Render();
    painting = false;
    EXPECT_TRUE(asked.empty());
    // Processing events delivers the requests that the paint queued.
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, (std::vector<int>{500, 501, 503, 504}));

    // Rows deleted before the delivery are not asked for.
    asked.clear();
    f.Render();
    // The rows are cleared after the paint but before delivery, so the queued rows no longer exist
    // and none is asked for.
    ClearPlaylist(f.list);
    QCoreApplication::processEvents();
    EXPECT_TRUE(asked.empty());
    SetPlaylistTagReadHook(previous);
}

TEST(PlaylistView, ClicksSelectRows)
{
    ViewFixture f(10);
    f.list.SetTopIndex(2);
    // With the top at 2, y = 19 is 2 + 19 / 16 = row 3, and y = 51 is 2 + 3 = row 5.
    Click(&f.view, Qt::LeftButton, {}, QPoint(10, 16 + 3));                      // row 3
    Click(&f.view, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 3 * 16 + 3)); // row 5
    EXPECT_EQ(f.list.SelectedCount(), 2);
    EXPECT_TRUE(f.list.IsSelected(3) && f.list.IsSelected(5));
    // The anchor is row 5, the last row clicked with Control, so Shift-clicking row 2 selects 2 to
    // 5 in place of the earlier selection.
    Click(&f.view, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 1)); // row 2
    EXPECT_EQ(f.list.SelectedCount(), 4);                             // 2..5 from the anchor at 5
    // y = 67 is 2 + 4 = row 6; a plain click leaves only that row selected.
    Click(&f.view, Qt::LeftButton, {}, QPoint(10, 4 * 16 + 3));
    EXPECT_EQ(f.list.SelectedCount(), 1);
    EXPECT_EQ(f.list.FirstSelected(), 6);
    // y = 79 is the last pixel of the fifth visible row, which is still row 6; a point above the
    // view maps to -1.
    EXPECT_EQ(f.view.RowAt(QPoint(0, 79)), 6);
    EXPECT_EQ(f.view.RowAt(QPoint(0, -1)), -1);
}

TEST(PlaylistView, RightDragMovesTheSelectionAndARightClickOpensTheMenu)
{
    ViewFixture f(5);
    int menus = 0;
    f.view.onContextMenu = [&](const QPoint&) { ++menus; };
    f.list.SetSelected(1, true);
    f.list.SetCurrentIndex(1);
    // Pressing on selected row 1, moving to row 3 and releasing there moves the row to index 3
    // while the rows between shift up; the current index follows the moved row, and a drag opens
    // no menu.
    Press(&f.view, Qt::RightButton, {}, QPoint(10, 16 + 3));
    Mouse(&f.view, QEvent::MouseMove, Qt::NoButton, {}, QPoint(10, 3 * 16 + 3), Qt::RightButton);
    Release(&f.view, Qt::RightButton, {}, QPoint(10, 3 * 16 + 3));
    EXPECT_EQ(RowTexts(f.list), (QStringList{"r0", "r2", "r3", "r1", "r4"}));
    EXPECT_EQ(f.list.CurrentIndex(), 3);
    EXPECT_EQ(menus, 0);
    // A right press and release at the same place with no move counts as a click and opens the
    // menu.
    Press(&f.view, Qt::RightButton, {}, QPoint(10, 3));
    Release(&f.view, Qt::RightButton, {}, QPoint(10, 3));
    EXPECT_EQ(menus, 1);
}

TEST(PlaylistView, Keys)
{
    ViewFixture f(20);
    int activations = 0;
    f.view.onActivate = [&] { ++activations; };
    // End selects row 19, and the top becomes 19 - 5 + 1 = 15, so the row sits on the last visible
    // line.
    Key(&f.view, Qt::Key_End);
    EXPECT_EQ(f.list.FirstSelected(), 19);
    EXPECT_EQ(f.list.TopIndex(), 15); // scrolled so the row shows
    Key(&f.view, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(f.list.SelectedCount(), 2);
    Key(&f.view, Qt::Key_Return);
    EXPECT_EQ(activations, 1);
    // Delete removes both selected rows, 19 and 18, leaving 18.
    Key(&f.view, Qt::Key_Delete);
    EXPECT_EQ(f.list.Count(), 18);
    Key(&f.view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(f.list.SelectedCount(), 18);
    Key(&f.view, Qt::Key_Home);
    EXPECT_EQ(f.list.SelectedCount(), 1);
    EXPECT_EQ(f.list.TopIndex(), 0);
    DoubleClick(&f.view, QPoint(10, 3));
    EXPECT_EQ(activations, 2);

    // The empty model's view is never resized.
    PlaylistModel empty;
    PlaylistView view(empty);
    Key(&view, Qt::Key_Down); // an empty list does nothing
    EXPECT_EQ(empty.TopIndex(), 0);
}

TEST(PlaylistView, ScrollWindowToSliderValue)
{
    QScrollArea area;
    area.resize(100, 100);
    QWidget content;
    content.resize(80, 1100);
    area.setWidget(&content);
    area.show();
    const int max = area.verticalScrollBar()->maximum();
    ASSERT_GT(max, 0);
    struct {
        int slider, value;
    } cases[] = {{100, 0}, {0, max}, {50, max / 2}, {-10, max}, {130, 0}};
    for (const auto& c : cases) {
        ScrollWindowToSliderValue(&area, c.slider);
        EXPECT_EQ(area.verticalScrollBar()->value(), c.value) << c.slider;
    }
    ScrollWindowToSliderValue(nullptr, 10); // nothing to scroll: nothing happens
    // Taking the widget back stops the scroll area from deleting content, which lives on the
    // stack.
    area.takeWidget();
}

// The wheel and the keys stop with the last page full, and the skin's scroll slider follows.
TEST(PlaylistView, ScrollingStopsAtTheLastFullPageAndTheSliderFollows)
{
    ViewFixture f(20); // five rows fit
    std::vector<int> slider;
    f.view.onScrolled = [&](int value) { slider.push_back(value); };
    const auto wheel = [&](int notches) {
        // An angle delta of 120 is one wheel notch; a negative value scrolls down.
        QWheelEvent event(QPointF(10, 10), f.view.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&f.view, &event);
    };
    for (int i = 0; i < 10; ++i)
        wheel(-1);
    // Ten notches down stop at 20 - 5 = 15, the last full page, and the slider then reports 0.
    EXPECT_EQ(f.list.TopIndex(), 15);
    ASSERT_FALSE(slider.empty());
    EXPECT_EQ(slider.back(), 0);
    const size_t calls = slider.size();
    wheel(-1); // already at the end: nothing moves, the slider is not touched
    EXPECT_EQ(slider.size(), calls);
    wheel(2);
    // Two notches up from 15 reach 9, so each notch scrolls three rows.
    EXPECT_EQ(f.list.TopIndex(), 9);
    // Feeding the last reported slider value back gives the same top index.
    ScrollPlaylistToSliderValue(f.list, slider.back()); // the slider's value scrolls back there
    EXPECT_EQ(f.list.TopIndex(), 9);
    wheel(5);
    // Five notches up reach the top, where the slider reports 100.
    EXPECT_EQ(slider.back(), 100);

    // The slider at its bottom shows the last page full, not the last row alone.
    ScrollPlaylistToSliderValue(f.list, 0);
    EXPECT_EQ(f.list.TopIndex(), 15);
    // Returning to the top first means the following End actually scrolls and reports a new slider
    // value of 0.
    ScrollPlaylistToSliderValue(f.list, 100);
    Key(&f.view, Qt::Key_End);
    EXPECT_EQ(f.list.TopIndex(), 15);
    EXPECT_EQ(slider.back(), 0);
}
