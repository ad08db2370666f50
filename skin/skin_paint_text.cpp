// Text windows: the small bitmap font (left-aligned, cut at the window's width, characters
// without a cell in the system font), the numbers font (right-aligned time texts), and the
// system-font windows of the resizable windows. One character is one Unicode code point and
// takes one cell, so a letter outside the font never shows in part.
#include "skin/skin_bitmap_copy.h"
#include "skin/skin_bitmaps.h"
#include "skin/skin_control_table.h"
#include "skin/skin_font.h"
#include "skin/skin_paint_families.h"
#include "skin/skin_painter.h"
#include "skin/skin_parameters.h"
#include "skin/skin_text_settings.h"

#include <QFont>
#include <QPainter>

namespace morvex {
namespace {

// Walks the code points of a text; a lone surrogate counts as a character of its own.
class CodePointReader {
public:
    explicit CodePointReader(const QString& text) : m_text(text) {}
    bool HasNext() const { return m_at < m_text.size(); }
    char32_t Next()
    {
        const QChar c = m_text.at(m_at++);
        if (c.isHighSurrogate() && m_at < m_text.size() && m_text.at(m_at).isLowSurrogate())
            return QChar::surrogateToUcs4(c, m_text.at(m_at++));
        return c.unicode();
    }

private:
    const QString& m_text;
    qsizetype m_at = 0;
};

uint8_t DrawingModeOf(int id)
{
    const SkinParametersRecord& p = SkinParameters;
    switch (id) {
    case DeckForm_SongCurrectPlayingTimeWindow: return p.SongCurrectPlayingTimeWindowDrawingMode;
    case DeckForm_SongTotalTimeWindow: return p.SongTotalTimeWindowDrawingMode;
    case DeckForm_KbpsTextWindow: return p.KbpsTextWindowDrawingMode;
    case DeckForm_KHzTextWindow: return p.KHzTextWindowDrawingMode;
    case DeckForm_PlayerStatusWindow: return p.PlayerStatusWindowDrawingMode;
    case DeckForm_SongArtistWindow: return p.SongArtistWindowDrawingMode;
    case DeckForm_SongTitleWindow: return p.SongTitleWindowDrawingMode;
    case PlayListEditorForm_PLTextWindow1: return p.PLTextWindow1DrawingMode;
    case PlayListEditorForm_PLTextWindow2: return p.PLTextWindow2DrawingMode;
    case VisualsScreenForm_VisExTextWindow: return p.VisExTextWindowDrawingMode;
    case CDDatabaseForm_DBTextWindow: return p.DBTextWindowDrawingMode;
    default: return dmFontNORMALDrawing;
    }
}

// The main window's system font, made again only when the text settings change.
const QFont& DeckSystemFont(const DeckTextSettingsRecord& settings)
{
    static QFont font;
    static DeckTextSettingsRecord madeFor;
    static bool made = false;
    if (!made || madeFor.Font != settings.Font || madeFor.FontHeight != settings.FontHeight
        || madeFor.FontStyle != settings.FontStyle) {
        made = true;
        madeFor = settings;
        font = SkinFont(settings.Font, settings.FontHeight, settings.FontStyle);
    }
    return font;
}

// One character in the system font in a w x h cell at (x, y), moved down by the skin's offset,
// over the background.
void DrawSystemCharacter(const SkinPaintSettings& settings, QPainter& canvas, int x, int y, int w, int h, char32_t code)
{
    static const DeckTextSettingsRecord none;
    const DeckTextSettingsRecord& text = settings.deckText ? *settings.deckText : none;
    canvas.save();
    canvas.setClipRect(QRect(x, y, w, h), Qt::IntersectClip);
    canvas.setFont(DeckSystemFont(text));
    canvas.setPen(ToolkitColourToQColor(text.Normal));
    canvas.setBackgroundMode(Qt::TransparentMode);
    const char32_t one[1] = {code};
    canvas.drawText(QRect(x, y + SkinParameters.DeckForm_DeckFontTopOffset, w * 4, h * 4),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QString::fromUcs4(one, 1));
    canvas.restore();
}

void PaintSmallFontWindow(const SkinPaintSettings& settings, int id, QPainter& canvas)
{
    const StringIdentStructure& c = SkinControlTable[id];
    const StringIdentStructure& font = SkinControlTable[DeckForm_FontSmall];
    const int w = font.Width, h = font.Height;
    const SkinRect at = ControlWindowRect(LiveSkinLayout(), id);
    const QImage& picture = SkinBitmap(SkinPicture::Deck_FontSmall);
    const bool transparent = DrawingModeOf(id) == dmFontTRANSPARENTDrawing;
    const bool bitmapFont = settings.deckText && settings.deckText->BitmapFontEnabled;
    const int cells = GetTextWindowMaxChars(id);
    CodePointReader text(c.Text);
    for (int i = 0; i < cells; ++i) {
        const char32_t code = text.HasNext() ? text.Next() : U' ';
        const int x = at.x + i * w;
        const SmallFontCell cell = SmallFontCellOf(code);
        if (!cell.bitmap || (!transparent && !bitmapFont)) {
            DrawSystemCharacter(settings, canvas, x, at.y, w, h, code);
        } else if (transparent) {
            DrawSkinBitmapPartTransparent(canvas, x, at.y, w, h, picture, cell.column * w, cell.row * h,
                                          SkinParameters.MORVEXSkin_FontSmallTransparentColor);
        } else {
            DrawSkinBitmapPart(canvas, x, at.y, w, h, picture, cell.column * w, cell.row * h);
        }
    }
}

void PaintNumbersWindow(int id, QPainter& canvas, QSize client)
{
    const StringIdentStructure& c = SkinControlTable[id];
    const StringIdentStructure& font = SkinControlTable[DeckForm_NumbersFont];
    const int w = font.Width, h = font.Height;
    if (w <= 0)
        return;
    const QImage& picture = SkinBitmap(SkinPicture::Deck_Numbers);
    const bool transparent = DrawingModeOf(id) == dmFontTRANSPARENTDrawing;
    // Right-aligned in MaxChars cells; a longer text is drawn whole, up to the window's edge.
    int length = 0;
    for (CodePointReader count(c.Text); count.HasNext(); count.Next())
        ++length;
    const int blanks = std::max(0, GetTextWindowMaxChars(id) - length);
    CodePointReader text(c.Text);
    for (int i = 0; i < blanks + length; ++i) {
        const int x = c.Left + i * w;
        if (x >= client.width())
            break;
        const char32_t code = i < blanks ? U' ' : text.Next();
        const int cell = NumbersFontCellOf(code);
        if (transparent)
            DrawSkinBitmapPartTransparent(canvas, x, c.Top, w, h, picture, cell * w, 0,
                                          SkinParameters.MORVEXSkin_NumbersFontTransparentColor);
        else
            DrawSkinBitmapPart(canvas, x, c.Top, w, h, picture, cell * w, 0);
    }
}

} // namespace

void PaintBitmapTextWindow(const SkinPaintSettings& Settings, int Id, QPainter& Canvas, QSize Client)
{
    const StringIdentStructure& c = SkinControlTable[Id];
    if (!c.Visible || c.Vertical)
        return;
    if (Id == DeckForm_SongCurrectPlayingTimeWindow || Id == DeckForm_SongTotalTimeWindow)
        PaintNumbersWindow(Id, Canvas, Client);
    else
        PaintSmallFontWindow(Settings, Id, Canvas);
}

void PaintSystemTextWindow(int Id, QPainter& Canvas)
{
    const StringIdentStructure& c = SkinControlTable[Id];
    if (!c.Visible)
        return;
    const SkinRect at = ControlWindowRect(LiveSkinLayout(), Id);
    const QRect r(at.x, at.y, at.width, at.height);
    // The window's own font and colours are on the canvas; an opaque write fills the rectangle
    // with the canvas's background first.
    if (DrawingModeOf(Id) != dmFontTRANSPARENTDrawing)
        Canvas.fillRect(r, Canvas.background());
    Canvas.drawText(r, Qt::AlignLeft | Qt::AlignTop, c.Text);
}

int GetTextWindowMaxChars(int Id)
{
    const SkinParametersRecord& p = SkinParameters;
    int value = 0;
    int cellWidth = 1; // the system-font windows: at least a pixel per character
    switch (Id) {
    case DeckForm_SongCurrectPlayingTimeWindow: value = p.DeckForm_SongCurrectPlayingTimeWindowMaxChars; break;
    case DeckForm_SongTotalTimeWindow: value = p.DeckForm_SongTotalTimeWindowMaxChars; break;
    case DeckForm_KbpsTextWindow: value = p.DeckForm_KbpsTextWindowMaxChars; break;
    case DeckForm_KHzTextWindow: value = p.DeckForm_KHzTextWindowMaxChars; break;
    case DeckForm_PlayerStatusWindow: value = p.DeckForm_PlayerStatusWindowMaxChars; break;
    case DeckForm_SongArtistWindow: value = p.DeckForm_SongArtistWindowMaxChars; break;
    case DeckForm_SongTitleWindow: value = p.DeckForm_SongTitleWindowMaxChars; break;
    case PlayListEditorForm_PLTextWindow1: value = p.PlayListEditorForm_PLTextWindow1MaxChars; break;
    case PlayListEditorForm_PLTextWindow2: value = p.PlayListEditorForm_PLTextWindow2MaxChars; break;
    case VisualsScreenForm_VisExTextWindow: value = p.VisualsScreenForm_VisExTextWindowMaxChars; break;
    case CDDatabaseForm_DBTextWindow: value = p.CDDatabaseForm_DBTextWindowMaxChars; break;
    default: return 0;
    }
    if (Id == DeckForm_SongCurrectPlayingTimeWindow || Id == DeckForm_SongTotalTimeWindow)
        cellWidth = SkinControlTable[DeckForm_NumbersFont].Width;
    else if (Id >= DeckForm_KbpsTextWindow && Id <= DeckForm_SongTitleWindow)
        cellWidth = SkinControlTable[DeckForm_FontSmall].Width;
    // The skin's number has no upper bound of its own: it stops at the window's width.
    return std::clamp(value, 0, CellsThatFit(SkinControlTable[Id].Width, cellWidth));
}

} // namespace morvex
