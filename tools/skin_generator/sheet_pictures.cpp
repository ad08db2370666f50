// The sprite sheets of the three resizable windows (playlist, visuals screen, media library).
//
// A window is put together from pieces: the title bar from its left end, its caption piece and
// a repeated middle piece up to its right end; the sides from pieces repeated downwards; the
// bottom from its left and right ends with a repeated middle piece. Every repeated piece is drawn
// so that it continues itself without a seam (ridges and edges run straight through it, and the
// scroll groove's ticks repeat with a period that divides the piece), so the window stays whole
// however far it grows.
#include "tools/skin_generator/artwork.h"
#include "tools/skin_generator/control_faces.h"
#include "tools/skin_generator/skin_look.h"

#include <algorithm>

namespace morvex::skinart {
namespace {

using P = SkinPicture;

constexpr int None = -1;

struct SheetWindow {
    int root, tl, tr, th, tm, vl, vr, bl, br, bx;
    int close, menu, scrollUp, scrollDown, track;
    int firstMenu, firstPanelItem, lastPanelItem;
    std::vector<int> textWindows;
    P picture;
};

const SheetWindow& Sheet(int i)
{
    // Each window's pieces in the order of the fields; the formatter would put every number on a line of its own.
    // clang-format off
    static const SheetWindow sheets[3] = {
        {PlayListEditorForm_PLMainImage, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 101, 102, 100,
         PlayListEditorForm_PLMenu1Buttons, PlayListEditorForm_PLAddFilesButton, PlayListEditorForm_PLNewListButton,
         {PlayListEditorForm_PLTextWindow1, PlayListEditorForm_PLTextWindow2}, P::Playlist_BackgroundImage},
        {VisualsScreenForm_VisExMainImage, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, None, None,
         None, None, None, None, {VisualsScreenForm_VisExTextWindow}, P::VisualsScreen_BackgroundImage},
        {CDDatabaseForm_DBMainImage, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, None, None, 156,
         CDDatabaseForm_DBMenu1Buttons, None, None, {CDDatabaseForm_DBTextWindow}, P::DB_BackgroundImage},
    };
    // clang-format on
    return sheets[i];
}

// Colour of the lists and grids inside the windows (the "NormalBG" of the built-in text inis).
constexpr QRgb ListBackground = 0xFF181818;
constexpr QRgb GrooveInside = 0xFF101210;
constexpr QRgb SunkDark = 0xFF141517;
constexpr QRgb SunkLight = 0xFF4C5056;

// The cuts of `id` that lie in the sheet.
std::vector<QRect> SheetCuts(const SheetWindow& s, int id)
{
    std::vector<QRect> out;
    if (id == None)
        return out;
    for (const SkinCut& cut : Cuts(id))
        if (cut.picture == s.picture)
            out.push_back(CutRect(cut));
    return out;
}

// Where the title bar's ridges may run on each piece: clear of the window buttons that lie on
// the piece (in the piece's own coordinates).
struct Span {
    int from, to;
};

Span RidgeSpan(const SheetWindow& s, int piece)
{
    int from = 0, to = Ctl(piece).width - 1;
    for (int button : {s.close, s.menu, s.scrollUp}) {
        if (button == None || Ctl(button).parentId != piece)
            continue;
        const QRect b = OwnRect(button);
        if (b.top() > Ctl(piece).height / 2 + 2)
            continue; // below the ridges
        if (b.center().x() < Ctl(piece).width / 2)
            from = std::max(from, b.right() + 4);
        else
            to = std::min(to, b.left() - 4);
    }
    return {from, to};
}

void PaintTitlePieces(PixelCanvas& c, const SheetWindow& s)
{
    struct Piece {
        int id;
        bool leftEnd, rightEnd;
        bool caption;
    };
    for (const Piece& p : {Piece{s.tl, true, false, false}, Piece{s.tm, false, false, true},
                           Piece{s.th, false, false, false}, Piece{s.tr, false, true, false}}) {
        const std::vector<QRect> cuts = SheetCuts(s, p.id);
        for (size_t i = 0; i < cuts.size() && i < 2; ++i) {
            const QRect r = cuts[i];
            const Span span = RidgeSpan(s, p.id);
            TitleStrip t;
            t.lit = i == 1;
            t.caption = p.caption ? WindowCaption(s.root) : QString();
            t.ridgeFrom = r.left() + span.from;
            t.ridgeTo = r.left() + span.to;
            t.leftEnd = p.leftEnd;
            t.rightEnd = p.rightEnd;
            DrawTitleStrip(c, r, t);
        }
    }
}

// Left side: the window's outer edge, the plate, and the frame of the list on the inner side.
void PaintLeftSide(PixelCanvas& c, const QRect& r)
{
    c.Fill(r, palette::Plate);
    c.Vline(r.left(), r.top(), r.bottom(), palette::EdgeLight);
    c.Vline(r.right() - 1, r.top(), r.bottom(), SunkDark);
    c.Vline(r.right(), r.top(), r.bottom(), palette::Outline);
}

// Right side: the frame of the list, then either a plate or the scroll groove, then the edge.
void PaintRightSide(PixelCanvas& c, const QRect& r, bool groove)
{
    c.Fill(r, palette::Plate);
    c.Vline(r.left(), r.top(), r.bottom(), SunkLight);
    c.Vline(r.right(), r.top(), r.bottom(), palette::EdgeDark);
    if (!groove || r.width() < 9)
        return;
    const QRect g(r.left() + 3, r.top(), r.width() - 6, r.height());
    c.Fill(g, GrooveInside);
    c.Vline(g.left(), g.top(), g.bottom(), SunkDark);
    c.Vline(g.right(), g.top(), g.bottom(), SunkLight);
    // Faint marks about six pixels apart, spaced so that they repeat with the piece.
    const int marks = std::max(1, (r.height() + 3) / 6);
    for (int i = 0; i < marks; ++i)
        c.Hline(g.left() + 2, g.right() - 2, r.top() + 2 + i * r.height() / marks, 0xFF1B1F18);
}

// The bottom pieces: the list frame's lower edge across the top, the window's edge below.
void PaintBottomPiece(PixelCanvas& c, const QRect& r, bool leftEnd, bool rightEnd)
{
    c.Fill(r, palette::Plate);
    c.Hline(r.left(), r.right(), r.top(), SunkLight);
    c.Hline(r.left(), r.right(), r.top() + 1, palette::EdgeLight);
    c.Hline(r.left(), r.right(), r.bottom(), palette::EdgeDark);
    if (leftEnd)
        c.Vline(r.left(), r.top() + 1, r.bottom(), palette::EdgeLight);
    if (rightEnd)
        c.Vline(r.right(), r.top() + 1, r.bottom(), palette::EdgeDark);
}

void PaintBottomLeft(PixelCanvas& c, const QRect& r, const SheetWindow& s)
{
    PaintBottomPiece(c, r, true, false);
    if (s.firstMenu == None)
        return;
    // A tray under the menu buttons.
    QRect tray;
    for (int k = 0; k < 5; ++k)
        if (Ctl(s.firstMenu + k).parentId == s.bl)
            tray = tray.united(OwnRect(s.firstMenu + k));
    if (tray.isEmpty())
        return;
    tray = tray.adjusted(-1, -1, 1, 1).translated(r.topLeft()).intersected(r.adjusted(1, 2, -1, -1));
    DrawWell(c, tray, 0xFF1E1F22);
}

void PaintBottomRight(PixelCanvas& c, const QRect& r, const SheetWindow& s)
{
    PaintBottomPiece(c, r, false, true);
    // Display behind the text windows, in the list's colour (the windows write on it).
    QRect display;
    for (int id : s.textWindows)
        if (Ctl(id).parentId == s.br)
            display = display.united(OwnRect(id));
    if (!display.isEmpty())
        DrawWell(c, display.adjusted(-2, -2, 2, 2).translated(r.topLeft()).intersected(r.adjusted(1, 2, -1, -1)),
                 ListBackground);
    // The scroll column's end under the list, when the window has a scroll bar.
    if (s.track != None) {
        const int w = Ctl(s.vr).width;
        const QRect column(r.right() - w + 1, r.top(), w, 2);
        c.Fill(column, palette::Plate);
        c.Hline(column.left(), column.right(), r.top() + 1, palette::EdgeLight);
    }
    // Grip for resizing in the lower right corner.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j <= i; ++j) {
            const int x = r.right() - 3 - 3 * (2 - j), y = r.bottom() - 3 - 3 * (i - j);
            c.Set(x, y, palette::EdgeLight);
            c.Set(x + 1, y + 1, palette::EdgeDark);
        }
}

void PaintSheet(Artwork& art, const SheetWindow& s)
{
    PixelCanvas& c = art[s.picture];
    PaintTitlePieces(c, s);

    for (const QRect& r : SheetCuts(s, s.vl))
        PaintLeftSide(c, r);
    for (const QRect& r : SheetCuts(s, s.vr))
        PaintRightSide(c, r, s.track != None);
    for (const QRect& r : SheetCuts(s, s.bl))
        PaintBottomLeft(c, r, s);
    for (const QRect& r : SheetCuts(s, s.bx))
        PaintBottomPiece(c, r, false, false);
    for (const QRect& r : SheetCuts(s, s.br))
        PaintBottomRight(c, r, s);

    // Small buttons, each at rest and pressed.
    for (int id : {s.close, s.menu}) {
        const std::vector<QRect> cuts = SheetCuts(s, id);
        for (size_t i = 0; i < cuts.size(); ++i)
            DrawWindowButton(c, cuts[i], *ButtonFace(id).symbol, i == 0 ? Press::Up : Press::Down, false);
    }
    for (int id : {s.scrollUp, s.scrollDown}) {
        const std::vector<QRect> cuts = SheetCuts(s, id);
        for (size_t i = 0; i < cuts.size(); ++i)
            DrawButton(c, cuts[i], ButtonFace(id), i == 0 ? Press::Up : Press::Down);
    }
    // The scroll knob after the track's piece: pressed, then at rest.
    if (s.track != None) {
        const std::vector<QRect> cuts = SheetCuts(s, s.track);
        for (size_t i = 1; i < cuts.size(); ++i)
            DrawKnob(c, cuts[i], true, cuts.size() == 3 && i == 1 ? Press::Down : Press::Up);
    }
    // Menu buttons and the items of their panels, at rest and pressed.
    auto buttons = [&](int first, int last) {
        for (int id = first; id <= last; ++id) {
            const std::vector<QRect> cuts = SheetCuts(s, id);
            for (size_t i = 0; i < cuts.size(); ++i)
                DrawButton(c, cuts[i], ButtonFace(id), i == 0 ? Press::Up : Press::Down);
        }
    };
    if (s.firstMenu != None)
        buttons(s.firstMenu, s.firstMenu + 4);
    if (s.firstPanelItem != None)
        buttons(s.firstPanelItem, s.lastPanelItem);
}

} // namespace

void PaintSheetPictures(Artwork& art)
{
    for (int i = 0; i < 3; ++i)
        PaintSheet(art, Sheet(i));

    // The playlist's row picture: a dark row with a faint separator.
    PixelCanvas& row = art[P::Playlist_ListBoxImage];
    row.FillVertical(QRect(0, 0, row.Width(), row.Height() - 1), 0xFF1D1E20, ListBackground);
    row.Hline(0, row.Width() - 1, row.Height() - 1, 0xFF0F1010);
}

} // namespace morvex::skinart
