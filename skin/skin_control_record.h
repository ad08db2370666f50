// One record of the skin control table: what the current skin says about a control (parent,
// visibility, orientation, frames, rectangle), what the program fixes about it (name, kind,
// links, tooltip) and its live state (press and toggle state, slider value, texts, last mouse
// point, click procedure).
#pragma once

#include "skin/skin_control_defaults.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace morvex {

// A control's click procedure: no arguments, no result; empty until bound.
using MORVEXSkin_ControlClickProcedureType = std::function<void()>;

struct StringIdentStructure {
    QString Name;
    bool Visible = false;
    bool Vertical = false;
    int32_t Frames = 0;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    MORVEXSkinControls_IDs ParentID = VelmoraAudioPlayerControls_START;
    MORVEXSkinControls_IDs LinkedID = VelmoraAudioPlayerControls_START;
    MORVEXSkinControls_IDs StretchID = VelmoraAudioPlayerControls_START;
    int32_t Value = 0;
    QString Hint;
    SkinControlMouseEvents ToggleState = meMouseDown;
    SkinControlMouseEvents MouseState = meMouseDown;
    int32_t PosX = 0;
    int32_t PosY = 0;
    QString Text;
    MORVEXSkin_ControlClickProcedureType OnClick;
    MORVEXSkinControlTypes Kind = MORVEXSkinMainImageControl;
};

} // namespace morvex
