// The visuals screen's behaviour; see visuals_screen_logic.h.
#include "windows/visuals_screen_logic.h"

#include "core/settings_records.h"
#include "plugins/vis_plugin_host.h"
#include "skin/skin_control_table.h"
#include "skin/skin_files.h"

#include <QEvent>
#include <QWidget>

namespace morvex {

QString StartSelectedVisPlugin(QWidget& PaintBox)
{
    StartVisPlugin(PluginPathToAbsolute(Options_VisExCurrentPluginName.Value, QStringLiteral("visplugins")));
    const TVisInfo* info = LoadedVisInfo;
    if (!info)
        return QString();
    VisTargetCanvas = &PaintBox;
    VisClockResetRequest = true;
    const QString name = info->PluginName ? QString::fromUtf8(info->PluginName) : QString();
    PaintBox.setToolTip(name);
    return name;
}

void StopSelectedVisPlugin(QWidget& PaintBox)
{
    PaintBox.setToolTip(QString());
    StopVisPlugin();
}

// Example: with borders of left 10, title 20, right 10 and bottom 15 and a 400x300 window, the
// panel is QRect(10, 20, 380, 265).
QRect VisualsDrawingPanelRect(bool FullScreen, QSize WindowSize)
{
    if (FullScreen)
        return QRect(QPoint(0, 0), WindowSize);
    // Each border's thickness comes from its skin control: the widths of the vertical images and
    // the heights of the title bar and bottom images.
    const int left = SkinControlTable[VisualsScreenForm_VisExVerticalLeftImage].Width;
    const int top = SkinControlTable[VisualsScreenForm_VisExTitleBarLeftImage].Height;
    const int right = SkinControlTable[VisualsScreenForm_VisExVerticalRightImage].Width;
    const int bottom = SkinControlTable[VisualsScreenForm_VisExBottomLeftImage].Height;
    return QRect(left, top, WindowSize.width() - left - right, WindowSize.height() - top - bottom);
}

// The width and height are stored before the request flag is raised, so the flag goes up only once
// both are in place.
void RequestVisPictureSize(QSize PanelSize)
{
    VisNewWidth = PanelSize.width();
    VisNewHeight = PanelSize.height();
    VisResizeRequest = true;
    // The size is applied when the next frame is shown, also while nothing plays.
    WakeVisRenderThread();
}

// Example: on a 1920x1080 screen at (0, 0), a 600x80 bar lands at (660, 998).
QPoint FullScreenBarPosition(const QRect& Screen, QSize Bar)
{
    return QPoint(Screen.left() + (Screen.width() - Bar.width()) / 2,
                  Screen.top() + Screen.height() - Bar.height() - 2);
}

bool FullScreenBarWanted(int PointerY, const QRect& Screen, QSize Bar)
{
    // The comparison is strict, so a pointer exactly on the bar's top row does not bring the bar
    // in.
    return PointerY > FullScreenBarPosition(Screen, Bar).y();
}

QSize FullScreenBarSize()
{
    const StringIdentStructure& main = SkinControlTable[FullScreenForm_FSMainImage];
    return QSize(main.Width, main.Height);
}

QString SplashScreenLabelText()
{
    return QStringLiteral("for linux");
}

std::array<QString, 4> GetSystemInfoText()
{
    const QString unknown = QStringLiteral("Unknown");
    return {unknown, unknown, unknown, unknown};
}

MainWindowVisibilityWatch::MainWindowVisibilityWatch(QWidget* Window, QObject* Parent) : QObject(Parent)
{
    // Records the current state at once, so the flag is right before any Show or Hide event
    // arrives.
    VisMainWindowVisible = !Window || Window->isVisible();
    if (Window)
        Window->installEventFilter(this);
}

bool MainWindowVisibilityWatch::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::Show) {
        VisMainWindowVisible = true;
        // Only Show wakes the render thread, which lets frames resume; Hide just clears the flag.
        WakeVisRenderThread();
    } else if (Event->type() == QEvent::Hide)
        VisMainWindowVisible = false;
    // The base filter's result is returned, so the watched window still gets every event.
    return QObject::eventFilter(Watched, Event);
}

} // namespace morvex
