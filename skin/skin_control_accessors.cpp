// Reading and changing single fields of the live control records.
#include "skin/skin_control_accessors.h"

#include "skin/skin_control_table.h"

namespace morvex {

// Id must be a valid index into SkinControlTable, and none of these accessors checks it.
void SetControlValue(int Id, int V)
{
    SkinControlTable[Id].Value = V;
}
int GetControlValue(int Id)
{
    return SkinControlTable[Id].Value;
}

void SetControlText(int Id, const QString& S)
{
    SkinControlTable[Id].Text = S;
}
QString GetControlText(int Id)
{
    return SkinControlTable[Id].Text;
}
void SetControlHint(int Id, const QString& S)
{
    SkinControlTable[Id].Hint = S;
}
QString GetControlHint(int Id)
{
    return SkinControlTable[Id].Hint;
}

void SetControlMouseState(int Id, SkinControlMouseEvents State)
{
    StringIdentStructure& c = SkinControlTable[Id];
    c.MouseState = State;
    // Only a mouse-up flips the toggle. For example, NOTClicked becomes Clicked and a second up
    // makes it NOTClicked again. Any toggle value other than NOTClicked becomes NOTClicked.
    if (State == meMouseUp)
        c.ToggleState = c.ToggleState == meMouseNOTClicked ? meMouseClicked : meMouseNOTClicked;
}

void SetControlToggleState(int Id, SkinControlMouseEvents State)
{
    SkinControlTable[Id].ToggleState = State;
}
SkinControlMouseEvents GetControlToggleState(int Id)
{
    return SkinControlTable[Id].ToggleState;
}

void SetControlChecked(int Id, bool B)
{
    SkinControlTable[Id].ToggleState = B ? meMouseClicked : meMouseNOTClicked;
}
bool IsControlChecked(int Id)
{
    // Checked means exactly meMouseClicked, the same value SetControlChecked writes for true.
    return SkinControlTable[Id].ToggleState == meMouseClicked;
}

void SetControlPosition(int Id, int X, int Y)
{
    StringIdentStructure& c = SkinControlTable[Id];
    // A hidden control keeps its last position, so its stored point does not change while it is
    // hidden.
    if (!c.Visible)
        return;
    c.PosX = X;
    c.PosY = Y;
}

void RunControlClickProcedure(int Id)
{
    const MORVEXSkin_ControlClickProcedureType procedure = SkinControlTable[Id].OnClick;
    // A control with no click procedure does nothing when clicked.
    if (procedure)
        procedure();
}

} // namespace morvex
