// The hundred external-control messages 6121..6220 as data: what each one does (click a skin
// control, open a playlist button panel and click one of its buttons, read a slider, set a
// slider), on which window and which control. The four actions go through the same accessors
// and click procedures as the mouse, so a message does exactly what the button or slider does.
#pragma once

#include "plugins/control_protocol.h"
#include "skin/skin_control_sets.h"

#include <cstdint>

class QWidget;

namespace morvex {

// A message as it arrives: its number, the two parameters and the answer the handler sets.
struct TLMessage {
    int32_t Msg = 0;
    int32_t WParam = 0;
    int32_t LParam = 0;
    int32_t Result = 0;
};

enum class PlayerApiAction : uint8_t {
    Click,      // a simulated left click on the control in its window
    PanelClick, // the playlist menu button MenuId, then the control in the opened panel
    Get,        // Result := the slider's value
    Set,        // the slider set to LParam (0..100) and its click procedure run
};

struct PlayerApiMessageRow {
    int32_t Number;
    PlayerApiAction Action;
    SkinWindowIndex Window;
    MORVEXSkinControls_IDs ControlId;
    MORVEXSkinControls_IDs MenuId; // the panel's menu button (PanelClick only)
    const char* Name;              // the handler's name, PLAYERAPI_<control>_CLICK|GET|SET
};

inline constexpr int PlayerApiSliderMin = 0;
inline constexpr int PlayerApiSliderMax = 100;

// The row of a message number; null for numbers outside the table.
const PlayerApiMessageRow* FindPlayerApiMessage(int32_t Number);

// The four actions.
void ClickApiSkinControl(int Id, QWidget* Window);
void ClickApiSubPanelControl(int Id, QWidget* PanelWindow);
void GetApiSliderValue(int Id, TLMessage& Message);
void SetApiSliderValue(int Id, TLMessage& Message, int Min, int Max);

// Runs a row's action on the program's skinned windows (a click on a window that does not
// exist does nothing).
void PerformPlayerApiMessage(const PlayerApiMessageRow& Row, TLMessage& Message);

} // namespace morvex
