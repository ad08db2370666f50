// Dialog placement; see dialog_placement.h.
#include "core/dialog_placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace morvex {

void PlaceDialogOverOwner(QWidget& Dialog)
{
    QWidget* owner = Dialog.parentWidget() ? Dialog.parentWidget()->window() : QApplication::activeWindow();
    if (owner == &Dialog || (owner && !owner->isVisible()))
        owner = nullptr;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QPoint centre = owner ? owner->frameGeometry().center() : area.center();
    // The frame's size once the window manager framed it; until then the window's own.
    QRect placed(QPoint(), Dialog.frameGeometry().size());
    placed.moveCenter(centre);
    // Kept on the screen, its top-left corner first (the title bar stays reachable).
    placed.moveLeft(std::max(area.left(), std::min(placed.left(), area.right() - placed.width())));
    placed.moveTop(std::max(area.top(), std::min(placed.top(), area.bottom() - placed.height())));
    Dialog.move(placed.topLeft());
}

void CentreOnDesktop(QWidget& Window, DesktopArea Area)
{
    const QScreen* own = Area == DesktopArea::OwnScreenWorkArea ? Window.screen() : nullptr;
    const QScreen* screen = own ? own : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = Area == DesktopArea::PrimaryScreen ? screen->geometry() : screen->availableGeometry();
    const QPoint frameOffset = Window.geometry().topLeft() - Window.frameGeometry().topLeft();
    Window.move(area.center() - Window.rect().center() - frameOffset);
}

} // namespace morvex
