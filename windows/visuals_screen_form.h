// The visuals screen: the skinned window in which the chosen visualisation plug-in draws. The
// plug-in runs exactly while the window is shown; the window can fill the screen, and there
// the full-screen bar slides in when the mouse reaches the bottom. What it does lives in
// visuals_screen_logic.h; this class wires it to the window's parts and events.
// Created at start and owned by the program until it ends.
#pragma once

#include "skin/skin_unit_template_form.h"
#include "skin/window_text_timer.h"

#include <QRect>
#include <QString>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace morvex {

class MainWindowVisibilityWatch;

class XSharedMemorySurface;

// The paint box: shows the plug-in's picture and passes the mouse to the visuals screen. It
// paints every pixel of itself, so a new picture repaints only the box, never the window's
// skin beneath it. On X11 it is a window of its own that the picture reaches through memory
// shared with the X server (a full-screen picture is megabytes, many times a second), and that
// the render thread draws into and shows itself; where that cannot be had it paints through
// the toolkit like every other window.
class VisualsPaintBox : public QWidget {
public:
    explicit VisualsPaintBox(QWidget* parent = nullptr);
    ~VisualsPaintBox() override;
    QPaintEngine* paintEngine() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Takes the surface back from the render thread and lets it go.
    void Withdraw();
    std::shared_ptr<XSharedMemorySurface> m_surface;
};

class TVisualsScreenForm : public TSkinUnitTemplateForm {
public:
    explicit TVisualsScreenForm(QWidget* parent = nullptr);
    ~TVisualsScreenForm() override;

    // The window's own creation, after the base's.
    void FormCreate();
    void FormShow() override;
    void FormHide() override;
    void FormResize() override;
    void Timer1Timer();
    void FullscreenDisplayClick();
    void PopupMenu1Popup();
    void VisualsScreenDrawingPaintBoxMouseDown(Qt::MouseButton Button, int X, int Y);
    void VisualsScreenDrawingPaintBoxMouseMove(int GlobalY);
    void VisualsScreenDrawingPaintBoxMouseUp();
    void LoadsubtitlesClick();
    void EnterFullScreen();
    void LeaveFullScreen();

    bool VisualsFullScreen = false;
    QString VisPluginDisplayName;

    QWidget* VisualsScreenDrawingPanel = nullptr;
    VisualsPaintBox* VisualsScreenDrawingPaintBox = nullptr;
    QLabel* SubtitlesPanel1a = nullptr;
    QLabel* SubtitlesPanel2a = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* FullscreenDisplay = nullptr;
    QAction* ShowSubtitles = nullptr;
    QTimer* Timer1 = nullptr;

private:
    void BuildPopupMenu();
    QRect m_normalGeometry;
    MainWindowVisibilityWatch* m_mainWindowWatch = nullptr;
    std::unique_ptr<WindowTextTimer> m_textTimer;
};

inline TVisualsScreenForm* VisualsScreenForm = nullptr;
// The paint box, for the video side of the engine interface.
inline QWidget* VideoWindowPaintBox = nullptr;

} // namespace morvex
