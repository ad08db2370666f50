// The live skin control table: one record per control id with what the current skin says about
// the control (parent, visibility, orientation, frames, rectangle), what the program fixes about
// it (name, kind, links, tooltip) and its live state (press and toggle state, slider value, texts,
// last mouse point, click procedure). Every window, painter and click procedure addresses
// controls by id through SkinControlTable.
#pragma once

#include "skin/skin_control_defaults.h"
#include "skin/skin_picture_cuts.h"

#include <QString>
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

using MultimediaSkinStructure = std::array<StringIdentStructure, SkinControlCount>;

// The one table; empty (no names, zero numbers, no click procedures) until the first skin load.
extern MultimediaSkinStructure SkinControlTable;

// The layout rules' view of the live table.
inline SkinLayout LiveSkinLayout() { return SkinLayout(SkinControlTable.data()); }

// "Welcome to " + product name + " v" + version: the tooltip of the artist and title windows.
QString SkinWelcomeText();

// Sets fields 1 to 15 and 20 of record Id and nothing else.
void SetSkinElementRecord(MORVEXSkinControls_IDs Id, const QString& Name, bool Visible, bool Vertical,
                          int32_t Frames, int32_t Left, int32_t Top, int32_t Width, int32_t Height,
                          MORVEXSkinControls_IDs ParentID, MORVEXSkinControls_IDs LinkedID,
                          MORVEXSkinControls_IDs StretchID, int32_t Value, const QString& Hint,
                          SkinControlMouseEvents ToggleState, SkinControlMouseEvents MouseState,
                          MORVEXSkinControlTypes Kind);

// The built-in default of all 174 controls (PosX, PosY, Text and OnClick stay as they are).
void FillDefaultSkinControls();

void SetControlClickProcedure(MORVEXSkinControls_IDs Id, MORVEXSkin_ControlClickProcedureType Procedure);

} // namespace morvex
