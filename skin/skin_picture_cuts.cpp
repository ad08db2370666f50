// Source rectangles of every skin control, by the painters' cutting rules.
#include "skin/skin_picture_cuts.h"

#include <algorithm>
#include <optional>

namespace morvex {
namespace {

using P = SkinPicture;

// The pieces of one resizable window's sprite sheet.
struct SheetWindow {
    int root, tl, tr, th, tm, vl, vr, bl, br, bx;
    int close, menu, scrollUp, scrollDown, knob, track;
    int firstMenu; // first of five menu buttons, or -1
    P picture;
};

constexpr int None = -1;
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
    Cutter(const SkinLayout& layout, std::vector<SkinCut>* all) : t(layout), m_all(all) {}
    Cutter(const SkinLayout& layout, std::optional<P> picture, int wanted)
        : t(layout), m_filter(picture), m_wanted(wanted)
    {
    }

    int w(int id) const { return t.width(id); }
    int h(int id) const { return t.height(id); }

    void add(P picture, int x, int y, int width, int height)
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
    const std::optional<SkinCut>& found() const { return m_found; }

    // The control's own rectangle from each of the given pictures.
    template <size_t N>
    void own(int id, const std::array<P, N>& pictures)
    {
        for (P picture : pictures)
            add(picture, t.left(id), t.top(id), w(id), h(id));
    }

    // A slider track and its knob; (sx, sy) is where the track's pictures start.
    void slider(int trackId, P picture, int sx, int sy)
    {
        const bool vertical = t.vertical(trackId);
        const int frames = std::max(t.frames(trackId), 1);
        const int stretch = t.stretch(trackId);
        if (stretch != Form_NullControl) {
            add(picture, sx, sy, w(stretch), h(stretch));
        } else {
            for (int f = 0; f < frames; ++f) {
                const SkinPoint at = SliderFrameSource(sx, sy, vertical, w(trackId), h(trackId), f);
                add(picture, at.x, at.y, w(trackId), h(trackId));
            }
        }
        const int knob = t.linked(trackId);
        if (knob == trackId || !t.visible(knob))
            return;
        for (bool pressed : {true, false}) {
            if (pressed && !SliderKnobShowsPressedFrame(vertical, true, t.frames(knob)))
                continue;
            const SkinPoint at =
                SliderKnobSource(sx, sy, vertical, w(trackId), h(trackId), frames, w(knob), h(knob), pressed);
            add(picture, at.x, at.y, w(knob), h(knob));
        }
    }

    void sheet(const SheetWindow& s, int id);
    void cut(int id);

private:
    const SkinLayout& t;
    std::vector<SkinCut>* m_all = nullptr;
    std::optional<P> m_filter;
    int m_wanted = 0;
    int m_seen = 0;
    std::optional<SkinCut> m_found;
};

constexpr std::array<P, 4> DeckStates = {P::Deck_BackgroundImageNOTActive, P::Deck_BackgroundImagePressed1,
                                         P::Deck_BackgroundImagePressed2, P::Deck_BackgroundImageActive};
constexpr std::array<P, 2> DeckPress = {P::Deck_BackgroundImageNOTActive, P::Deck_BackgroundImageActive};
constexpr std::array<P, 4> EqStates = {P::Equalizer_BackgroundImageNOTActive, P::Equalizer_BackgroundImagePressed1,
                                       P::Equalizer_BackgroundImagePressed2, P::Equalizer_BackgroundImageActive};
constexpr std::array<P, 2> EqPress = {P::Equalizer_BackgroundImageNOTActive, P::Equalizer_BackgroundImageActive};
constexpr std::array<P, 2> FsPress = {P::FullScreen_BackgroundImageNOTActive, P::FullScreen_BackgroundImageActive};

// Sprite-sheet layout: row 0 the title pieces and small buttons (inactive look), row h(TL)+1 the
// title pieces in the active look, then the side pieces, the bottom pieces, the menu buttons and
// the grid of the panel items, everything one pixel apart.
void Cutter::sheet(const SheetWindow& s, int id)
{
    const P pic = s.picture;
    const int sideRow = 2 * h(s.tl) + 2;
    const int bottomRow = 2 * h(s.tl) + h(s.vl) + 3;
    const int menuRow = 2 * h(s.tl) + h(s.vl) + h(s.bl) + 4;

    // Title pieces are read from row 0 (inactive), h(TL)+1 (active) or TM's own Top otherwise.
    const int titleX[4] = {t.left(s.tm), w(s.tl) + 1, w(s.tl) + w(s.tm) + 2, w(s.tl) + w(s.tm) + w(s.th) + 3};
    const int titlePieces[4] = {s.tl, s.tm, s.th, s.tr};
    for (int i = 0; i < 4; ++i) {
        if (titlePieces[i] != id)
            continue;
        for (int row : {0, h(s.tl) + 1, t.top(s.tm)})
            add(pic, titleX[i], row, w(id), h(id));
        return;
    }

    // Small buttons on row 0, each with its pressed frame under it.
    int x = w(s.tl) + w(s.tm) + w(s.th) + w(s.tr) + 4;
    for (int button : {s.close, s.menu, s.scrollUp, s.scrollDown}) {
        if (button == None)
            break;
        if (button == id) {
            add(pic, x, 0, w(id), h(id));
            add(pic, x, h(id) + 1, w(id), h(id));
            return;
        }
        x += w(button) + 1;
    }

    if (id == s.vl)
        return add(pic, 0, sideRow, w(id), h(id));
    if (id == s.vr)
        return add(pic, w(s.vl) + 1, sideRow, w(id), h(id));
    if (id == s.track)
        return slider(id, pic, w(s.vl) + 1, sideRow);
    if (id == s.bl)
        return add(pic, 0, bottomRow, w(id), h(id));
    if (id == s.bx)
        return add(pic, w(s.bl) + 1, bottomRow, w(id), h(id));
    if (id == s.br)
        return add(pic, w(s.bl) + w(s.bx) + 2, bottomRow, w(id), h(id));

    if (s.firstMenu == None)
        return;
    int menuX = 0;
    for (int k = 0; k < 5; ++k) {
        const int menu = s.firstMenu + k;
        if (menu == id) {
            add(pic, menuX, menuRow, w(id), h(id));
            add(pic, menuX + w(id) + 1, menuRow, w(id), h(id));
            return;
        }
        menuX += 2 * (w(menu) + 1);
    }

    // Playlist panel items: column k holds panel k's items, third item on top.
    if (s.root != PlayListEditorForm_PLMainImage)
        return;
    int rowX[3] = {0, 0, 0};
    for (int k = 0; k < 5; ++k) {
        const int first = PlayListEditorForm_PLAddFilesButton + 3 * k;
        const int cells[3] = {first + 2, first + 1, first};
        const int m = h(s.firstMenu + k);
        const int cellY[3] = {menuRow + m + 1, menuRow + m + h(cells[0]) + 2,
                              menuRow + m + h(cells[0]) + h(cells[1]) + 3};
        for (int r = 0; r < 3; ++r) {
            if (cells[r] == id) {
                add(pic, rowX[r], cellY[r], w(id), h(id));
                add(pic, rowX[r] + w(id) + 1, cellY[r], w(id), h(id));
                return;
            }
            rowX[r] += 2 * (w(cells[r]) + 1);
        }
    }
}

void Cutter::cut(int id)
{
    // Sheet pieces: the playlist 88..127, the visuals screen 131..141, the library 144..161; the
    // knobs are drawn by their tracks, panels and system-font text windows cut nothing.
    const bool panelOrText = (id >= PlayListEditorForm_PLPanel1 && id <= PlayListEditorForm_PLPanel5)
                             || t.kind(id) == MORVEXSkinDigitalDisplayTextControl;
    const int lastOfSheet[3] = {PlayListEditorForm_PLNewListButton, VisualsScreenForm_VisExMainMenuButton,
                                CDDatabaseForm_DBMenu5Buttons};
    for (int i = 0; i < 3; ++i) {
        const SheetWindow& s = Sheets[i];
        if (id > s.root && id <= lastOfSheet[i]) {
            if (!panelOrText && id != s.knob)
                sheet(s, id);
            return;
        }
    }

    switch (id) {
    case DeckForm_MainImage: return own(id, std::array<P, 1>{P::Deck_BackgroundImageNOTActive});
    case EqualizerForm_EQMainImage: return own(id, std::array<P, 1>{P::Equalizer_BackgroundImageNOTActive});
    case FullScreenForm_FSMainImage: return own(id, std::array<P, 1>{P::FullScreen_BackgroundImageNOTActive});
    case DeckForm_TransmissionImage:
        own(id, std::array<P, 1>{P::Deck_BackgroundImageNOTActive});
        return add(P::Deck_PlayerState, 4 * w(DeckForm_PlayPauseStateImage), 0, w(id), h(id));
    case DeckForm_PlayPauseStateImage:
        for (int s = 0; s < 4; ++s)
            add(P::Deck_PlayerState, s * w(id), 0, w(id), h(id));
        return;
    case DeckForm_NumbersFont:
        for (int n = 0; n < NumbersFontCellCount; ++n)
            add(P::Deck_Numbers, n * w(id), 0, w(id), h(id));
        return;
    case DeckForm_FontSmall:
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < SmallFontRows[row].length; ++col)
                add(P::Deck_FontSmall, col * w(id), row * h(id), w(id), h(id));
        return;
    case DeckForm_GraphicsEffectsCanvas: return own(id, DeckStates);
    case DeckForm_VolumeImage: return slider(id, P::Deck_VolumeBar, 0, 0);
    case DeckForm_BalanceImage: return slider(id, P::Deck_BalanceBar, 0, 0);
    case DeckForm_PitchImage: return slider(id, P::Deck_PitchBar, 0, 0);
    case DeckForm_PosBarImage: return slider(id, P::Deck_PositionBar, 0, 0);
    case EqualizerForm_EQLeftVolLevelCanvas:
    case EqualizerForm_EQRightVolLevelCanvas:
        own(id, std::array<P, 1>{P::Equalizer_BackgroundImageNOTActive});
        return slider(id, P::Equalizer_VolLevelVisuals, 0, 0);
    case EqualizerForm_EQGraphicsEffectsCanvas:
    case EqualizerForm_EQGraphicsLeftCanvas:
    case EqualizerForm_EQGraphicsRightCanvas: return own(id, EqStates);
    case EqualizerForm_EQDiagramPreAmpLine:
        return add(P::Equalizer_FFTVisuals, 0, h(EqualizerForm_EQFFT10VisualEffects) + 1, w(id), h(id));
    case EqualizerForm_EQFFT10VisualEffects: return slider(id, P::Equalizer_FFTVisuals, 0, 0);
    case FullScreenForm_FSPosBarImage: return slider(id, P::FullScreen_PositionBar, 0, 0);
    default: break;
    }

    const MORVEXSkinControlTypes kind = t.kind(id);
    if (id >= EqualizerForm_EQTempoImage && id <= EqualizerForm_EQBand10Image && kind == MORVEXSkinSliderControl)
        return slider(id, P::Equalizer_BandBar, 0, 0);
    if (id >= DeckForm_TitleBarImage && id <= DeckForm_RecordButton)
        return own(id, DeckPress);
    if (id >= DeckForm_RepeatButton && id <= DeckForm_DBButton)
        return own(id, DeckStates);
    if (id >= DeckForm_MonoButton && id <= DeckForm_URLButton)
        return own(id, DeckPress);
    if (id == EqualizerForm_EQOnButton || id == EqualizerForm_EQAutoButton)
        return own(id, EqStates);
    if ((id >= EqualizerForm_EQTitleBarImage && id <= EqualizerForm_EQCloseWindowButton)
        || id == EqualizerForm_EQPresetsButton)
        return own(id, EqPress);
    if (id >= FullScreenForm_FSTitleBarImage && id <= FullScreenForm_FSForwardButton)
        return own(id, FsPress);
}

} // namespace

std::vector<SkinCut> SkinControlCuts(const SkinLayout& layout, int id)
{
    std::vector<SkinCut> out;
    if (id >= 0 && id < SkinControlCount)
        Cutter(layout, &out).cut(id);
    return out;
}

std::vector<SkinCut> SkinControlCuts(const SkinGeometryTable& table, int id)
{
    return SkinControlCuts(SkinLayout(table), id);
}

std::optional<SkinCut> FindSkinControlCut(const SkinLayout& layout, int id, std::optional<SkinPicture> picture,
                                          int index)
{
    if (id < 0 || id >= SkinControlCount || index < 0)
        return std::nullopt;
    Cutter cutter(layout, picture, index);
    cutter.cut(id);
    return cutter.found();
}

ColourRampColumns SkinColourRampColumns(const SkinLayout& layout, int fftPictureWidth)
{
    const int height = layout.height(layout.parent(EqualizerForm_EQFFT128VisualEffects));
    return {{fftPictureWidth - 5, fftPictureWidth - 3, fftPictureWidth - 1}, std::clamp(height, 0, 256)};
}

} // namespace morvex
