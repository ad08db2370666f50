// The box over an often-changing control; see skin_canvas_window.h.
#include "skin/skin_canvas_window.h"

#include "platform/x_shared_memory_surface.h"
#include "skin/skin_control_table.h"
#include "skin/skin_form_surface.h"
#include "skin/skin_geometry.h"
#include "skin/skin_loader.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <utility>

namespace morvex {

void PaintSkinBox(const SkinFormPaint& PaintForm, const QRect& Box, const QColor& Background, QPainter& Painter)
{
    Painter.fillRect(Box, Background);
    if (!SkinLoaded)
        return;
    // The painters draw only the controls that reach into the clipped box.
    PaintForm(Painter);
}

SkinCanvasWindow::SkinCanvasWindow(SkinFormSurface& Form, int ControlId, SkinFormPaint PaintForm)
    : QWidget(&Form), m_form(Form), m_paintForm(std::move(PaintForm)), m_controlId(ControlId)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

SkinCanvasWindow::~SkinCanvasWindow() = default;

bool SkinCanvasWindow::PutsDirectly() const
{
    return testAttribute(Qt::WA_PaintOnScreen) && m_surface;
}

void SkinCanvasWindow::Place()
{
    const SkinRect r = ControlWindowRect(LiveSkinLayout(), m_controlId);
    const bool shown = SkinControlTable[m_controlId].Visible && m_form.ControlSet.test(size_t(m_controlId))
                       && r.width > 0 && r.height > 0;
    m_wanted = shown;
    if (shown)
        setGeometry(r.x, r.y, r.width, r.height);
    else
        hide();
    // What shows there now is the window's business until the box paints.
    m_shownValid = false;
}

void SkinCanvasWindow::TakeOver()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !testAttribute(Qt::WA_NativeWindow)) {
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
    }
    show();
}

bool SkinCanvasWindow::RenderChanged()
{
    const QRect box = geometry();
    if (box != m_paintedBox) {
        for (BoxPicture& picture : m_pictures) {
            if (picture.painter.isActive())
                picture.painter.end();
            picture.image = QImage(box.size(), QImage::Format_RGB32);
            if (picture.image.isNull() || !picture.painter.begin(&picture.image))
                continue;
            picture.painter.translate(-box.topLeft());
            picture.painter.setClipRect(box);
        }
        m_paintedBox = box;
        m_whole = QRegion(QRect(QPoint(0, 0), box.size()));
        m_shownValid = false;
    }
    BoxPicture& next = Next();
    if (!next.painter.isActive())
        return !m_shownValid;
    // No save and restore around it: every control's painter puts back what it changes (a
    // window's paint takes one painter through all of them, too).
    PaintSkinBox(m_paintForm, box, BackgroundColour(), next.painter);
    return !m_shownValid || next.image != m_pictures[1 - m_next].image;
}

QColor SkinCanvasWindow::BackgroundColour()
{
    if (!m_paletteKnown) {
        m_palette = m_form.palette();
        m_paletteKnown = true;
    }
    // The window's palette() finds the group through the window's activation, a walk through
    // the toolkit's windows on every tick; where the active and inactive colours agree, the
    // group of an enabled window does not matter.
    if (!m_form.isEnabled())
        return m_palette.color(QPalette::Disabled, QPalette::Window);
    const QColor active = m_palette.color(QPalette::Active, QPalette::Window);
    if (m_palette.color(QPalette::Inactive, QPalette::Window) == active)
        return active;
    return m_form.palette().color(QPalette::Window);
}

void SkinCanvasWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        m_paletteKnown = false;
    QWidget::changeEvent(event);
}

void SkinCanvasWindow::Shown()
{
    m_next = 1 - m_next;
    m_shownValid = true;
}

bool SkinCanvasWindow::Put(const QImage& Picture)
{
    return m_surface && m_surface->Put(Picture, m_whole, size());
}

void SkinCanvasWindow::ShowChanges()
{
    if (!m_wanted)
        return;
    if (isHidden()) {
        TakeOver();
        return;
    }
    if (!isVisible() || !RenderChanged())
        return;
    if (PutsDirectly() && Put(Next().image)) {
        Shown();
        return;
    }
    update();
}

void SkinCanvasWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The X server hands presses in a native box to the window below once the box's own window
    // takes no input; it exists by the time the box shows.
    if (QWindow* handle = windowHandle(); handle && !handle->flags().testFlag(Qt::WindowTransparentForInput))
        handle->setFlag(Qt::WindowTransparentForInput);
}

QPaintEngine* SkinCanvasWindow::paintEngine() const
{
    return testAttribute(Qt::WA_PaintOnScreen) ? nullptr : QWidget::paintEngine();
}

void SkinCanvasWindow::paintEvent(QPaintEvent*)
{
    if (testAttribute(Qt::WA_PaintOnScreen)) {
        if (!m_surface && devicePixelRatioF() == 1.0)
            m_surface = XSharedMemorySurface::Create(static_cast<uint32_t>(winId()));
        RenderChanged();
        if (Put(Next().image)) {
            Shown();
            return;
        }
        // No shared memory here: from now on through the toolkit.
        m_surface.reset();
        setAttribute(Qt::WA_PaintOnScreen, false);
        update();
        return;
    }
    PaintThroughToolkit();
}

void SkinCanvasWindow::PaintThroughToolkit()
{
    RenderChanged();
    QPainter painter(this);
    painter.drawImage(0, 0, Next().image);
    Shown();
}

} // namespace morvex
