// The visuals screen; see visuals_screen_form.h.
#include "windows/visuals_screen_form.h"

#include "core/program_windows.h"
#include "engine/audio_engine_interface.h"
#include "platform/x_shared_memory_surface.h"
#include "plugins/vis_plugin_host.h"
#include "skin/skin_control_table.h"
#include "skin/skin_loader.h"
#include "skin/skin_text_settings.h"
#include "windows/deck_form.h"
#include "windows/full_screen_controls_form.h"
#include "windows/visuals_screen_logic.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <cfenv>

namespace morvex {

VisualsPaintBox::VisualsPaintBox(QWidget* parent) : QWidget(parent)
{
    // paintEvent covers every pixel, using black outside the picture and the picture inside it, so
    // the toolkit need not clear the box first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Painted by the surface, straight into its own X window (see paintEvent).
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // A native window gives the box a real X window id. PaintOnScreen makes paintEngine return
        // null, so the widget draws outside the toolkit's backing store.
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
    }
}

VisualsPaintBox::~VisualsPaintBox()
{
    // Withdrawing in the destructor stops the global from pointing at a surface whose window is
    // being destroyed.
    Withdraw();
}

void VisualsPaintBox::Withdraw()
{
    // The copy is needed because compare_exchange_strong overwrites its expected argument when it
    // fails. The global is cleared only if it still holds this box's surface, so a surface stored
    // later by another box stays in place. This box drops its own surface either way.
    std::shared_ptr<XSharedMemorySurface> mine = m_surface;
    VisPictureSurface.compare_exchange_strong(mine, nullptr);
    m_surface.reset();
}

QPaintEngine* VisualsPaintBox::paintEngine() const
{
    // A widget that paints on screen must report no paint engine. Once the attribute is cleared by
    // the fallback in paintEvent, the normal engine is returned again.
    return testAttribute(Qt::WA_PaintOnScreen) ? nullptr : QWidget::paintEngine();
}

void VisualsPaintBox::resizeEvent(QResizeEvent* event)
{
    // The surface is kept at the box's size while it exists; before the first on-screen paint
    // there is none to update.
    if (m_surface)
        m_surface->SetWindowSize(event->size());
    QWidget::resizeEvent(event);
}

void VisualsPaintBox::paintEvent(QPaintEvent* event)
{
    if (testAttribute(Qt::WA_PaintOnScreen)) {
        // The surface is made lazily, at the first on-screen paint, when winId is known, and only
        // at a device pixel ratio of 1. At any other ratio it stays null, the Put branch is
        // skipped, and the box falls back to the toolkit.
        if (!m_surface && devicePixelRatioF() == 1.0) {
            m_surface = XSharedMemorySurface::Create(static_cast<uint32_t>(winId()));
            // From the next frame on the render thread shows its pictures there itself.
            if (m_surface)
                VisPictureSurface.store(m_surface);
        }
        // When the render thread already puts its pictures on the surface, only the exposed region
        // needs repainting. VisBitmap is not copied here.
        if (m_surface && VisPictureOnSurface) {
            m_surface->SetWindowSize(size());
            m_surface->Repaint(event->region());
            return;
        }
        if (m_surface && m_surface->Put(VisBitmap, event->region(), size()))
            return;
        // No shared memory here: from now on through the toolkit.
        Withdraw();
        // The attribute is never set again, so the fallback lasts for this box's whole life. The
        // update call repaints it once through the QPainter path below.
        setAttribute(Qt::WA_PaintOnScreen, false);
        update();
        return;
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // Black where the picture does not reach (a box larger than the picture).
    for (const QRect& part : event->region() - QRegion(QRect(QPoint(0, 0), VisBitmap.size())))
        painter.fillRect(part, Qt::black);
    DrawVisBitmap(painter);
}

namespace {

TVisualsScreenForm* OwnerOf(QWidget& box)
{
    // The owner is the box's top-level window. If that window is not a visuals screen, the cast
    // gives null and the mouse handlers ignore the event.
    return dynamic_cast<TVisualsScreenForm*>(box.window());
}

} // namespace

void VisualsPaintBox::mousePressEvent(QMouseEvent* event)
{
    if (TVisualsScreenForm* owner = OwnerOf(*this)) {
        const QPoint at = event->position().toPoint();
        // The press passes local coordinates to the plug-in. The move handler passes a global Y,
        // because the bar test is made against the screen's geometry.
        owner->VisualsScreenDrawingPaintBoxMouseDown(event->button(), at.x(), at.y());
    }
}

void VisualsPaintBox::mouseMoveEvent(QMouseEvent* event)
{
    if (TVisualsScreenForm* owner = OwnerOf(*this))
        owner->VisualsScreenDrawingPaintBoxMouseMove(event->globalPosition().toPoint().y());
}

void VisualsPaintBox::mouseReleaseEvent(QMouseEvent*)
{
    if (TVisualsScreenForm* owner = OwnerOf(*this))
        owner->VisualsScreenDrawingPaintBoxMouseUp();
}

TVisualsScreenForm::TVisualsScreenForm(QWidget* parent) : TSkinUnitTemplateForm(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("VisualsScreenForm"));
    setWindowTitle(QStringLiteral("MORVEX_VisualsScreen"));
    FormCreate();
}

TVisualsScreenForm::~TVisualsScreenForm() = default;

void TVisualsScreenForm::FormCreate()
{
    // The plug-ins were written for a floating-point unit that raises no exceptions.
    fedisableexcept(FE_ALL_EXCEPT);

    VisualsScreenDrawingPanel = new QWidget(this);
    VisualsScreenDrawingPaintBox = new VisualsPaintBox(VisualsScreenDrawingPanel);
    VisualsScreenDrawingPaintBox->setMouseTracking(true);
    VisualsScreenDrawingPaintBox->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu's check marks are refreshed just before it pops up, so the full-screen item always
    // reflects VisualsFullScreen.
    connect(VisualsScreenDrawingPaintBox, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu1Popup();
        PopupMenu1->popup(VisualsScreenDrawingPaintBox->mapToGlobal(at));
    });
    SubtitlesPanel1a = new QLabel(VisualsScreenDrawingPanel);
    SubtitlesPanel2a = new QLabel(VisualsScreenDrawingPanel);
    SubtitlesPanel1a->hide();
    SubtitlesPanel2a->hide();
    BuildPopupMenu();

    // On and off with every window's timer while the window is shown.
    m_textTimer = std::make_unique<WindowTextTimer>(
        *this, swVisualsScreen,
        [this] { SkinControlTable[VisualsScreenForm_VisExTextWindow].Text = VisPluginDisplayName; }, 1000);
    // Timer1 points into m_textTimer and is valid only while that object lives.
    Timer1 = &m_textTimer->Timer();
    // The text window is a list text of the skin: written in the playlist's font and colours
    // (no skin gives this window colours of its own).
    ChainPutTextSettings([form = QPointer<TVisualsScreenForm>(this)] {
        // The chained callback can outlive the form. The QPointer turns null when the form is
        // deleted, and the callback then does nothing.
        if (form)
            PutPlaylistTextSettings(nullptr, form);
    });

    // The video paint box and the visuals paint box are the same widget.
    VideoWindowPaintBox = VisualsScreenDrawingPaintBox;
    m_mainWindowWatch = new MainWindowVisibilityWatch(DeckForm, this);
    FormResize();
}

void TVisualsScreenForm::BuildPopupMenu()
{
    PopupMenu1 = new QMenu(this);
    FullscreenDisplay = PopupMenu1->addAction(QStringLiteral("Fullscreen Display"));
    FullscreenDisplay->setCheckable(true);
    connect(FullscreenDisplay, &QAction::triggered, this, &TVisualsScreenForm::FullscreenDisplayClick);
    PopupMenu1->addSeparator();
    QMenu* subtitles = PopupMenu1->addMenu(QStringLiteral("Subtitles Options"));
    connect(subtitles->addAction(QStringLiteral("Load Subtitles...")), &QAction::triggered, this,
            &TVisualsScreenForm::LoadsubtitlesClick);
    ShowSubtitles = subtitles->addAction(QStringLiteral("Show Subtitles"));
    ShowSubtitles->setCheckable(true);
    PopupMenu1->addSeparator();
    // The video items below have no action: no engine of this program plays video.
    QMenu* aspect = PopupMenu1->addMenu(QStringLiteral("Aspect Ratio"));
    auto* aspectGroup = new QActionGroup(aspect);
    for (const char* item : {"Letter Box", "Stretched", "Crop"}) {
        QAction* action = aspect->addAction(QString::fromLatin1(item));
        action->setCheckable(true);
        action->setActionGroup(aspectGroup);
        // Only the first item is checked: right after "Letter Box" is added the menu holds 1
        // action, while "Stretched" and "Crop" see 2 and 3.
        action->setChecked(aspect->actions().size() == 1);
    }
    PopupMenu1->addSeparator();
    QMenu* dvd = PopupMenu1->addMenu(QStringLiteral("DVD Controls"));
    QMenu* goTo = dvd->addMenu(QStringLiteral("Go To"));
    goTo->addAction(QStringLiteral("Next Chapter"));
    goTo->addAction(QStringLiteral("Previous Chapter"));
    QMenu* speed = dvd->addMenu(QStringLiteral("Play Speed"));
    speed->addAction(QStringLiteral("Normal Speed"));
    speed->addAction(QStringLiteral("Fast Forward"));
    speed->addAction(QStringLiteral("Rewind"));
    dvd->addSeparator();
    dvd->addAction(QStringLiteral("Title Menu"));
    dvd->addAction(QStringLiteral("Root Menu"));
}

void TVisualsScreenForm::FormShow()
{
    TSkinUnitTemplateForm::FormShow();
    ShowSubtitles->setChecked(MORVEX_AUDIOVIDEO_API_ShowSubtitles);
    // A null name keeps the previous display name. An empty but non-null name replaces it.
    const QString name = StartSelectedVisPlugin(*VisualsScreenDrawingPaintBox);
    if (!name.isNull())
        VisPluginDisplayName = name;
}

void TVisualsScreenForm::FormHide()
{
    TSkinUnitTemplateForm::FormHide();
    if (DeckForm)
        DeckForm->update(); // its visuals button changes look
    // The plug-in is stopped after the base class hides the window and after the deck has been
    // asked to repaint.
    StopSelectedVisPlugin(*VisualsScreenDrawingPaintBox);
}

void TVisualsScreenForm::FormResize()
{
    if (!VisualsScreenDrawingPanel)
        return; // a resize before the window's parts exist
    // The panel's rectangle depends on VisualsFullScreen, so this has to run after that flag
    // changes. The paint box always fills the panel, and the plug-in is asked for pictures of the
    // panel's size.
    VisualsScreenDrawingPanel->setGeometry(VisualsDrawingPanelRect(VisualsFullScreen, size()));
    VisualsScreenDrawingPaintBox->setGeometry(QRect(QPoint(0, 0), VisualsScreenDrawingPanel->size()));
    VisualsScreenDrawingPanel->update();
    RequestVisPictureSize(VisualsScreenDrawingPanel->size());
    update();
}

void TVisualsScreenForm::Timer1Timer()
{
    m_textTimer->Tick();
}

void TVisualsScreenForm::FullscreenDisplayClick()
{
    if (VisualsFullScreen)
        LeaveFullScreen();
    else
        EnterFullScreen();
    // The resize runs after the state change, so the panel is laid out for the new
    // VisualsFullScreen value.
    FormResize();
}

void TVisualsScreenForm::EnterFullScreen()
{
    VisualsFullScreen = true;
    // The normal geometry is saved before the window is enlarged. A default QRect is invalid, so
    // leaving full screen without ever having entered it keeps the current geometry.
    m_normalGeometry = geometry();
    // Full-screen state rather than maximised: a maximised window keeps the desktop's panels.
    // The explicit geometry covers the screen also where no window manager acts on the state.
    if (const QScreen* screen = this->screen())
        setGeometry(screen->geometry());
    setWindowState(Qt::WindowFullScreen);
    raise();
    activateWindow();
}

void TVisualsScreenForm::LeaveFullScreen()
{
    VisualsFullScreen = false;
    setWindowState(Qt::WindowNoState);
    if (m_normalGeometry.isValid())
        setGeometry(m_normalGeometry);
    raise();
}

void TVisualsScreenForm::PopupMenu1Popup()
{
    FullscreenDisplay->setChecked(VisualsFullScreen);
}

void TVisualsScreenForm::VisualsScreenDrawingPaintBoxMouseDown(Qt::MouseButton Button, int X, int Y)
{
    // Only a left press reaches the plug-in, and none does while a video stream is the media type.
    if (Button == Qt::LeftButton && MORVEX_AUDIOVIDEO_API_MediaType != MORVEX_AUDIOVIDEO_API_mtVIDEOStream)
        VisPluginClicked(X, Y, 1);
}

void TVisualsScreenForm::VisualsScreenDrawingPaintBoxMouseMove(int GlobalY)
{
    if (!VisualsFullScreen || !FullScreenControlsForm)
        return;
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const bool wanted = FullScreenBarWanted(GlobalY, screen->geometry(), FullScreenControlsForm->BarSize());
    // The bar is shown or hidden only when the wanted state differs from its visibility, so moving
    // the mouse within the same zone makes no repeated show or hide calls.
    if (wanted && !FullScreenControlsForm->isVisible())
        FullScreenControlsForm->show();
    else if (!wanted && FullScreenControlsForm->isVisible())
        FullScreenControlsForm->hide();
}

// Releasing the mouse does nothing; a click acts on the press alone.
void TVisualsScreenForm::VisualsScreenDrawingPaintBoxMouseUp() {}

void TVisualsScreenForm::LoadsubtitlesClick()
{
    // No engine of this program loads subtitles, so the flag stays as the engine left it.
    if (MORVEX_AUDIOVIDEO_API_SubtitlesLoaded) {
        ShowSubtitles->setChecked(true);
        // The action was just checked, so this sets the engine flag to true. When no subtitles are
        // loaded, neither the action nor the flag changes.
        MORVEX_AUDIOVIDEO_API_ShowSubtitles = ShowSubtitles->isChecked();
    }
}

} // namespace morvex
