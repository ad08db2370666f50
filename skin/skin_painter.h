// Painting the skin controls of a window from the loaded skin's pictures: every control kind is
// drawn by one painter family (plain pictures, sliders, text windows, resizable frames, visual
// effects), reached through one dispatch by kind, and every picture copy goes through the skin's
// bitmap-copy primitive. Painting also writes the few state fields other parts rely on (a main
// image is unlit, the play-state glyph lights its companion, a resizable frame moves its corner
// pieces and stretches its scroll track, an effect chooses its canvas background, a dragged
// slider shows its read-out in the artist window).
//
// The painters read the live control table, the skin pictures and parameters; what else they
// need comes in a SkinPaintSettings, so the built-in skin's generator composes its previews with
// the same code.
#pragma once

#include "skin/skin_control_sets.h"
#include "skin/skin_paint_settings.h"

#include <QRect>
#include <QSize>
#include <QString>

class QImage;
class QPainter;

namespace morvex {

// The program's own: SkinLoaded, DeckTextSettings and the two effect settings.
SkinPaintSettings LiveSkinPaintSettings();

// Prepares the colour-keyed copies of the pictures the painters draw with a transparent colour
// (the two fonts, the masked knobs), so no paint converts a picture. Called after a skin load.
void PrepareSkinPaintPictures();

// Paints the controls of ControlSet, ids 1..172 in ascending order, on a window whose client
// area is Client. With a Dirty rectangle only the controls that reach into it are painted (the
// caller clips the canvas to it); without one, all of them. Nothing while no skin is loaded.
void PaintSkinForm(const SkinPaintSettings& Settings, const SkinControlIdSet& ControlSet, QPainter& Canvas,
                   QSize Client, const QRect& Dirty = QRect());
void PaintSkinForm(const SkinControlIdSet& ControlSet, QPainter& Canvas, QSize Client, const QRect& Dirty = QRect());

// The items of the open button panel, at their own places on the panel.
void PaintOpenPanel(const SkinPaintSettings& Settings, int PanelId, QPainter& Canvas);
void PaintOpenPanel(int PanelId, QPainter& Canvas);

// The source picture and position of a control in its present state.
struct SkinFrame {
    const QImage* picture = nullptr; // never null: an empty picture draws nothing
    int x = 0;
    int y = 0;
};
SkinFrame SelectControlFrame(int Id);

// One frame of a slider strip chosen by the control's Value, at its own Left/Top plus (Dx, Dy).
void PaintSliderControl(int Id, int Dx, int Dy, QPainter& Canvas);
// The border of a resizable window of W x H from its pieces (root 87, 130 or 143).
void PaintResizableFrame(int Root, QPainter& Canvas, int W, int H);
// A built-in visual effect on an effect canvas (43 or 81).
void PaintVisualEffect(int CanvasId, int Effect, QPainter& Canvas);
// What of a level meter (79 or 80) depends on its Value: the frame of its strip while the
// meters are lit, nothing (-1) while they are not. Two values of the same look paint the same
// pixels, so a level that keeps its look needs no repaint.
int LevelMeterLook(int Meter, int Value);

// The read-out a slider shows while it is dragged (the engine's texts, "PL File: 40%" ...).
QString GetControlValueText(int Id, int Value);
// The character cells of a text window: its MaxChars parameter, never more than fit the
// window's width (0 for any other control).
int GetTextWindowMaxChars(int Id);

} // namespace morvex
