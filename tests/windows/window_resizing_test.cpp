// Resizing the playlist and the media library by their bottom-right corner as a user drags it,
// in moves of a few pixels: on the way in the mouse passes over the window's own scroll bar and
// bottom bar, and the window still grows and shrinks in whole steps either way, down to its
// smallest size.
#include "tests/windows/running_program.h"

#include "skin/magnet.h"
#include "skin/skin_unit_template_form.h"
#include "skin/skinned_windows.h"

#include <QApplication>
#include <QMouseEvent>
#include <cstdlib>
#include <gtest/gtest.h>

namespace morvex {
namespace {

void Send(QWidget& window, QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(point), QPointF(window.mapToGlobal(point)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
}

// Presses the corner zone, drags it by Delta in moves of at most 5 pixels, and releases. The
// events between the moves are handled, as a desktop's event loop does: the window paints at
// its new size, which lays the frame's controls (scroll bar, bottom bar) out where the way back
// passes over them.
void DragCorner(QWidget& window, QPoint delta)
{
    const QPoint start(window.width() - 8, window.height() - 8);
    Send(window, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    const int moves = std::max(std::abs(delta.x()), std::abs(delta.y())) / 5;
    for (int i = 1; i <= moves; ++i) {
        Send(window, QEvent::MouseMove, start + delta * i / moves, Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    Send(window, QEvent::MouseButtonRelease, start + delta, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
}

TEST(WindowResizing, PlaylistAndLibraryGrowAndShrinkByTheirCorner)
{
    test::RunningProgram program;
    const SkinnedWindowSet& windows = SkinnedWindows();
    windows.Equalizer->hide();
    windows.Visuals->hide();
    for (TSkinUnitTemplateForm* window : {windows.Playlist, windows.Library}) {
        SCOPED_TRACE(window->objectName().toStdString());
        // Alone, far from the main window: nothing to snap to.
        windows.Playlist->hide();
        windows.Library->hide();
        window->move(900, 700);
        window->show();
        const ResizeRules& rules = window->Magnet->Resize;
        const QSize smallest(rules.MinWidth, rules.MinHeight);
        window->resize(smallest);

        DragCorner(*window, QPoint(0, 60)); // one step of 50, then the skin's height steps
        const int taller = window->height();
        EXPECT_GT(taller, smallest.height());
        EXPECT_EQ(window->width(), smallest.width());
        DragCorner(*window, QPoint(60, 0));
        const int wider = window->width();
        EXPECT_GT(wider, smallest.width());
        EXPECT_EQ(window->height(), taller);

        DragCorner(*window, QPoint(0, -100)); // past the smallest height: it stops there
        EXPECT_EQ(window->size(), QSize(wider, smallest.height()));
        DragCorner(*window, QPoint(-100, 0));
        EXPECT_EQ(window->size(), smallest);

        DragCorner(*window, QPoint(160, 160)); // three steps each way, then one back
        const QSize big = window->size();
        EXPECT_GT(big.width(), wider);
        EXPECT_GT(big.height(), taller);
        DragCorner(*window, QPoint(-60, -60));
        EXPECT_LT(window->width(), big.width());
        EXPECT_LT(window->height(), big.height());
        EXPECT_EQ(window->pos(), QPoint(900, 700));
    }
}

} // namespace
} // namespace morvex
