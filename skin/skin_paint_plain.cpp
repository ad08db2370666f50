// Plain pictures: window backgrounds, buttons, toggles, glyphs, title bars and the play-state
// glyph, each copied from the picture its state selects.
#include "skin/skin_bitmap_copy.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_table.h"
#include "skin/skin_paint_families.h"
#include "skin/skin_painter.h"

#include <algorithm>

namespace morvex {

void PaintMainImage(int Id, QPainter& Canvas)
{
    StringIdentStructure& c = SkinControlTable[Id];
    if (!c.Visible)
        return;
    c.MouseState = meMouseNOTClicked;
    const SkinFrame f = SelectControlFrame(Id);
    DrawSkinBitmapPart(Canvas, c.Left, c.Top, c.Width, c.Height, *f.picture, f.x, f.y);
}

void PaintPlainControl(int Id, QPainter& Canvas)
{
    const StringIdentStructure& c = SkinControlTable[Id];
    const SkinLayout layout = LiveSkinLayout();
    // Panel items are drawn only on their open panel.
    if (!c.Visible || layout.Kind(layout.Parent(Id)) == MORVEXSkinPanelControl)
        return;
    const SkinFrame f = SelectControlFrame(Id);
    const SkinRect at = ControlWindowRect(layout, Id);
    DrawSkinBitmapPart(Canvas, at.x, at.y, at.width, at.height, *f.picture, f.x, f.y);
}

void PaintPlayStateGlyph(int Id, QPainter& Canvas)
{
    StringIdentStructure& glyph = SkinControlTable[Id];
    if (!glyph.Visible)
        return;
    const int companion = LiveSkinLayout().Linked(Id);
    SetControlMouseState(companion, glyph.MouseState);
    // One cell per state in the strip: pressed, released, unlit, lit; the fifth lights the
    // companion.
    const int state = std::clamp<int>(glyph.MouseState, meMouseDown, meMouseClicked);
    const SkinFrame f = SelectControlFrame(Id);
    DrawSkinBitmapPart(Canvas, glyph.Left, glyph.Top, glyph.Width, glyph.Height, *f.picture, state * glyph.Width, f.y);
    const StringIdentStructure& c = SkinControlTable[companion];
    if (companion != Id) {
        const SkinFrame cf = SelectControlFrame(companion);
        DrawSkinBitmapPart(Canvas, c.Left, c.Top, c.Width, c.Height, *cf.picture, cf.x, cf.y);
    }
    glyph.Value = state;
}

} // namespace morvex
