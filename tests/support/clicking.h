// Clicking the player's widgets in tests as the user does: a press and a release of the left
// button at a point, delivered through the application (so its event filters see them), to the
// widget itself or, as the window system delivers it, to its window.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace morvex::test {

inline void ClickAt(QWidget& widget, QPointF at)
{
    QMouseEvent down(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(&widget, &down);
    QApplication::sendEvent(&widget, &up);
}

inline void Click(QWidget& widget)
{
    ClickAt(widget, QPointF(widget.rect().center()));
}

// The click arrives at the widget's (shown) window, which hands it to the widget under it.
inline void ClickThroughWindow(QWidget& widget)
{
    QWindow* window = widget.window()->windowHandle();
    if (!window)
        return;
    const QPointF at(widget.mapTo(widget.window(), widget.rect().center()));
    const QPointF global(widget.mapToGlobal(widget.rect().center()));
    QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &down);
    QApplication::sendEvent(window, &up);
}

} // namespace morvex::test
