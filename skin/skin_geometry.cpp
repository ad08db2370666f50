// Skin geometry rules shared by painting, hit testing, the cutting rules and the generator.
#include "skin/skin_geometry.h"

#include "core/rounding.h"
#include "skin/skin_control_record.h"

#include <algorithm>

namespace morvex {
namespace {

bool InTable(int id)
{
    return id >= 0 && id < SkinControlCount;
}

} // namespace

// Ids are not checked here, as the accessors do not check them (every caller passes a control
// id); the links read from a skin are.
int SkinLayout::Left(int id) const
{
    // Every accessor reads the live records when the layout was built on them (m_live set), and
    // the defaults table otherwise.
    return m_live ? m_live[id].Left : m_defaults[id].left;
}
int SkinLayout::Top(int id) const
{
    return m_live ? m_live[id].Top : m_defaults[id].top;
}
int SkinLayout::Width(int id) const
{
    return m_live ? m_live[id].Width : m_defaults[id].width;
}
int SkinLayout::Height(int id) const
{
    return m_live ? m_live[id].Height : m_defaults[id].height;
}
int SkinLayout::Frames(int id) const
{
    return m_live ? m_live[id].Frames : m_defaults[id].frames;
}
bool SkinLayout::Visible(int id) const
{
    return m_live ? m_live[id].Visible : m_defaults[id].visible;
}
bool SkinLayout::Vertical(int id) const
{
    return m_live ? m_live[id].Vertical : m_defaults[id].vertical;
}
MORVEXSkinControlTypes SkinLayout::Kind(int id) const
{
    return m_live ? m_live[id].Kind : m_defaults[id].kind;
}

int SkinLayout::Parent(int id) const
{
    const int p = m_live ? m_live[id].ParentID : m_defaults[id].parentId;
    // A bad parent link reads as the control itself, so ControlWindowRect adds no offset, as for a
    // window root.
    return InTable(p) ? p : id;
}

int SkinLayout::Linked(int id) const
{
    const int l = m_live ? m_live[id].LinkedID : m_defaults[id].linkedId;
    return InTable(l) ? l : id;
}

int SkinLayout::Stretch(int id) const
{
    const int s = m_live ? m_live[id].StretchID : m_defaults[id].stretchId;
    // Unlike Parent and Linked, a bad stretch link reads as Form_NullControl, not as the control.
    return InTable(s) ? s : Form_NullControl;
}

SkinRect ControlWindowRect(const SkinLayout& layout, int id)
{
    SkinRect r{layout.Left(id), layout.Top(id), layout.Width(id), layout.Height(id)};
    const int parent = layout.Parent(id);
    // Example: a control at (5, 3) whose parent is at (10, 20) lies at (15, 23); the parent's own
    // parent is not added.
    if (parent != id) {
        r.x += layout.Left(parent);
        r.y += layout.Top(parent);
    }
    return r;
}

SmallFontCell SmallFontCellOf(uint32_t code)
{
    // The blank is column 0 of row 0, the cell of code 32.
    if (code < 32)
        return {true, 0, 0};
    // Example: 'a' (97) lies in row 3, column 0; '~' (126) in row 4, column 3; '@' (64) in row 0,
    // column 32.
    for (int row = 0; row < 5; ++row) {
        const SmallFontRow& r = SmallFontRows[row];
        if (code >= uint32_t(r.firstCode) && code < uint32_t(r.firstCode + r.length))
            return {true, int(code) - r.firstCode, row};
    }
    return {};
}

int NumbersFontCellOf(uint32_t code)
{
    static constexpr char32_t Symbols[] = U" -+:/*";
    // Only the six symbols are compared, not the array's terminating zero; '/' takes cell 14.
    for (int i = 0; i < 6; ++i)
        if (code == Symbols[i])
            return 10 + i;
    return code >= '0' && code <= '9' ? int(code - '0') : 0;
}

int CellsThatFit(int windowWidth, int cellWidth)
{
    return cellWidth > 0 && windowWidth > 0 ? windowWidth / cellWidth : 0;
}

SliderAxis SliderAxisOf(const SkinLayout& layout, int trackId)
{
    const SkinRect r = ControlWindowRect(layout, trackId);
    return layout.Vertical(trackId) ? SliderAxis{r.y, r.height} : SliderAxis{r.x, r.width};
}

int SnapSliderPosition(int position, const SliderAxis& axis)
{
    // Example on a track from 10, 100 long: positions up to 11 give 10 and from 109 on give 110,
    // so points off the track land on its ends.
    if (position < axis.start + 2)
        return axis.start;
    if (position > axis.start + axis.length - 2)
        return axis.start + axis.length;
    return position;
}

int SliderFrameAtPosition(int position, const SliderAxis& axis, int frames, bool vertical)
{
    frames = std::max(frames, 1);
    if (axis.length <= 0)
        return vertical ? frames - 1 : 0;
    const int p = SnapSliderPosition(position, axis);
    // Example: start 10, length 100, 5 frames, position 60: 50 × 4 / 100 = 2; position 85 gives 3,
    // reversed to 1 when vertical.
    const int f = RoundHalfEven(double(p - axis.start) * (frames - 1) / axis.length);
    return std::clamp(vertical ? frames - 1 - f : f, 0, frames - 1);
}

int SliderKnobStart(int position, const SliderAxis& axis, int knobSize)
{
    const int lowest = axis.start;
    // A knob longer than its track starts at the track start. Example: start 10, length 100, knob
    // 10: position 108 gives 103, kept at 100.
    const int highest = std::max(lowest, axis.start + axis.length - knobSize);
    return std::clamp(position - knobSize / 2, lowest, highest);
}

int ClampPercent(int value)
{
    return std::clamp(value, 0, 100);
}

int SliderPositionFromValue(int value, const SliderAxis& axis, bool vertical)
{
    const int v = ClampPercent(value);
    const double along = double(axis.length) * (vertical ? 100 - v : v) / 100;
    return RoundHalfEven(axis.start + along);
}

int SliderValueFromPosition(int position, const SliderAxis& axis, bool vertical)
{
    if (axis.length <= 0)
        return vertical ? 100 : 0;
    const int p = SnapSliderPosition(position, axis);
    // On a track shorter than 100 pixels several values share a knob position: the position
    // stands for the middle of them, so that a knob put back where a value drew it reads that
    // value again (the centre of a 61-pixel balance track is 50, not 49).
    int lowest = -1, highest = -1;
    // The search runs all 101 values through SliderPositionFromValue itself, so the run found is
    // exactly the values drawn at p.
    for (int v = 0; v <= 100; ++v)
        if (SliderPositionFromValue(v, axis, vertical) == p) {
            if (lowest < 0)
                lowest = v;
            highest = v;
        }
    if (lowest >= 0)
        return RoundHalfEven((lowest + highest) / 2.0);
    // Reached only when no value lands on p, between the steps of a track longer than 100: length
    // 200 from 0, p 101 gives 50.5, rounded to 50.
    const int v = RoundHalfEven(double(p - axis.start) * 100 / axis.length);
    return vertical ? 100 - v : v;
}

int SliderFrameOfValue(int value, int frames)
{
    frames = std::max(frames, 1);
    // Example: 5 frames, value 63: 4 × 63 / 100 = 2.52, frame 3.
    return std::clamp(RoundHalfEven(double(frames - 1) * ClampPercent(value) / 100), 0, frames - 1);
}

int MaskedKnobFrame(int value, int frames)
{
    frames = std::max(frames, 1);
    // Unlike SliderFrameOfValue this truncates: 5 frames, value 63 gives 252 / 100, frame 2.
    return std::clamp(ClampPercent(value) * (frames - 1) / 100, 0, frames - 1);
}

int MaskLevelPercent(int level)
{
    // Any non-zero level reads as at least 1: level 1 gives 0.39, rounded to 0, plus 1; level 128
    // gives 50 + 1.
    return level == 0 ? 0 : RoundHalfEven(level * 100.0 / 255) + 1;
}

int MaskThresholdLevel(int percent)
{
    // Example: 50 percent gives 127.5, rounded half to even to 128, plus 1: 129.
    return percent == 0 ? 0 : RoundHalfEven(percent * 255.0 / 100) + 1;
}

// Source positions far outside any picture (huge frame counts or sizes from a skin) stay
// representable; the copy then finds nothing there.
static int Clamped(int64_t value)
{
    // Example: frame 1,000,000 of a strip 5,000 high would start at 5,000,000,000; it becomes
    // INT32_MAX / 2.
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN / 2, INT32_MAX / 2));
}

SkinPoint SliderFrameSource(int sx, int sy, bool vertical, int trackWidth, int trackHeight, int frame)
{
    return vertical ? SkinPoint{Clamped(sx + int64_t(frame) * trackWidth), sy}
                    : SkinPoint{sx, Clamped(sy + int64_t(frame) * trackHeight)};
}

SkinPoint SliderKnobSource(int sx, int sy, bool vertical, int trackWidth, int trackHeight, int frames, int knobWidth,
                           int knobHeight, bool pressed)
{
    frames = std::max(frames, 1);
    if (vertical) {
        // One pixel is skipped after the last track frame and one between the knob frames: a
        // vertical track 15 wide, 4 frames from x 0, puts the pressed knob at 61 and a 10-wide
        // other at 72.
        const int64_t x = sx + int64_t(trackWidth) * frames + 1;
        return {Clamped(pressed ? x : x + knobWidth + 1), sy};
    }
    const int64_t y = sy + int64_t(trackHeight) * frames + 1;
    return {sx, Clamped(pressed ? y : y + knobHeight + 1)};
}

bool SliderKnobShowsPressedFrame(bool vertical, bool trackHeld, int knobFrames)
{
    return trackHeld && (vertical || knobFrames >= 2);
}

bool ResizableFramePiecesOf(int root, ResizableFramePieces& pieces)
{
    // Each root's nine border pieces are listed in the struct's field order, tl to bx; only the
    // visuals window has no scroll track.
    switch (root) {
    case PlayListEditorForm_PLMainImage:
        pieces = {88, 89, 90, 91, 92, 93, 94, 95, 96, PlayListEditorForm_PLScrollImage};
        return true;
    case VisualsScreenForm_VisExMainImage:
        pieces = {131, 132, 133, 134, 135, 136, 137, 138, 139, Form_NullControl};
        return true;
    case CDDatabaseForm_DBMainImage:
        pieces = {144, 145, 146, 147, 148, 149, 150, 151, 152, CDDatabaseForm_DBScrollImage};
        return true;
    default: return false;
    }
}

ResizableFrameCounts ResizableFrameCountsFor(const SkinLayout& l, const ResizableFramePieces& p, int W, int H)
{
    // Divisions truncating toward zero, as the tiling loops expect; a piece of size 0 (refused at
    // load, but the table may be changed afterwards) tiles nothing.
    auto fit = [](int space, int piece) { return piece > 0 ? space / piece : 0; };
    // Only the title row subtracts three fixed pieces. Example: W 300 with tl, tr, tm and th each
    // 25 wide gives 225 / 25 = 9; W 50 gives -1.
    return {fit(W - l.Width(p.tm) - l.Width(p.tl) - l.Width(p.tr), l.Width(p.th)),
            fit(W - l.Width(p.bl) - l.Width(p.br), l.Width(p.bx)),
            fit(H - l.Height(p.tr) - l.Height(p.br), l.Height(p.vr)),
            fit(H - l.Height(p.tl) - l.Height(p.bl), l.Height(p.vl))};
}

} // namespace morvex
