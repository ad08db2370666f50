// The geometry rules of skin controls, in one place for the painters, the hit test, the slider
// accessors, the picture-cutting rules and the built-in skin's artwork generator: where a control
// lies in its window, which cell of the two bitmap fonts a character takes, and the slider maths
// (frame at a knob position, knob placement, value from a position and back, the masked-slider
// levels). Plain code with no widgets; the generator compiles it together with its own sources.
//
// Every index these rules give into a picture is kept inside the range the skin's numbers allow
// (a frame between 0 and Frames - 1, a count of zero where a size is zero), because the numbers
// come from a skin file.
#pragma once

#include "skin/skin_control_defaults.h"

#include <cstdint>

namespace morvex {

struct StringIdentStructure;
using SkinGeometryTable = std::array<SkinControlDefault, SkinControlCount>;

// Read access to the layout fields of either form of the control table: the built-in defaults
// (the generator, the cut tests) or the live records (the painters, the hit test).
class SkinLayout {
public:
    SkinLayout(const SkinGeometryTable& table) : m_defaults(table.data()) {}
    // The live records: the first of SkinControlCount (SkinControlTable.data()).
    explicit SkinLayout(const StringIdentStructure* liveRecords) : m_live(liveRecords) {}

    int Left(int id) const;
    int Top(int id) const;
    int Width(int id) const;
    int Height(int id) const;
    int Frames(int id) const;
    bool Visible(int id) const;
    bool Vertical(int id) const;
    // Links that point outside the table read as the control itself (parent, linked) or as
    // Form_NullControl (stretch).
    int Parent(int id) const;
    int Linked(int id) const;
    int Stretch(int id) const;
    MORVEXSkinControlTypes Kind(int id) const;

private:
    const SkinControlDefault* m_defaults = nullptr;
    const StringIdentStructure* m_live = nullptr;
};

struct SkinRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// A control's rectangle in its window: its own Left/Top plus its parent's (one level only; a
// window root is its own parent and stays where it is).
SkinRect ControlWindowRect(const SkinLayout& layout, int id);

// --- Bitmap fonts --------------------------------------------------------------------------

// The small font's picture: five rows of cells, each row a run of consecutive codes.
struct SmallFontRow {
    int firstCode;
    int length;
};
constexpr SmallFontRow SmallFontRows[5] = {{32, 33}, {65, 26}, {91, 6}, {97, 26}, {123, 4}};

// The cell of character `code` in the small font: codes 0..31 take the blank, codes from 127 on
// have none (they are drawn with the system font).
struct SmallFontCell {
    bool bitmap = false;
    int column = 0;
    int row = 0;
};
SmallFontCell SmallFontCellOf(uint32_t code);

// The numbers font: one row of 16 cells, "0".."9", " ", "-", "+", ":", "/", "*"; any other
// character takes cell 0.
constexpr int NumbersFontCellCount = 16;
int NumbersFontCellOf(uint32_t code);

// How many whole cells of `cellWidth` fit a window `windowWidth` wide (0 for a cell width < 1).
int CellsThatFit(int windowWidth, int cellWidth);

// --- Sliders ---------------------------------------------------------------------------------

// The axis of a slider track in window coordinates: where it starts and how long it is.
struct SliderAxis {
    int start = 0;
    int length = 0;
};
SliderAxis SliderAxisOf(const SkinLayout& layout, int trackId);

// A knob position closer than 2 pixels to an end of the track is taken as that end.
int SnapSliderPosition(int position, const SliderAxis& axis);
// The track frame shown for a knob at `position`: frames spread over the track's length, the
// highest at the right end (horizontal) or at the top (vertical). Always in 0..frames-1.
int SliderFrameAtPosition(int position, const SliderAxis& axis, int frames, bool vertical);
// Where a knob `knobSize` long starts when centred on `position`, kept on the track.
int SliderKnobStart(int position, const SliderAxis& axis, int knobSize);
// The knob position of a value 0..100 (the value is clamped); 100 is at the top of a vertical
// track.
int SliderPositionFromValue(int value, const SliderAxis& axis, bool vertical);
// The value 0..100 a knob position stands for (0 for a track of no length).
int SliderValueFromPosition(int position, const SliderAxis& axis, bool vertical);
// The frame of a strip of `frames` frames that shows `value` (0..100, clamped), rounded.
int SliderFrameOfValue(int value, int frames);
// The frame of a masked knob strip: `value` (0..100, clamped) spread by integer division.
int MaskedKnobFrame(int value, int frames);

int ClampPercent(int value);

// Masked sliders: a grey mask pixel's level 0..255 encodes a value along the slider's path.
// The value a level stands for (101 for the brightest level; setters clamp it to 100).
int MaskLevelPercent(int level);
// The highest mask level a value reaches (256 for 100: every level qualifies).
int MaskThresholdLevel(int percent);

// Where frame `frame` of a track strip starting at (sx, sy) lies: one under the other for a
// horizontal track, side by side for a vertical one.
struct SkinPoint {
    int x = 0;
    int y = 0;
};
SkinPoint SliderFrameSource(int sx, int sy, bool vertical, int trackWidth, int trackHeight, int frame);
// Where the knob's frames lie: right after the last track frame, the pressed frame first.
// `pressed` picks the first; a horizontal knob with fewer than two frames has only the second.
SkinPoint SliderKnobSource(int sx, int sy, bool vertical, int trackWidth, int trackHeight, int frames, int knobWidth,
                           int knobHeight, bool pressed);
// Whether the knob's pressed frame is shown: only while the track is held, and never for a
// horizontal knob of fewer than two frames.
bool SliderKnobShowsPressedFrame(bool vertical, bool trackHeld, int knobFrames);

// --- Resizable window frames -----------------------------------------------------------------

// The pieces of one resizable window's border.
struct ResizableFramePieces {
    int tl, tr, th, tm, vl, vr, bl, br, bx;
    int scrollTrack; // Form_NullControl when the window has none
};
// The frame pieces of a resizable window root (87, 130, 143); false for any other id.
bool ResizableFramePiecesOf(int root, ResizableFramePieces& pieces);

// How many copies of the tiling pieces a client area of W x H takes: n horizontal title pieces,
// m bottom extras, k right and v left side pieces (truncating divisions: a window smaller than its
// fixed pieces gives counts of 0 or below). A piece of size 0 tiles 0 times.
struct ResizableFrameCounts {
    int n = 0;
    int m = 0;
    int k = 0;
    int v = 0;
};
ResizableFrameCounts ResizableFrameCountsFor(const SkinLayout& layout, const ResizableFramePieces& p, int W, int H);

} // namespace morvex
