// The live skin control table and its built-in defaults.
#include "skin/skin_control_table.h"

#include "core/program_identity.h"

namespace morvex {

MultimediaSkinStructure SkinControlTable;

QString SkinWelcomeText()
{
    // The two-argument arg fills %1 and %2 in one pass, so a "%2" inside the product name is not
    // substituted again.
    return QStringLiteral("Welcome to %1 v%2").arg(QLatin1String(ProgramProductName), QLatin1String(ProgramVersion));
}

void SetSkinElementRecord(MORVEXSkinControls_IDs Id, const QString& Name, bool Visible, bool Vertical, int32_t Frames,
                          int32_t Left, int32_t Top, int32_t Width, int32_t Height, MORVEXSkinControls_IDs ParentID,
                          MORVEXSkinControls_IDs LinkedID, MORVEXSkinControls_IDs StretchID, int32_t Value,
                          const QString& Hint, SkinControlMouseEvents ToggleState, SkinControlMouseEvents MouseState,
                          MORVEXSkinControlTypes Kind)
{
    // PosX, PosY, Text and OnClick are left untouched, so bound click procedures and texts survive
    // a skin reload.
    StringIdentStructure& r = SkinControlTable[Id];
    r.Name = Name;
    r.Visible = Visible;
    r.Vertical = Vertical;
    r.Frames = Frames;
    r.Left = Left;
    r.Top = Top;
    r.Width = Width;
    r.Height = Height;
    r.ParentID = ParentID;
    r.LinkedID = LinkedID;
    r.StretchID = StretchID;
    r.Value = Value;
    r.Hint = Hint;
    r.ToggleState = ToggleState;
    r.MouseState = MouseState;
    r.Kind = Kind;
}

void FillDefaultSkinControls()
{
    for (const SkinControlDefault& d : SkinControlDefaults) {
        // A null hint is replaced by the welcome text, built at call time from the program
        // identity.
        const QString hint = d.hint ? QString::fromUtf8(d.hint) : SkinWelcomeText();
        // Value is passed as 0, so every fill puts all slider values back to zero.
        SetSkinElementRecord(d.id, QString::fromLatin1(d.name), d.visible, d.vertical, d.frames, d.left, d.top, d.width,
                             d.height, d.parentId, d.linkedId, d.stretchId, 0, hint, d.toggleState, d.mouseState,
                             d.kind);
    }
}

void SetControlClickProcedure(MORVEXSkinControls_IDs Id, MORVEXSkin_ControlClickProcedureType Procedure)
{
    // Replaces any earlier procedure; passing an empty function leaves the control without one.
    SkinControlTable[Id].OnClick = std::move(Procedure);
}

} // namespace morvex
