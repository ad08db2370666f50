// The main window's tray icon and tray menu, and minimizing to the tray. With the option
// Options_MinimizeToTrayState on, minimizing hides the main window and shows the icon; the
// icon's double click or its first menu entry brings the window back and hides the icon. With
// the option off the window minimizes as any other and the icon never shows. Either way the
// other skinned windows shown go with it and come back with it.
//
// On a desktop without a tray the window minimizes as without the option. Tests read the
// icon's and the window's state, and say through the user-interface service whether there is
// a tray.
//
// The icon object is made when it is first shown: making it asks the desktop's session bus
// for a tray, and where no bus runs the start would wait until the bus's launch has failed.
#include "windows/deck_form.h"

#include "core/settings_records.h"
#include "core/ui_service.h"
#include "core/window_to_front.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"
#include "windows/program_minimizing.h"

#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace morvex {

namespace {

// The tray picture: a play sign on a dark round plate, drawn so no file has to ship with it.
QIcon TrayPicture()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x28, 0x38));
    painter.drawEllipse(1, 1, 30, 30);
    painter.setBrush(QColor(0x7c, 0xd0, 0xff));
    const QPointF play[3] = {{12, 8}, {25, 16}, {12, 24}};
    painter.drawPolygon(play, 3);
    return QIcon(picture);
}

} // namespace

void TDeckForm::CreateTrayIcon()
{
    TrayControlsPopupMenu = std::make_unique<QMenu>(this);
    QMenu& menu = *TrayControlsPopupMenu;
    CreatePopupMenuItem(menu, QStringLiteral("Show Velmora Audio Player"), [this] { TrayIcon1DblClick(); });
    CreatePopupMenuItem(menu, QStringLiteral("-"), nullptr);
    CreatePopupMenuItem(menu, QStringLiteral("Previous File"), [this] { PreviousFile1Click(); });
    CreatePopupMenuItem(menu, QStringLiteral("Play Current File"), [this] { PlayCurrentFile1Click(); });
    CreatePopupMenuItem(menu, QStringLiteral("Pause"), [this] { Pause1Click(); });
    CreatePopupMenuItem(menu, QStringLiteral("Stop"), [this] { Stop1Click(); });
    CreatePopupMenuItem(menu, QStringLiteral("Next File"), [this] { NextFile1Click(); });
    CreatePopupMenuItem(menu, QStringLiteral("-"), nullptr);
    CreatePopupMenuItem(menu, QStringLiteral("Exit"), [this] { Exit1Click(); });
}

QSystemTrayIcon& TDeckForm::TrayIcon()
{
    if (!TrayIcon1) {
        TrayIcon1 = std::make_unique<QSystemTrayIcon>(TrayPicture());
        TrayIcon1->setContextMenu(TrayControlsPopupMenu.get());
        QObject::connect(TrayIcon1.get(), &QSystemTrayIcon::activated, this,
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             if (reason == QSystemTrayIcon::DoubleClick)
                                 TrayIcon1DblClick();
                         });
    }
    return *TrayIcon1;
}

bool TDeckForm::TrayIconShown() const
{
    return TrayIcon1 && TrayIcon1->isVisible();
}

// The toolkit tells the window of its own minimizing and restoring; these are the program's
// minimize and restore events.
void TDeckForm::FormWindowStateChange(Qt::WindowStates Old)
{
    const bool minimized = windowState().testFlag(Qt::WindowMinimized);
    if (minimized && !Old.testFlag(Qt::WindowMinimized))
        ApplicationEvents1Minimize();
    else if (!minimized && Old.testFlag(Qt::WindowMinimized))
        ApplicationEvents1Restore();
}

void TDeckForm::ApplicationEvents1Minimize()
{
    HideOtherWindowsForMinimizing(this);
    // Without a tray to show the icon in, hiding the window would leave nothing to restore it
    // from: it minimizes as without the option.
    if (!Options_MinimizeToTrayState.Value || !Ui().SystemTrayAvailable())
        return;
    hide();
    TrayIcon().show();
}

void TDeckForm::ApplicationEvents1Restore()
{
    ShowWindowsHiddenByMinimizing();
    if (!Options_MinimizeToTrayState.Value)
        return;
    BringWindowToFront(*this);
    if (TrayIcon1)
        TrayIcon1->hide();
}

void TDeckForm::TrayIcon1DblClick()
{
    ApplicationEvents1Restore();
}

// Each transport entry does what the main window's button of the same name does.
void TDeckForm::PreviousFile1Click()
{
    RunControlClickProcedure(DeckForm_BackwardButton);
}
void TDeckForm::PlayCurrentFile1Click()
{
    RunControlClickProcedure(DeckForm_PlayButton);
}
void TDeckForm::Pause1Click()
{
    RunControlClickProcedure(DeckForm_PauseButton);
}
void TDeckForm::Stop1Click()
{
    RunControlClickProcedure(DeckForm_StopButton);
}
void TDeckForm::NextFile1Click()
{
    RunControlClickProcedure(DeckForm_ForwardButton);
}

} // namespace morvex
