// Clicking the player's widgets in tests as the user does: a press and a release of the left
// button at a point, delivered through the application (so its event filters see them).
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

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

} // namespace morvex::test
