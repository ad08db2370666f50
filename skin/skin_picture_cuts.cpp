// Source rectangles of every skin control, by the painters' cutting rules.
#include "skin/skin_picture_cuts.h"

#include <algorithm>
#include <optional>

namespace morvex {
namespace {

using P = SkinPicture;

// The pieces of one resizable window's sprite sheet.
struct SheetWindow {
    // Control ids of the window's pieces, in the order the Sheets initialisers give them. None
    // marks a piece the window lacks; it never equals a real id, because ids below 0 are rejected
    // before a Cutter runs.
    int root, tl, tr, th, tm, vl, vr, bl, br, bx;
    int close, menu, scrollUp, scrollDown, knob, track;
    int firstMenu; // first of five menu buttons, or -1
    P picture;
};

// Being -1, it makes every comparison with a real id false, and it lets the small-button walk in
// Sheet stop there.
constexpr int None = -1;
// Three windows. The playlist has close, menu and two scroll buttons, track 100 with knob 99, five
// menus and the panel items. The visuals screen has only close and menu buttons. The library has
// close and menu buttons, track 156 with knob 155 and five menus. Cut tells which sheet an id
// belongs to by its range after root.
constexpr SheetWindow Sheets[] = {
    {PlayListEditorForm_PLMainImage, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 101, 102, 99, 100,
     PlayListEditorForm_PLMenu1Buttons, P::Playlist_BackgroundImage},
    {VisualsScreenForm_VisExMainImage, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, None, None, None, None,
     None, P::VisualsScreen_BackgroundImage},
    {CDDatabaseForm_DBMainImage, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, None, None, 155, 156,
     CDDatabaseForm_DBMenu1Buttons, P::DB_BackgroundImage},
};

// Walks the cuts of one control in their fixed order, either collecting all of them or looking
// for one: the `wanted`-th cut (from `picture` when one is given).
class Cutter {
public:
    // Collecting mode: every Add appends to the caller's vector, in walk order.
    Cutter(const SkinLayout& layout, std::vector<SkinCut>* all) : m_t(layout), m_all(all) {}
    // Finding mode: nothing is stored but the one cut asked for.
    Cutter(const SkinLayout& layout, std::optional<P> picture, int wanted)
        : m_t(layout), m_filter(picture), m_wanted(wanted)
    {
    }

    int W(int id) const { return m_t.Width(id); }
    int H(int id) const { return m_t.Height(id); }

    // In finding mode only cuts from the filter picture are counted (all cuts without a filter),
    // numbered from 0 by m_seen. The one numbered m_wanted is kept, and later ones only advance
    // the count. Example: a deck button cut with DeckStates adds NOTActive, Pressed1, Pressed2 and
    // Active. With the filter Deck_BackgroundImageActive only the last one counts, as number 0, so
    // index 0 finds it and index 1 finds nothing.
    void Add(P picture, int x, int y, int width, int height)
    {
        const SkinCut cut{picture, x, y, width, height};
        if (m_all) {
            m_all->push_back(cut);
            return;
        }
        if (m_filter && *m_filter != picture)
            return;
        if (m_seen++ == m_wanted)
            m_found = cut;
    }
    const std::optional<SkinCut>& Found() const { return m_found; }

    // The control's own rectangle from each of the given pictures.
    template <size_t N>
    void Own(int id, const std::array<P, N>& pictures)
    {
        // One cut per picture, all at the same rectangle and in the array's order; this gives
        // state pictures their NOTActive-first order.
        for (P picture : pictures)
            Add(picture, m_t.Left(id), m_t.Top(id), W(id), H(id));
    }

    // A slider track and its knob; (sx, sy) is where the track's pictures start.
    void Slider(int trackId, P picture, int sx, int sy)
    {
        const bool vertical = m_t.Vertical(trackId);
        // Clamped to at least 1, so a track whose Frames is 0 still yields frame 0, and the knob
        // source is computed with a frame count of 1.
        const int frames = std::max(m_t.Frames(trackId), 1);
        const int stretch = m_t.Stretch(trackId);
        // A track with a stretch control has one cut instead of its frame series, sized by the
        // stretch control and placed at the start of the track's pictures.
        if (stretch != Form_NullControl) {
            Add(picture, sx, sy, W(stretch), H(stretch));
        } else {
            for (int f = 0; f < frames; ++f) {
                const SkinPoint at = SliderFrameSource(sx, sy, vertical, W(trackId), H(trackId), f);
                Add(picture, at.x, at.y, W(trackId), H(trackId));
            }
        }
        // A track linked to itself has no separate knob, and an invisible knob adds no cuts
        // either.
        const int knob = m_t.Linked(trackId);
        if (knob == trackId || !m_t.Visible(knob))
            return;
        // The pressed frame comes before the resting one. The pressed frame is left out when
        // SliderKnobShowsPressedFrame reports none, and the resting frame then takes an index one
        // lower.
        for (bool pressed : {true, false}) {
            if (pressed && !SliderKnobShowsPressedFrame(vertical, true, m_t.Frames(knob)))
                continue;
            const SkinPoint at =
                SliderKnobSource(sx, sy, vertical, W(trackId), H(trackId), frames, W(knob), H(knob), pressed);
            Add(picture, at.x, at.y, W(knob), H(knob));
        }
    }

    void Sheet(const SheetWindow& s, int id);
    void Cut(int id);

private:
    // Held by reference, so the layout must outlive the Cutter; each caller here uses the Cutter
    // within one call.
    const SkinLayout& m_t;
    std::vector<SkinCut>* m_all = nullptr;
    std::optional<P> m_filter;
    int m_wanted = 0;
    // The number of matching cuts seen so far in finding mode, compared with m_wanted in Add.
    int m_seen = 0;
    std::optional<SkinCut> m_found;
};

// State sets in cut order. The two-entry sets are for controls drawn only in the NOTActive and
// Active pictures.
constexpr std::array<P, 4> DeckStates = {P::Deck_BackgroundImageNOTActive, P::Deck_BackgroundImagePressed1,
                                         P::Deck_BackgroundImagePressed2, P::Deck_BackgroundImageActive};
constexpr std::array<P, 2> DeckPress = {P::Deck_BackgroundImageNOTActive, P::Deck_BackgroundImageActive};
constexpr std::array<P, 4> EqStates = {P::Equalizer_BackgroundImageNOTActive, P::Equalizer_BackgroundImagePressed1,
                                       P::Equalizer_BackgroundImagePressed2, P::Equalizer_BackgroundImageActive};
constexpr std::array<P, 2> EqPress = {P::Equalizer_BackgroundImageNOTActive, P::Equalizer_BackgroundImageActive};
constexpr std::array<P, 2> FsPress = {P::FullScreen_BackgroundImageNOTActive, P::FullScreen_BackgroundImageActive};

// Sprite-sheet layout: row 0 the title pieces and small buttons (inactive look), row H(TL)+1 the
// title pieces in the active look, then the side pieces, the bottom pieces, the menu buttons and
// the grid of the panel items, everything one pixel apart.
void Cutter::Sheet(const SheetWindow& s, int id)
{
    const P pic = s.picture;
    // Each band starts one pixel below the previous one; the side row lies after two title rows of
    // H(tl) each. Example with H(tl)=20, H(vl)=100 and H(bl)=15: the side row is 42, the bottom
    // row 143 and the menu row 159.
    const int sideRow = 2 * H(s.tl) + 2;
    const int bottomRow = 2 * H(s.tl) + H(s.vl) + 3;
    const int menuRow = 2 * H(s.tl) + H(s.vl) + H(s.bl) + 4;

    // Title pieces are read from row 0 (inactive), H(TL)+1 (active) or TM's own Top otherwise.
    const int titleX[4] = {m_t.Left(s.tm), W(s.tl) + 1, W(s.tl) + W(s.tm) + 2, W(s.tl) + W(s.tm) + W(s.th) + 3};
    // From tm on, the title pieces lie left to right, each x being the widths before it plus one
    // pixel per gap. Example with W(tl)=25, W(tm)=100 and W(th)=50: tm starts at 26, th at 127 and
    // tr at 178.
    const int titlePieces[4] = {s.tl, s.tm, s.th, s.tr};
    for (int i = 0; i < 4; ++i) {
        if (titlePieces[i] != id)
            continue;
        // Each title piece, whatever its own height, takes its second row from H(tl), so every
        // piece gets three cuts at the same x.
        for (int row : {0, H(s.tl) + 1, m_t.Top(s.tm)})
            Add(pic, titleX[i], row, W(id), H(id));
        return;
    }

    // Small buttons on row 0, each with its pressed frame under it.
    int x = W(s.tl) + W(s.tm) + W(s.th) + W(s.tr) + 4;
    // The buttons follow the title pieces. With the widths above and W(tr)=25, the first button
    // starts at x 204 and each next one W(button)+1 further on. The walk stops at the first None,
    // so the visuals screen and the library never place scroll buttons.
    for (int button : {s.close, s.menu, s.scrollUp, s.scrollDown}) {
        if (button == None)
            break;
        if (button == id) {
            Add(pic, x, 0, W(id), H(id));
            Add(pic, x, H(id) + 1, W(id), H(id));
            return;
        }
        x += W(button) + 1;
    }

    if (id == s.vl)
        return Add(pic, 0, sideRow, W(id), H(id));
    if (id == s.vr)
        return Add(pic, W(s.vl) + 1, sideRow, W(id), H(id));
    // The track's frame series starts at the same point as vr: x W(vl)+1 on the side row.
    if (id == s.track)
        return Slider(id, pic, W(s.vl) + 1, sideRow);
    if (id == s.bl)
        return Add(pic, 0, bottomRow, W(id), H(id));
    if (id == s.bx)
        return Add(pic, W(s.bl) + 1, bottomRow, W(id), H(id));
    if (id == s.br)
        return Add(pic, W(s.bl) + W(s.bx) + 2, bottomRow, W(id), H(id));

    if (s.firstMenu == None)
        return;
    int menuX = 0;
    // Five consecutive menu ids from firstMenu, each with two frames side by side, so each menu
    // advances x by twice its width plus two gaps. Example with W=30: menu 0 is at x 0 and 31, and
    // menu 1 starts at 62.
    for (int k = 0; k < 5; ++k) {
        const int menu = s.firstMenu + k;
        if (menu == id) {
            Add(pic, menuX, menuRow, W(id), H(id));
            Add(pic, menuX + W(id) + 1, menuRow, W(id), H(id));
            return;
        }
        menuX += 2 * (W(menu) + 1);
    }

    // Playlist panel items: column k holds panel k's items, third item on top.
    if (s.root != PlayListEditorForm_PLMainImage)
        return;
    // Each of the three item rows keeps its own running x, so columns line up only when the items
    // of a row have equal widths. A column's top item starts one pixel below that column's own
    // menu button, whose height may differ from column to column. Each item has two frames side by
    // side.
    int rowX[3] = {0, 0, 0};
    for (int k = 0; k < 5; ++k) {
        const int first = PlayListEditorForm_PLAddFilesButton + 3 * k;
        const int cells[3] = {first + 2, first + 1, first};
        const int m = H(s.firstMenu + k);
        const int cellY[3] = {menuRow + m + 1, menuRow + m + H(cells[0]) + 2,
                              menuRow + m + H(cells[0]) + H(cells[1]) + 3};
        for (int r = 0; r < 3; ++r) {
            if (cells[r] == id) {
                Add(pic, rowX[r], cellY[r], W(id), H(id));
                Add(pic, rowX[r] + W(id) + 1, cellY[r], W(id), H(id));
                return;
            }
            rowX[r] += 2 * (W(cells[r]) + 1);
        }
    }
}

void Cutter::Cut(int id)
{
    // Sheet pieces: the playlist 88..127, the visuals screen 131..141, the library 144..161; the
    // knobs are drawn by their tracks, panels and system-font text windows cut nothing.
    const bool panelOrText = (id >= PlayListEditorForm_PLPanel1 && id <= PlayListEditorForm_PLPanel5)
                             || m_t.Kind(id) == MORVEXSkinDigitalDisplayTextControl;
    const int lastOfSheet[3] = {PlayListEditorForm_PLNewListButton, VisualsScreenForm_VisExMainMenuButton,
                                CDDatabaseForm_DBMenu5Buttons};
    for (int i = 0; i < 3; ++i) {
        const SheetWindow& s = Sheets[i];
        // Any id after a sheet's root, up to that sheet's last control, returns here whether cut
        // or not, so the switch below never sees sheet ids. The knob is skipped because its
        // track's Slider call already adds the knob frames.
        if (id > s.root && id <= lastOfSheet[i]) {
            if (!panelOrText && id != s.knob)
                Sheet(s, id);
            return;
        }
    }

    switch (id) {
    // Whole-window images cut only from the NOTActive picture.
    case DeckForm_MainImage: return Own(id, std::array<P, 1>{P::Deck_BackgroundImageNOTActive});
    case EqualizerForm_EQMainImage: return Own(id, std::array<P, 1>{P::Equalizer_BackgroundImageNOTActive});
    case FullScreenForm_FSMainImage: return Own(id, std::array<P, 1>{P::FullScreen_BackgroundImageNOTActive});
    case DeckForm_TransmissionImage:
        Own(id, std::array<P, 1>{P::Deck_BackgroundImageNOTActive});
        // The transmission glyph is the cell after the four play-state cells, so its x uses the
        // play-state image's width: with that width 8, it starts at 32.
        return Add(P::Deck_PlayerState, 4 * W(DeckForm_PlayPauseStateImage), 0, W(id), H(id));
    case DeckForm_PlayPauseStateImage:
        for (int s = 0; s < 4; ++s)
            Add(P::Deck_PlayerState, s * W(id), 0, W(id), H(id));
        return;
    case DeckForm_NumbersFont:
        // The cells lie in one row, one control width apart.
        for (int n = 0; n < NumbersFontCellCount; ++n)
            Add(P::Deck_Numbers, n * W(id), 0, W(id), H(id));
        return;
    case DeckForm_FontSmall:
        // Five rows of glyphs, each as long as its SmallFontRows entry. They are walked row by
        // row, so cut indices run across a row first.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < SmallFontRows[row].length; ++col)
                Add(P::Deck_FontSmall, col * W(id), row * H(id), W(id), H(id));
        return;
    case DeckForm_GraphicsEffectsCanvas: return Own(id, DeckStates);
    case DeckForm_VolumeImage: return Slider(id, P::Deck_VolumeBar, 0, 0);
    case DeckForm_BalanceImage: return Slider(id, P::Deck_BalanceBar, 0, 0);
    case DeckForm_PitchImage: return Slider(id, P::Deck_PitchBar, 0, 0);
    case DeckForm_PosBarImage: return Slider(id, P::Deck_PositionBar, 0, 0);
    case EqualizerForm_EQLeftVolLevelCanvas:
    case EqualizerForm_EQRightVolLevelCanvas:
        // The canvas's own rectangle comes first, then the meter strip's frames from the picture's
        // origin.
        Own(id, std::array<P, 1>{P::Equalizer_BackgroundImageNOTActive});
        return Slider(id, P::Equalizer_VolLevelVisuals, 0, 0);
    case EqualizerForm_EQGraphicsEffectsCanvas:
    case EqualizerForm_EQGraphicsLeftCanvas:
    case EqualizerForm_EQGraphicsRightCanvas: return Own(id, EqStates);
    case EqualizerForm_EQDiagramPreAmpLine:
        // The pre-amp line lies one pixel below the FFT10 strip.
        return Add(P::Equalizer_FFTVisuals, 0, H(EqualizerForm_EQFFT10VisualEffects) + 1, W(id), H(id));
    case EqualizerForm_EQFFT10VisualEffects: return Slider(id, P::Equalizer_FFTVisuals, 0, 0);
    case FullScreenForm_FSPosBarImage: return Slider(id, P::FullScreen_PositionBar, 0, 0);
    default: break;
    }

    const MORVEXSkinControlTypes kind = m_t.Kind(id);
    // Only slider-kind controls in this id range are band bars; others in it fall through to the
    // range tests below.
    if (id >= EqualizerForm_EQTempoImage && id <= EqualizerForm_EQBand10Image && kind == MORVEXSkinSliderControl)
        return Slider(id, P::Equalizer_BandBar, 0, 0);
    // These range tests rely on each group's ids being consecutive; an id that matches none of
    // them cuts nothing.
    if (id >= DeckForm_TitleBarImage && id <= DeckForm_RecordButton)
        return Own(id, DeckPress);
    if (id >= DeckForm_RepeatButton && id <= DeckForm_DBButton)
        return Own(id, DeckStates);
    if (id >= DeckForm_MonoButton && id <= DeckForm_URLButton)
        return Own(id, DeckPress);
    if (id == EqualizerForm_EQOnButton || id == EqualizerForm_EQAutoButton)
        return Own(id, EqStates);
    if ((id >= EqualizerForm_EQTitleBarImage && id <= EqualizerForm_EQCloseWindowButton)
        || id == EqualizerForm_EQPresetsButton)
        return Own(id, EqPress);
    if (id >= FullScreenForm_FSTitleBarImage && id <= FullScreenForm_FSForwardButton)
        return Own(id, FsPress);
}

} // namespace

std::vector<SkinCut> SkinControlCuts(const SkinLayout& layout, int id)
{
    std::vector<SkinCut> out;
    // An id outside 0..SkinControlCount-1 gives an empty list.
    if (id >= 0 && id < SkinControlCount)
        Cutter(layout, &out).Cut(id);
    return out;
}

std::vector<SkinCut> SkinControlCuts(const SkinGeometryTable& table, int id)
{
    // Builds a temporary layout over the table, which lives until this call returns.
    return SkinControlCuts(SkinLayout(table), id);
}

std::optional<SkinCut> FindSkinControlCut(const SkinLayout& layout, int id, std::optional<SkinPicture> picture,
                                          int index)
{
    // Bad ids and negative indices are rejected first. Otherwise the walk follows the same order
    // as SkinControlCuts, so without a picture, index i here is element i of that list.
    if (id < 0 || id >= SkinControlCount || index < 0)
        return std::nullopt;
    Cutter cutter(layout, picture, index);
    cutter.Cut(id);
    return cutter.Found();
}

ColourRampColumns SkinColourRampColumns(const SkinLayout& layout, int fftPictureWidth)
{
    // The ramp length is the effect canvas's height, clamped to 0..256. Example: the built-in
    // Equalizer_FFTVisuals is 326 wide, which gives columns 321, 323 and 325.
    const int height = layout.Height(layout.Parent(EqualizerForm_EQFFT128VisualEffects));
    return {{fftPictureWidth - 5, fftPictureWidth - 3, fftPictureWidth - 1}, std::clamp(height, 0, 256)};
}

} // namespace morvex
