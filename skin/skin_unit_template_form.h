// The base of every skinned window: the main window, the equalizer, the playlist, the visuals
// screen, the media library and the full-screen bar. It turns a frameless toolkit window into a
// skin surface: it paints the window's skin controls, turns presses, drags and releases into
// control presses, slider drags, clicks, window moves and resizes (skin_mouse_protocol.h), shows
// the active or inactive title bar, keeps the window on top when asked, and owns the window's
// snapping magnet. The state that presses, drags and resizes keep is its surface's
// (skin_form_surface.h), which the mouse protocol works on.
//
// This is the only class of the skinned windows that overrides the toolkit's event handlers. It
// turns them into the handlers below (FormPaint, FormMouseDown, FormShow, ...), which a window
// overrides where it has its own; an override that wants the base behaviour calls the base
// handler. A window is its control set and its click procedures; everything else lives here.
#pragma once

#include "skin/skin_form_surface.h"

#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

class QMimeData;
class QPainter;

namespace morvex {

class ButtonPanelCloser;
class SkinCanvasWindow;

class TSkinUnitTemplateForm : public SkinFormSurface {
public:
    explicit TSkinUnitTemplateForm(QWidget* parent = nullptr);
    ~TSkinUnitTemplateForm() override;

    // Runs at construction: makes the magnet with the skinned windows' values.
    void FormCreate();
    virtual void FormShow();
    virtual void FormHide();
    virtual void FormActivate();
    virtual void FormDeactivate();
    virtual void FormDblClick();
    virtual void FormResize() {}
    // CanClose starts True; a window that may not close now sets it False.
    virtual void FormCloseQuery(bool& CanClose) {}
    // After a close that was allowed.
    virtual void FormClose() {}
    // Files dropped on a window that accepts drops: their local paths, in the order dropped.
    virtual void FormDropFiles(const QStringList& FileNames) {}
    // The window was minimized, maximized or restored; Old is the state before.
    virtual void FormWindowStateChange(Qt::WindowStates Old) {}
    virtual void PanelForButtonsPaintBoxPaint(QPainter& Canvas);
    virtual void PanelForButtonsPaintBoxMouseDown(Qt::MouseButton Button, Qt::MouseButtons Shift, int X, int Y);
    virtual void PanelForButtonsPaintBoxMouseUp(Qt::MouseButton Button, Qt::MouseButtons Shift, int X, int Y);
    virtual void FormPaint(QPainter& Canvas);
    virtual void FormMouseDown(Qt::MouseButton Button, Qt::MouseButtons Shift, int X, int Y);
    virtual void FormMouseMove(Qt::MouseButtons Shift, int X, int Y);
    virtual void FormMouseUp(Qt::MouseButton Button, Qt::MouseButtons Shift, int X, int Y);

    // The box of its own over the control ControlId (skin_canvas_window.h), made at the first
    // call; CanvasWindow answers null while none was made.
    SkinCanvasWindow& CanvasWindowFor(int ControlId);
    SkinCanvasWindow* CanvasWindow(int ControlId) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QWidget> m_panel;
    std::unique_ptr<QWidget> m_paintBox;
    std::unique_ptr<ButtonPanelCloser> m_panelCloser;
    std::vector<std::unique_ptr<SkinCanvasWindow>> m_canvases;
};

// The local files of a drag (addresses of other kinds are left out).
QStringList DroppedFileNames(const QMimeData& Data);

// Puts the window above all others, or back to the normal level, without moving, resizing or
// activating it.
void SetFormStayOnTop(QWidget& Window);
void SetFormNotOnTop(QWidget& Window);
// SetFormStayOnTop when the window's StayOnTop is set, else SetFormNotOnTop.
void SetFormLevelByFlag(TSkinUnitTemplateForm& Window);

// The template window itself is one of the windows created at start.
inline TSkinUnitTemplateForm* SkinUnitTemplateForm = nullptr;

} // namespace morvex
