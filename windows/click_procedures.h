// The click procedures of the skin controls, one file per window, each window giving its
// bindings as one table that RegisterSkinActions walks. The transport procedures are shared by
// the main window and the full-screen bar, and the shortcuts, tray menu and external control
// reach them through the controls' bindings.
#pragma once

#include "skin/skin_control_defaults.h"

#include <QPoint>
#include <cstdint>
#include <span>

class QWidget;

namespace morvex {

class TSkinUnitTemplateForm;

using ClickProcedure = void (*)();

struct ClickBinding {
    MORVEXSkinControls_IDs Id;
    ClickProcedure Procedure;
};

// Bound to the pictures, glyphs, slider knobs, text windows and fonts, and to the buttons that
// do nothing.
void EmptyControlClick();

std::span<const ClickBinding> DeckClickBindings();
std::span<const ClickBinding> TransportClickBindings();
std::span<const ClickBinding> EqualizerClickBindings();
std::span<const ClickBinding> PlaylistClickBindings();
std::span<const ClickBinding> LibraryClickBindings();
std::span<const ClickBinding> VisualsClickBindings();

// The transport procedures (main window and full-screen bar).
void BackwardButtonClick();
void PlayButtonClick();
void PauseButtonClick();
void StopButtonClick();
void ForwardButtonClick();
void PosBarImageClick();
void FSPosBarImageClick();

// Helpers the window files share.
// The skinned window that shows control Id by the loaded skin; null when there is none.
TSkinUnitTemplateForm* ControlWindow(int Id);
// A simulated click on control Id in its own window.
void ClickControlInItsWindow(int Id);
// A window's own close button: when the window is shown, the main window's toggle button is
// released (which flips it) and the window follows the toggle.
void CloseWindowThroughToggle(QWidget* Window, int ToggleId);
// The window follows toggle button ToggleId.
void ShowWindowByToggle(QWidget* Window, int ToggleId);
// The button panel of the menu button clicked last is placed over Window's sub-panel and shown.
void OpenMenuPanel(TSkinUnitTemplateForm* Window);
// Window's button panel is hidden again and repainted.
void CloseMenuPanel(TSkinUnitTemplateForm* Window);
// Screen point of control Id's top-left corner: window position + parent + control position.
QPoint ControlScreenCorner(int Id);
// A slider's value kept as the playing row's own value (advanced playlist mode), only when that
// row lies inside the list.
void StoreValueInCurrentItem(int ControlId);
// A slider's value into the engine input, then the engine procedure that puts it into effect.
void HandSliderValue(int ControlId, int32_t& EngineValue, void (*Apply)());

} // namespace morvex
