// What the click procedures of several windows share: finding a control's window, the window
// toggles, the button panels and the per-song slider values; see click_procedures.h.
#include "windows/click_procedures.h"

#include "playlist/playlist_song_values.h"
#include "playlist/playlist_state.h"
#include "skin/button_panel_closing.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_table.h"
#include "skin/skin_geometry.h"
#include "skin/skin_mouse_state.h"
#include "skin/skin_unit_template_form.h"
#include "skin/skin_window_operations.h"
#include "skin/skinned_windows.h"

namespace morvex {

void EmptyControlClick() {}

TSkinUnitTemplateForm* ControlWindow(int Id)
{
    const SkinWindowIndex index = SkinControlWindow(Id);
    return index == swNoWindow ? nullptr : SkinnedWindows()[index];
}

void ClickControlInItsWindow(int Id)
{
    if (TSkinUnitTemplateForm* window = ControlWindow(Id))
        ClickSkinControl(Id, window);
}

void ShowWindowByToggle(QWidget* Window, int ToggleId)
{
    if (Window)
        Window->setVisible(IsControlChecked(ToggleId));
}

void CloseWindowThroughToggle(QWidget* Window, int ToggleId)
{
    if (!Window || !Window->isVisible())
        return;
    SetControlMouseState(ToggleId, meMouseUp);
    ShowWindowByToggle(Window, ToggleId);
    // The main window's toggle button changed its look.
    InvalidateControl(0, ControlWindow(ToggleId));
}

void OpenMenuPanel(TSkinUnitTemplateForm* Window)
{
    if (!Window)
        return;
    // One panel is open at a time: another window's panel closes when this one opens.
    CloseOtherButtonPanels(Window);
    PlaceWindowOnControl(LastClickedControlID, CurrentPanelID, CurrentPanelControls, Window->PanelForButtonsPaintBox,
                         Window->PanelForButtons);
    // A panel without a name in the skin is not one to show.
    if (SkinControlTable[size_t(CurrentPanelID)].Name.isEmpty())
        return;
    Window->PanelForButtons->raise();
    Window->PanelForButtons->show();
}

void CloseMenuPanel(TSkinUnitTemplateForm* Window)
{
    if (!Window)
        return;
    Window->PanelForButtons->hide();
    InvalidateControl(0, Window);
}

QPoint ControlScreenCorner(int Id)
{
    const SkinRect r = ControlWindowRect(LiveSkinLayout(), Id);
    const TSkinUnitTemplateForm* window = ControlWindow(Id);
    const QPoint origin = window ? window->pos() : QPoint();
    return origin + QPoint(r.x, r.y);
}

void StoreValueInCurrentItem(int ControlId)
{
    // The current row may be left over from a longer list (a setting of the last run, rows
    // removed since): no row outside the list is ever written.
    if (!PlayListBox().ValidRow(CurrentPlaylistIndex))
        return;
    AdvancedPlaylist_SetValueToCurrentPlayListBoxItemFromPlayer(ControlId);
}

void HandSliderValue(int ControlId, int32_t& EngineValue, void (*Apply)())
{
    EngineValue = GetControlValue(ControlId);
    Apply();
}

} // namespace morvex
