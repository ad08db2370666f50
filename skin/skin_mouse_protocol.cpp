// The mouse protocol; see skin_mouse_protocol.h for its outline.
#include "skin/skin_mouse_protocol.h"

#include "core/application.h"
#include "core/window_helpers.h"
#include "skin/player_display_state.h"
#include "skin/skin_control_access.h"
#include "skin/skin_control_table.h"
#include "skin/skin_form_surface.h"
#include "skin/skin_loader.h"
#include "skin/skin_mouse_state.h"

#include <QPointer>
#include <exception>
#include <optional>

namespace morvex {
namespace {

bool IsSliderTrack(int id)
{
    return SkinControlTable[static_cast<size_t>(id)].Kind == MORVEXSkinSliderControl;
}

bool IsPositionSlider(int id)
{
    return id == DeckForm_PosBarImage || id == FullScreenForm_FSPosBarImage;
}

int ControlAt(const SkinFormSurface& window, int x, int y)
{
    return SkinControls().FindControlAt(window.ControlSet, window.MainImageID, x, y);
}

bool InCornerZone(const SkinFormSurface& window, int x, int y)
{
    return x > window.width() - SkinResizeCornerZone && y > window.height() - SkinResizeCornerZone
           && window.Magnet->ResizeEnabled;
}

// Runs a control's click procedure, if bound. The procedure is copied first: it may load another
// skin, which replaces the table's procedures while this one runs. A fault is kept for the
// caller to report once the press has ended.
void RunClick(int id, std::optional<QString>& fault)
{
    const MORVEXSkin_ControlClickProcedureType procedure = SkinControlTable[static_cast<size_t>(id)].OnClick;
    if (!procedure)
        return;
    try {
        procedure();
    } catch (const std::exception& e) {
        fault = QString::fromUtf8(e.what());
    } catch (...) {
        fault = QStringLiteral("Unknown exception");
    }
}

void Report(const std::optional<QString>& fault)
{
    if (fault)
        ReportUnhandledException(*fault);
}

// The slider takes the value its last mouse point stands for.
void TakeSliderValue(int id)
{
    SkinControls().SetSliderValueAny(id, SkinControls().GetSliderValueFromPosition(id));
}

void MoveStep(SkinFormSurface& window, int x, int y)
{
    const QPoint screen = window.mapToGlobal(QPoint(x, y));
    int left = screen.x() - window.StartPosX;
    int top = screen.y() - window.StartPosY;
    int width = window.width();
    int height = window.height();
    window.Magnet->DragTo(left, top, width, height, 0);
    MoveResizeWindow(window, left, top, width, height);
}

void ResizeStep(SkinFormSurface& window, int x, int y)
{
    int left = window.x();
    int top = window.y();
    // Whole steps; the division truncates toward zero, so -1 to -49 pixels change nothing.
    int width = window.StartWidth + SkinResizeGrid * ((x - window.StartPosX) / SkinResizeGrid);
    int height = window.StartHeight + SkinResizeGrid * ((y - window.StartPosY) / SkinResizeGrid);
    window.Magnet->DragTo(left, top, width, height, 0);
    if (width < window.Magnet->Resize.MinWidth)
        width = window.width();
    if (height < window.Magnet->Resize.MinHeight)
        height = window.height();
    MoveResizeWindow(window, left, top, width, height);
}

// A release away from the pressed control flips its toggle state back.
void EndPress(int pressed, int found, int x, int y)
{
    SkinControls().SetControlMouseState(pressed, meMouseUp);
    if (found == pressed)
        SkinControls().SetControlPosition(found, x, y);
    else
        SkinControls().SetControlMouseState(pressed, meMouseUp);
}

} // namespace

void SkinFormMouseDown(SkinFormSurface& Window, Qt::MouseButton Button, int X, int Y)
{
    if (!SkinLoaded || Button != Qt::LeftButton)
        return;
    Window.LastMouseX = X;
    Window.LastMouseY = Y;
    Window.Resizing = false;
    const int found = ControlAt(Window, X, Y);
    PressedControlID = static_cast<MORVEXSkinControls_IDs>(found);
    Window.PanelForButtons->update();
    if (found == Window.MainImageID) {
        Window.MouseCaptured = true;
        Window.StartPosX = X;
        Window.StartPosY = Y;
        Window.Magnet->BeginDrag();
        if (InCornerZone(Window, X, Y)) {
            SkinMouseDownHook1();
            Window.Resizing = true;
            Window.StartWidth = Window.width();
            Window.StartHeight = Window.height();
        } else {
            SkinMouseDownHook2();
        }
        return;
    }
    SkinControls().SetControlMouseState(found, meMouseDown);
    SkinControls().SetControlPosition(found, X, Y);
    if (IsSliderTrack(found)) {
        TextScrollingEnabled = false;
        TakeSliderValue(found);
        if (IsPositionSlider(found))
            PositionBarSeeking = true;
    }
    Window.update();
}

void SkinFormMouseMove(SkinFormSurface& Window, Qt::MouseButtons Shift, int X, int Y)
{
    if (!SkinLoaded)
        return;
    const int found = ControlAt(Window, X, Y);
    if (InCornerZone(Window, X, Y))
        Window.setCursor(Qt::SizeFDiagCursor);
    else
        Window.unsetCursor();

    // A resize follows the corner wherever the mouse goes: shrinking the window draws the mouse
    // over the window's own controls (its scroll bar, its bottom bar), which stop a move only.
    const bool resizing = Window.Resizing && Window.MouseCaptured && PressedControlID == Window.MainImageID;
    if ((Shift & Qt::LeftButton) && (found == PressedControlID || resizing)) {
        if (PressedControlID == Window.MainImageID) {
            if (Window.MouseCaptured) {
                if (Window.Resizing)
                    ResizeStep(Window, X, Y);
                else
                    MoveStep(Window, X, Y);
            }
        } else {
            SkinControls().SetControlPosition(found, X, Y);
            if (IsSliderTrack(found)) {
                TakeSliderValue(found);
                if (!IsPositionSlider(found)) {
                    QPointer<SkinFormSurface> alive(&Window);
                    std::optional<QString> fault;
                    RunClick(found, fault);
                    Report(fault);
                    if (!alive)
                        return;
                }
            }
            Window.update();
        }
    }
    Window.setToolTip(SkinControlTable[static_cast<size_t>(found)].Hint);
}

void SkinFormMouseUp(SkinFormSurface& Window, int X, int Y)
{
    if (!SkinLoaded)
        return;
    // The click procedures may press and release other controls: this release works on its
    // own copy of what was pressed.
    const int pressed = PressedControlID;
    const bool doubleClicked = Window.DoubleClicked;
    Window.DoubleClicked = false;
    const int found = ControlAt(Window, X, Y);
    EndPress(pressed, found, X, Y);
    const bool slider = IsSliderTrack(pressed);
    if (slider)
        TakeSliderValue(pressed);

    QPointer<SkinFormSurface> alive(&Window);
    std::optional<QString> fault;
    if (found == pressed) {
        LastClickedControlID = static_cast<MORVEXSkinControls_IDs>(found);
        RunClick(found, fault);
    } else if (slider) {
        // A slider released outside its rectangle still takes its last value.
        RunClick(pressed, fault);
        if (IsPositionSlider(pressed))
            PositionBarSeeking = false;
    }
    // A double click on a slider returns it to the neutral middle and puts that into effect.
    if (doubleClicked && alive) {
        SkinControls().SetSliderValueAny(pressed, 50);
        if (slider)
            RunClick(pressed, fault);
    }

    if (alive) {
        Window.update();
        Window.Magnet->EndDrag();
        Window.MouseCaptured = false;
    }
    PressedControlID = Form_NullControl;
    TextScrollingEnabled = true;
    Report(fault);
}

void SkinPanelMouseDown(SkinFormSurface& Window, Qt::MouseButton Button, int X, int Y)
{
    if (!SkinLoaded || Button != Qt::LeftButton)
        return;
    const StringIdentStructure& panel = SkinControlTable[CurrentPanelID];
    const int x = X + panel.Left;
    const int y = Y + panel.Top;
    const int found = SkinControls().FindControlAt(CurrentPanelControls, CurrentPanelID, x, y);
    PressedControlID = static_cast<MORVEXSkinControls_IDs>(found);
    if (found != CurrentPanelID) {
        SkinControls().SetControlMouseState(found, meMouseDown);
        SkinControls().SetControlPosition(found, x, y);
        Window.PanelForButtonsPaintBox->update();
    }
}

void SkinPanelMouseUp(SkinFormSurface& Window, int X, int Y)
{
    if (!SkinLoaded)
        return;
    const int pressed = PressedControlID;
    const StringIdentStructure& panel = SkinControlTable[CurrentPanelID];
    const int x = X + panel.Left;
    const int y = Y + panel.Top;
    const int found = SkinControls().FindControlAt(CurrentPanelControls, CurrentPanelID, x, y);
    EndPress(pressed, found, x, y);
    QPointer<SkinFormSurface> alive(&Window);
    std::optional<QString> fault;
    if (found == pressed)
        RunClick(found, fault);
    if (alive)
        Window.PanelForButtonsPaintBox->update();
    PressedControlID = Form_NullControl;
    Report(fault);
}

} // namespace morvex
