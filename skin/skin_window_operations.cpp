// Simulated clicks, panel placement and repaint requests.
#include "skin/skin_window_operations.h"

#include "core/call_hook.h"
#include "skin/skin_control_table.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace morvex {

// Form_NullControl and an empty set until a panel is placed.
MORVEXSkinControls_IDs CurrentPanelID = Form_NullControl;
SkinControlIdSet CurrentPanelControls;

// A function-local static, so the set exists from its first use, even before InstallSkinnedWindows
// fills its members.
SkinRepaintCallbackSet& SkinRepaintCallbacks()
{
    static SkinRepaintCallbackSet callbacks;
    return callbacks;
}

void InvalidateControl(int, QWidget* Control)
{
    // Control goes to the invalidateWindow hook, or else to the fallback lambda, which ignores a
    // null widget.
    CallHookOrElse(
        SkinRepaintCallbacks().invalidateWindow,
        [](QWidget* Window) {
            if (Window)
                Window->update();
        },
        Control);
}

void InvalidateControlArea(int Id)
{
    CallHook(SkinRepaintCallbacks().invalidateControlArea, Id);
}

void RepaintMovedSliders(std::span<const int> Ids)
{
    for (const int id : Ids)
        InvalidateControlArea(id);
    // The two effect canvases are repainted even when Ids is empty.
    InvalidateControlArea(EqualizerForm_EQGraphicsEffectsCanvas);
    InvalidateControlArea(DeckForm_GraphicsEffectsCanvas);
}

namespace {

// Press then release of the left button at `point`, delivered at once to the receiver's own
// handlers (synchronously, like the toolkit messages the windows answer to).
void SendLeftClick(QWidget* receiver, QPoint point)
{
    if (!receiver)
        return;
    try {
        const QPointF local(point);
        const QPointF global(receiver->mapToGlobal(point));
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The QPointer goes null if the press handler destroys the receiver, so no release reaches
        // a deleted widget.
        const QPointer<QWidget> alive(receiver);
        QCoreApplication::sendEvent(receiver, &press);
        if (!alive)
            return; // the press closed the window
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &release);
    } catch (...) {
        // A simulated click never fails its caller.
    }
}

} // namespace

void ClickSkinControl(int Id, QWidget* Window)
{
    // The rectangle in window coordinates comes from the live layout. The panel variant below uses
    // the raw table position instead.
    const SkinRect r = ControlWindowRect(LiveSkinLayout(), Id);
    SendLeftClick(Window, QPoint(r.x + 1, r.y + 1));
}

void ClickSkinControlInPanel(int Id, QWidget* PaintBox)
{
    const StringIdentStructure& c = SkinControlTable[Id];
    // Left and Top are taken straight from the table as panel coordinates.
    SendLeftClick(PaintBox, QPoint(c.Left + 1, c.Top + 1));
}

void PlaceWindowOnControl(int MenuButtonId, MORVEXSkinControls_IDs& PanelId, SkinControlIdSet& PanelSet,
                          QWidget* PaintBox, QWidget* Panel)
{
    const SkinLayout layout = LiveSkinLayout();
    const int panel = layout.Linked(MenuButtonId);
    InvalidateControl(0, Panel);
    if (Panel) {
        const SkinRect button = ControlWindowRect(layout, MenuButtonId);
        // The panel's Left and Top are offsets from the button's window rectangle. Example: a
        // button at (40, 300) with panel Left −5 and Top −60 puts the panel at (35, 240).
        Panel->setGeometry(button.x + layout.Left(panel), button.y + layout.Top(panel), layout.Width(panel),
                           layout.Height(panel));
        if (PaintBox)
            PaintBox->setGeometry(0, 0, Panel->contentsRect().width(), Panel->contentsRect().height());
    }
    PanelId = static_cast<MORVEXSkinControls_IDs>(panel);
    const int first = PlayListEditorForm_PLPanel1;
    // The five panel ids are taken as consecutive, so panel − first gives 0..4 into
    // PanelControlSets. Any other panel gets an empty set.
    PanelSet = panel >= first && panel <= PlayListEditorForm_PLPanel5 ? PanelControlSets[size_t(panel - first)]
                                                                      : SkinControlIdSet();
}

} // namespace morvex
