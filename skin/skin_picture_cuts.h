// Where each skin control is cut from: the picture and every source rectangle that the painters
// copy for it, in all the states it can be drawn in (pressed, lit, toggled, each slider frame and
// knob frame, each glyph cell, each sprite-sheet piece). Plain data and plain code, so the
// built-in skin's artwork generator can draw each frame exactly where it will be read, and a
// test can check that a skin's layout never reads outside its pictures.
//
// The rules follow the painters: whole-window state pictures are cut at the control's own
// Left/Top; slider frames lie side by side (vertical tracks) or one under the other (horizontal
// ones) with the knob's two frames after the last one; the resizable windows' pictures are sprite
// sheets whose pieces lie one pixel apart at positions computed from the sizes of other pieces.
// Two pictures are read from their origin because the control's own position is a window
// position that lies outside them: the level-meter strip (79, 80) and the 10-band bar strip (85).
#pragma once

#include "skin/skin_control_defaults.h"
#include "skin/skin_geometry.h"
#include "skin/skin_pictures.h"

#include <optional>
#include <vector>

namespace morvex {

struct SkinCut {
    SkinPicture picture;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Every rectangle that control `id` copies from a picture; empty for controls drawn without a
// picture (text windows in the system font, panels, markers, invisible helpers).
// The cuts come in a fixed order: state pictures in the order NOTActive, Pressed1, Pressed2,
// Active (those the control has); slider frames 0.. then the knob's pressed and resting frames;
// glyph cells row by row; sheet pieces inactive before active or pressed.
std::vector<SkinCut> SkinControlCuts(const SkinLayout& layout, int id);
std::vector<SkinCut> SkinControlCuts(const SkinGeometryTable& table, int id);

// One cut of control `id`: the `index`-th of those from `picture` (or of all, without a
// picture), found without building the list; nothing when there are fewer.
std::optional<SkinCut> FindSkinControlCut(const SkinLayout& layout, int id, std::optional<SkinPicture> picture,
                                          int index);

// The three columns and the number of entries of the spectrum colour ramps in the
// Equalizer_FFTVisuals picture of the given width: entries are read bottom-up from the columns
// width-5, width-3 and width-1, as many as the effect canvas (parent of control 86) is high,
// capped at 256.
struct ColourRampColumns {
    std::array<int, 3> columns;
    int entries;
};
ColourRampColumns SkinColourRampColumns(const SkinLayout& layout, int fftPictureWidth);

} // namespace morvex
