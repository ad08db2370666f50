// Top-level window helpers; see window_helpers.h.
#include "core/window_helpers.h"

#include <QWidget>

namespace morvex {

void MoveResizeWindow(QWidget& Form, int Left, int Top, int Width, int Height)
{
    // Form.window() lets any child widget move its top-level window, and each call is skipped when
    // the value already matches, so repeating the same geometry causes no move or resize.
    QWidget* window = Form.window();
    if (Left != window->x() || Top != window->y())
        window->move(Left, Top);
    if (Width != window->width() || Height != window->height())
        window->resize(Width, Height);
}

void SetWindowUndecorated(QWidget& Form)
{
    QWidget* window = Form.window();
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return;
    // Position and visibility are read before the flag change, which can hide the window and lose
    // its place; a window that was hidden stays hidden.
    const bool visible = window->isVisible();
    const QPoint position = window->pos();
    window->setWindowFlag(Qt::FramelessWindowHint, true);
    window->move(position);
    if (visible)
        window->show();
}

void SkinMouseDownHook1() {}
void SkinMouseDownHook2() {}

} // namespace morvex
