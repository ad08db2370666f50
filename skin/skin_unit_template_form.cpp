// The skinned window base; see skin_unit_template_form.h.
#include "skin/skin_unit_template_form.h"

#include "core/program_windows.h"
#include "skin/button_panel_closing.h"
#include "skin/skin_canvas_window.h"
#include "skin/skin_control_access.h"
#include "skin/skin_loader.h"
#include "skin/skin_mouse_protocol.h"
#include "skin/skin_mouse_state.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

namespace morvex {
namespace {

void SetLevel(QWidget& window, bool onTop)
{
    const Qt::WindowFlags flags = window.windowFlags();
    // Nothing is done when the window is already at the requested level.
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing the widget's flags would re-create the window (hidden, shown and activated
    // again); the native window takes the new level in place.
    const Qt::WindowFlags changed = onTop ? flags | Qt::WindowStaysOnTopHint : flags & ~Qt::WindowStaysOnTopHint;
    window.overrideWindowFlags(changed);
    // Before the native window exists there is no handle; the flags stored on the widget are the
    // ones it is later created with.
    if (QWindow* handle = window.windowHandle())
        handle->setFlags(changed);
}

int X(const QMouseEvent* event)
{
    // The floating-point position is truncated toward zero to whole pixels.
    return static_cast<int>(event->position().x());
}
int Y(const QMouseEvent* event)
{
    return static_cast<int>(event->position().y());
}

} // namespace

QStringList DroppedFileNames(const QMimeData& Data)
{
    QStringList names;
    for (const QUrl& url : Data.urls())
        if (url.isLocalFile())
            names << url.toLocalFile();
    return names;
}

void SetFormStayOnTop(QWidget& Window)
{
    SetLevel(Window, true);
}
void SetFormNotOnTop(QWidget& Window)
{
    SetLevel(Window, false);
}

void SetFormLevelByFlag(TSkinUnitTemplateForm& Window)
{
    if (Window.StayOnTop)
        SetFormStayOnTop(Window);
    else
        SetFormNotOnTop(Window);
}

TSkinUnitTemplateForm::TSkinUnitTemplateForm(QWidget* parent) : SkinFormSurface(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("SkinUnitTemplateForm"));
    setWindowTitle(QStringLiteral("SkinUnitTemplateForm"));
    setToolTip(QStringLiteral("Hints not defined yet"));
    setMouseTracking(true);
    // The raw PanelForButtons and PanelForButtonsPaintBox pointers refer to objects held by these
    // unique_ptrs. The paint box is a child of the hidden panel, and its events are routed to
    // eventFilter.
    m_panel = std::make_unique<QWidget>(this);
    PanelForButtons = m_panel.get();
    PanelForButtons->setObjectName(QStringLiteral("PanelForButtons"));
    PanelForButtons->hide();
    m_paintBox = std::make_unique<QWidget>(PanelForButtons);
    PanelForButtonsPaintBox = m_paintBox.get();
    PanelForButtonsPaintBox->setObjectName(QStringLiteral("PanelForButtonsPaintBox"));
    PanelForButtonsPaintBox->installEventFilter(this);
    m_panelCloser = std::make_unique<ButtonPanelCloser>(*this, *PanelForButtons);
    // This runs last, so the magnet and the StayOnTop flag exist before the window can be shown or
    // activated.
    FormCreate();
}

TSkinUnitTemplateForm::~TSkinUnitTemplateForm()
{
    // No event of the paint box may reach a half-destroyed window.
    PanelForButtonsPaintBox->removeEventFilter(this);
    // Teardown order: the canvas boxes go first, then the closer that refers to the panel, then
    // the paint box, and finally the panel that contains it.
    m_canvases.clear();
    m_panelCloser.reset();
    m_paintBox.reset();
    m_panel.reset();
}

void TSkinUnitTemplateForm::FormCreate()
{
    Magnet = std::make_unique<TMagnet>(this);
    Magnet->SetSnapOptions(soMagnet);
    Magnet->Range = 20;
    Magnet->Resize = ResizeRules{300, 130, 1, 1};
    Magnet->ResizeEnabled = true;
    // The window starts at the normal level, so the first FormShow or FormActivate puts it there.
    StayOnTop = false;
}

void TSkinUnitTemplateForm::FormShow()
{
    Magnet->SetActive(true);
    // The magnet is switched on before the other magnets are updated, so they snap against this
    // window from now on.
    UpdateAllMagnets();
    SetFormLevelByFlag(*this);
}

void TSkinUnitTemplateForm::FormHide()
{
    Magnet->SetActive(false);
    UpdateAllMagnets();
}

void TSkinUnitTemplateForm::FormActivate()
{
    SetFormLevelByFlag(*this);
    if (!SkinLoaded)
        return;
    // The title bar of the focused window is drawn in its pressed state, and update() repaints it.
    SkinControls().SetControlMouseState(TitleBarID, meMouseClicked);
    update();
}

void TSkinUnitTemplateForm::FormDeactivate()
{
    SetFormLevelByFlag(*this);
    if (!SkinLoaded)
        return;
    // The open panel closes with the focus, as a menu does.
    CloseButtonPanel(*this, *PanelForButtons);
    SkinControls().SetControlMouseState(TitleBarID, meMouseNOTClicked);
    update();
}

void TSkinUnitTemplateForm::FormDblClick()
{
    // Only the flag in the surface state is set; no control action runs here.
    DoubleClicked = true;
}

void TSkinUnitTemplateForm::PanelForButtonsPaintBoxPaint(QPainter& Canvas)
{
    // The button panel is drawn only when the panel that is currently open belongs to this
    // window's control set.
    if (OwnsCurrentPanel(ControlSet))
        SkinControls().PaintOpenPanel(CurrentPanelID, Canvas);
}

void TSkinUnitTemplateForm::PanelForButtonsPaintBoxMouseDown(Qt::MouseButton Button, Qt::MouseButtons, int X, int Y)
{
    SkinPanelMouseDown(*this, Button, X, Y);
}

void TSkinUnitTemplateForm::PanelForButtonsPaintBoxMouseUp(Qt::MouseButton, Qt::MouseButtons, int X, int Y)
{
    SkinPanelMouseUp(*this, X, Y);
}

void TSkinUnitTemplateForm::FormPaint(QPainter& Canvas)
{
    SkinControls().PaintSkinForm(ControlSet, size(), Canvas);
}

void TSkinUnitTemplateForm::FormMouseDown(Qt::MouseButton Button, Qt::MouseButtons, int X, int Y)
{
    SkinFormMouseDown(*this, Button, X, Y);
}

void TSkinUnitTemplateForm::FormMouseMove(Qt::MouseButtons Shift, int X, int Y)
{
    SkinFormMouseMove(*this, Shift, X, Y);
}

void TSkinUnitTemplateForm::FormMouseUp(Qt::MouseButton, Qt::MouseButtons, int X, int Y)
{
    SkinFormMouseUp(*this, X, Y);
}

void TSkinUnitTemplateForm::paintEvent(QPaintEvent* event)
{
    // Without a loaded skin the window paints nothing at all.
    if (!SkinLoaded)
        return;
    QPainter canvas(this);
    // The painter draws only the controls that reach into the clipped rectangle.
    canvas.setClipRect(event->rect());
    FormPaint(canvas);
    // The boxes over the window show what it paints there; a repaint reaching them (a new skin,
    // a moved slider the pre-amp curve follows) reaches them too.
    for (const std::unique_ptr<SkinCanvasWindow>& box : m_canvases)
        if (box->isVisible() && box->geometry().intersects(event->rect()))
            box->ShowChanges();
}

SkinCanvasWindow& TSkinUnitTemplateForm::CanvasWindowFor(int ControlId)
{
    if (SkinCanvasWindow* box = CanvasWindow(ControlId))
        return *box;
    // A new box paints through this window's FormPaint, so overrides of FormPaint apply inside the
    // box as well.
    return *m_canvases.emplace_back(
        std::make_unique<SkinCanvasWindow>(*this, ControlId, [this](QPainter& Canvas) { FormPaint(Canvas); }));
}

SkinCanvasWindow* TSkinUnitTemplateForm::CanvasWindow(int ControlId) const
{
    for (const std::unique_ptr<SkinCanvasWindow>& box : m_canvases)
        if (box->ControlId() == ControlId)
            return box.get();
    return nullptr;
}

void TSkinUnitTemplateForm::mousePressEvent(QMouseEvent* event)
{
    FormMouseDown(event->button(), event->buttons(), X(event), Y(event));
}

// The toolkit sends the second press of a double click as this event: it is a press, then the
// double click, then (as its own event) the release.
void TSkinUnitTemplateForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    FormMouseDown(event->button(), event->buttons(), X(event), Y(event));
    // Any button's second press still counts as a press; only the left button also records a
    // double click.
    if (event->button() == Qt::LeftButton)
        FormDblClick();
}

void TSkinUnitTemplateForm::mouseMoveEvent(QMouseEvent* event)
{
    FormMouseMove(event->buttons(), X(event), Y(event));
}

void TSkinUnitTemplateForm::mouseReleaseEvent(QMouseEvent* event)
{
    FormMouseUp(event->button(), event->buttons(), X(event), Y(event));
}

void TSkinUnitTemplateForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events from the window system, such as minimizing or restoring, are skipped;
    // FormShow and FormHide run only for show and hide calls made by the program.
    if (!event->spontaneous())
        FormShow();
}

void TSkinUnitTemplateForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        FormHide();
}

void TSkinUnitTemplateForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        FormWindowStateChange(static_cast<QWindowStateChangeEvent*>(event)->oldState());
        // A state change is only passed on, and the activation handling below does not run for it.
        return;
    }
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        FormActivate();
    else
        FormDeactivate();
}

void TSkinUnitTemplateForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TSkinUnitTemplateForm::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    // FormCloseQuery may veto the close. When it does, the event is ignored, the window stays
    // open, and FormClose is not called.
    FormCloseQuery(canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    event->accept();
    FormClose();
}

void TSkinUnitTemplateForm::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag is accepted only when it carries at least one local file, so other drags show no drop
    // cursor.
    if (!DroppedFileNames(*event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TSkinUnitTemplateForm::dropEvent(QDropEvent* event)
{
    const QStringList names = DroppedFileNames(*event->mimeData());
    if (names.isEmpty())
        return;
    event->acceptProposedAction();
    FormDropFiles(names);
}

bool TSkinUnitTemplateForm::eventFilter(QObject* watched, QEvent* event)
{
    // Events of any other watched object go to the base handler.
    if (watched != PanelForButtonsPaintBox)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint: {
        if (SkinLoaded) {
            QPainter canvas(PanelForButtonsPaintBox);
            canvas.setClipRect(static_cast<QPaintEvent*>(event)->rect());
            PanelForButtonsPaintBoxPaint(canvas);
        }
        // The paint event is consumed even without a skin, so the paint box never draws anything
        // of its own.
        return true;
    }
    case QEvent::MouseButtonPress:
    // A double click on the panel is handled exactly like a press.
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        PanelForButtonsPaintBoxMouseDown(mouse->button(), mouse->buttons(), X(mouse), Y(mouse));
        return true;
    }
    case QEvent::MouseMove:
        // A move over the open panel changes nothing; taken here, it never reaches the window's
        // own move handler with the panel's coordinates.
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        PanelForButtonsPaintBoxMouseUp(mouse->button(), mouse->buttons(), X(mouse), Y(mouse));
        return true;
    }
    // Events the panel does not use, such as key or wheel events, keep their default handling.
    default: return QWidget::eventFilter(watched, event);
    }
}

} // namespace morvex
