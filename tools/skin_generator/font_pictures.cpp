// The two bitmap fonts of the main window's displays, drawn from the glyph tables onto the LCD
// colour, so that a text window painted cell by cell looks like one display.
//
// Small font: the rows of cells that skin/skin_geometry.h lays down (SmallFontRows); each glyph
// is the 5 x 7 design drawn one pixel bolder, placed with its capitals two rows below the top of
// the cell. Numbers font: one row of 16 cells ("0".."9", " ", "-", "+", ":", "/", "*")
// with the large digits over a ghost "8", as unlit segments show on a real display.
#include "skin/skin_geometry.h"
#include "tools/skin_generator/artwork.h"
#include "tools/skin_generator/skin_look.h"

namespace morvex::skinart {

using P = SkinPicture;

void PaintDeckFonts(Artwork& art)
{
    PixelCanvas& small = art[P::Deck_FontSmall];
    small.Fill(QRect(0, 0, small.Width(), small.Height()), palette::Lcd);
    const int cw = Ctl(DeckForm_FontSmall).width, ch = Ctl(DeckForm_FontSmall).height;
    const int gx = std::max(0, (cw - (TextGlyphWidth + 1)) / 2);
    const int gy = std::max(0, (ch - TextGlyphHeight) / 2);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < SmallFontRows[row].length; ++col) {
            const char code = char(SmallFontRows[row].firstCode + col);
            small.DrawGlyph(col * cw + gx, row * ch + gy, TextGlyph(code), palette::Green, cw >= TextGlyphWidth + 2);
        }

    PixelCanvas& numbers = art[P::Deck_Numbers];
    numbers.Fill(QRect(0, 0, numbers.Width(), numbers.Height()), palette::Lcd);
    const int nw = Ctl(DeckForm_NumbersFont).width, nh = Ctl(DeckForm_NumbersFont).height;
    for (int cell = 0; cell < NumberGlyphCount; ++cell) {
        const Glyph g = NumberGlyph(cell);
        const int x = cell * nw + (nw - g.Width()) / 2, y = (nh - g.height) / 2;
        if (cell <= 10)
            numbers.DrawGlyph(x, y, NumberGlyph(8), palette::LcdGhost);
        numbers.DrawGlyph(x, y, g, palette::GreenBright);
    }
}

} // namespace morvex::skinart
