// Symbols and labels of the built-in skin's buttons.
#include "tools/skin_generator/control_faces.h"

#include "tools/skin_generator/artwork.h"

#include <algorithm>
#include <array>
#include <vector>

namespace morvex::skinart {

// Each case sets either a symbol or a label, never both; only the record button also sets a
// colour. Deck and full-screen transport buttons share their symbols. An id with no case gets a
// default ButtonContent. The painters dereference `symbol` for the title-bar buttons, so those ids
// must stay among the symbol cases.
ButtonContent ButtonFace(int id)
{
    ButtonContent b;
    switch (id) {
    case DeckForm_BackwardButton:
    case FullScreenForm_FSBackwardButton: b.symbol = Symbol::Previous; break;
    case DeckForm_PlayButton:
    case FullScreenForm_FSPlayButton: b.symbol = Symbol::Play; break;
    case DeckForm_PauseButton:
    case FullScreenForm_FSPauseButton: b.symbol = Symbol::Pause; break;
    case DeckForm_StopButton:
    case FullScreenForm_FSStopButton: b.symbol = Symbol::Stop; break;
    case DeckForm_ForwardButton:
    case FullScreenForm_FSForwardButton: b.symbol = Symbol::Next; break;
    case DeckForm_EjectButton: b.symbol = Symbol::Eject; break;
    case DeckForm_RecordButton:
        b.symbol = Symbol::Record;
        b.symbolColour = palette::Red;
        break;
    case DeckForm_MainMenuButton:
    case EqualizerForm_EQMainMenuButton:
    case PlayListEditorForm_PLMainMenuButton:
    case VisualsScreenForm_VisExMainMenuButton:
    case CDDatabaseForm_DBMainMenuButton: b.symbol = Symbol::Menu; break;
    case DeckForm_MinimizeWindowButton: b.symbol = Symbol::Minimize; break;
    case DeckForm_CloseWindowButton:
    case EqualizerForm_EQCloseWindowButton:
    case PlayListEditorForm_PLCloseWindowButton:
    case VisualsScreenForm_VisExCloseWindowButton:
    case CDDatabaseForm_DBCloseWindowButton: b.symbol = Symbol::Close; break;
    case PlayListEditorForm_PLListScrollUpButton: b.symbol = Symbol::ArrowUp; break;
    case PlayListEditorForm_PLListScrollDownButton: b.symbol = Symbol::ArrowDown; break;
    case EqualizerForm_EQPresetsButton: b.label = QStringLiteral("PRESETS"); break;
    case PlayListEditorForm_PLMenu1Buttons: b.label = QStringLiteral("ADD"); break;
    case PlayListEditorForm_PLMenu2Buttons: b.label = QStringLiteral("REM"); break;
    case PlayListEditorForm_PLMenu3Buttons: b.label = QStringLiteral("SEL"); break;
    case PlayListEditorForm_PLMenu4Buttons: b.label = QStringLiteral("MISC"); break;
    case PlayListEditorForm_PLMenu5Buttons: b.label = QStringLiteral("LIST"); break;
    case PlayListEditorForm_PLAddFilesButton: b.label = QStringLiteral("FILE"); break;
    case PlayListEditorForm_PLAddDirButton: b.label = QStringLiteral("DIR"); break;
    case PlayListEditorForm_PLAddUrlButton: b.label = QStringLiteral("URL"); break;
    case PlayListEditorForm_PLRemSelectedFilesButton: b.label = QStringLiteral("SEL"); break;
    case PlayListEditorForm_PLCropFilesButton: b.label = QStringLiteral("CROP"); break;
    case PlayListEditorForm_PLRemAllFilesButton: b.label = QStringLiteral("ALL"); break;
    case PlayListEditorForm_PLSelectAllFilesButton: b.label = QStringLiteral("ALL"); break;
    case PlayListEditorForm_PLSelectNoneFilesButton: b.label = QStringLiteral("NONE"); break;
    case PlayListEditorForm_PLInverseSelectedFilesButton: b.label = QStringLiteral("INV"); break;
    case PlayListEditorForm_PLMiscOptionsButton: b.label = QStringLiteral("OPT"); break;
    case PlayListEditorForm_PLFileInfoButton: b.label = QStringLiteral("INFO"); break;
    case PlayListEditorForm_PLSortListButton: b.label = QStringLiteral("SORT"); break;
    case PlayListEditorForm_PLLoadListButton: b.label = QStringLiteral("LOAD"); break;
    case PlayListEditorForm_PLSaveListButton: b.label = QStringLiteral("SAVE"); break;
    case PlayListEditorForm_PLNewListButton: b.label = QStringLiteral("NEW"); break;
    case CDDatabaseForm_DBMenu1Buttons: b.label = QStringLiteral("FIND"); break;
    case CDDatabaseForm_DBMenu2Buttons: b.label = QStringLiteral("SORT"); break;
    case CDDatabaseForm_DBMenu3Buttons: b.label = QStringLiteral("INFO"); break;
    case CDDatabaseForm_DBMenu4Buttons: b.label = QStringLiteral("-"); break;
    case CDDatabaseForm_DBMenu5Buttons: b.label = QStringLiteral("LIST"); break;
    default: break;
    }
    return b;
}

// Ids with no case return an empty string, which DrawToggle and DrawIndicator then receive as
// their text.
QString ToggleLabel(int id)
{
    switch (id) {
    case DeckForm_RepeatButton: return QStringLiteral("REP");
    case DeckForm_ShuffleButton: return QStringLiteral("SHUF");
    case DeckForm_EQButton: return QStringLiteral("EQ");
    case DeckForm_PLButton: return QStringLiteral("PL");
    case DeckForm_VisExButton: return QStringLiteral("VIS");
    case DeckForm_DBButton: return QStringLiteral("LIB");
    case DeckForm_MonoButton: return QStringLiteral("MONO");
    case DeckForm_StereoButton: return QStringLiteral("STEREO");
    case DeckForm_MP3Button: return QStringLiteral("FILE");
    case DeckForm_MODButton: return QStringLiteral("MOD");
    case DeckForm_CDButton: return QStringLiteral("CD");
    case DeckForm_VIDEOButton: return QStringLiteral("VID");
    case DeckForm_URLButton: return QStringLiteral("URL");
    case EqualizerForm_EQOnButton: return QStringLiteral("ON");
    case EqualizerForm_EQAutoButton: return QStringLiteral("AUTO");
    default: return {};
    }
}

// The deck and the full-screen bar share one caption; any other root gets an empty string.
QString WindowCaption(int root)
{
    switch (root) {
    case DeckForm_MainImage: return QStringLiteral("VELMORA AUDIO PLAYER");
    case EqualizerForm_EQMainImage: return QStringLiteral("EQUALIZER");
    case PlayListEditorForm_PLMainImage: return QStringLiteral("PLAYLIST");
    case VisualsScreenForm_VisExMainImage: return QStringLiteral("VISUALS");
    case CDDatabaseForm_DBMainImage: return QStringLiteral("LIBRARY");
    case FullScreenForm_FSMainImage: return QStringLiteral("VELMORA AUDIO PLAYER");
    default: return {};
    }
}

// The label's box is the tiny text's width by 5 rows. The window rectangle is shrunk by 2 pixels
// on every side, so a label never comes closer than 2 pixels to the plate's edge.
void EngraveLabel(PixelCanvas& c, int root, const QString& text, const std::vector<QPoint>& candidates,
                  const std::vector<QRect>& avoid)
{
    const int w = PixelCanvas::TinyTextWidth(text);
    const QRect window = OwnRect(root).adjusted(2, 2, -2, -2);
    // Candidates are tried strictly in order, so callers put their preferred place first. When
    // none passes, nothing is drawn.
    for (const QPoint& p : candidates) {
        const QRect r(p.x(), p.y(), w, 5);
        // The box is widened by one pixel left and right before the control check, so no letter
        // touches a control sideways. For example, p = (10, 20) with width 11 checks x 9..21 over
        // rows 20..24.
        if (!window.contains(r) || !IsFreeArea(root, r.adjusted(-1, 0, 1, 0)))
            continue;
        // Caller-given areas such as wells need a wider berth: 3 pixels sideways and 2 rows above
        // and below.
        if (std::any_of(avoid.begin(), avoid.end(),
                        [&](const QRect& a) { return a.intersects(r.adjusted(-3, -2, 3, 2)); }))
            continue;
        // The shadow goes first, one pixel right and down, and the letters are drawn over it. The
        // shadow therefore shows only along their lower-right edges; swapping the two calls would
        // cover the letters.
        c.TinyText(p.x() + 1, p.y() + 1, text, 0xFF17181A); // engraved: shadow under the letters
        c.TinyText(p.x(), p.y(), text, palette::Label);
        return;
    }
}

// Only visible controls take part, so a hidden button neither gets a tray nor joins two neighbours
// into one.
void DrawButtonTrays(PixelCanvas& c, const std::vector<int>& ids)
{
    // Group the rectangles: merge any two groups that come within three pixels of each other.
    std::vector<QRect> groups;
    for (int id : ids)
        if (Ctl(id).visible)
            groups.push_back(WindowRect(id));
    // Each merge restarts the scan from the first group. Erasing shifts the indices, and the
    // enlarged union may now reach a group already passed. The loop ends after a full pass with no
    // merge. A rectangle ending at x = 9 expands to 12, so a neighbour starting at 12 merges (a
    // 2-pixel gap) while one starting at 13 does not.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < groups.size() && !merged; ++i)
            for (size_t j = i + 1; j < groups.size() && !merged; ++j)
                if (groups[i].adjusted(-3, -3, 3, 3).intersects(groups[j])) {
                    groups[i] = groups[i].united(groups[j]);
                    groups.erase(groups.begin() + std::ptrdiff_t(j));
                    merged = true;
                }
    }
    // Each tray extends one pixel beyond its group's union and is drawn in the same fixed dark
    // colour.
    for (const QRect& g : groups)
        DrawWell(c, g.adjusted(-1, -1, 1, 1), 0xFF1C1D20);
}

// The label is 5 rows high. Left and right places leave a 3-pixel gap to the control; the places
// above and below leave 2 rows. For a control 11 rows high, cy = top + 3, which centres the text
// vertically.
std::vector<QPoint> AroundCandidates(const QRect& r, const QString& text)
{
    const int w = PixelCanvas::TinyTextWidth(text);
    const int cx = r.left() + (r.width() - w) / 2;
    const int cy = r.top() + (r.height() - 5) / 2;
    return {QPoint(r.left() - w - 3, cy), QPoint(r.right() + 4, cy), QPoint(cx, r.top() - 7),
            QPoint(cx, r.bottom() + 3)};
}

} // namespace morvex::skinart
