// The live skin control table: one record per control id with what the current skin says about
// the control (parent, visibility, orientation, frames, rectangle), what the program fixes about
// it (name, kind, links, tooltip) and its live state (press and toggle state, slider value, texts,
// last mouse point, click procedure). Every window, painter and click procedure addresses
// controls by id through SkinControlTable.
#pragma once

#include "skin/skin_control_defaults.h"
#include "skin/skin_control_record.h"
#include "skin/skin_geometry.h"

#include <QString>
#include <array>

namespace morvex {

using MultimediaSkinStructure = std::array<StringIdentStructure, SkinControlCount>;

// The one table; empty (no names, zero numbers, no click procedures) until the first skin load.
extern MultimediaSkinStructure SkinControlTable;

// The layout rules' view of the live table.
inline SkinLayout LiveSkinLayout()
{
    return SkinLayout(SkinControlTable.data());
}

// "Welcome to " + product name + " v" + version: the tooltip of the artist and title windows.
QString SkinWelcomeText();

// Sets fields 1 to 15 and 20 of record Id and nothing else.
void SetSkinElementRecord(MORVEXSkinControls_IDs Id, const QString& Name, bool Visible, bool Vertical, int32_t Frames,
                          int32_t Left, int32_t Top, int32_t Width, int32_t Height, MORVEXSkinControls_IDs ParentID,
                          MORVEXSkinControls_IDs LinkedID, MORVEXSkinControls_IDs StretchID, int32_t Value,
                          const QString& Hint, SkinControlMouseEvents ToggleState, SkinControlMouseEvents MouseState,
                          MORVEXSkinControlTypes Kind);

// The built-in default of all 174 controls (PosX, PosY, Text and OnClick stay as they are).
void FillDefaultSkinControls();

void SetControlClickProcedure(MORVEXSkinControls_IDs Id, MORVEXSkin_ControlClickProcedureType Procedure);

} // namespace morvex
