// Pixel patterns of the built-in skin's lettering: the small text font (printable ASCII), the
// large digits of the time display and the symbols on the buttons. Each pattern is a list of rows
// of '#' (ink) and '.' (paper), so the pictures never depend on a system font.
#pragma once

#include <string_view>

namespace morvex::skinart {

// One pattern: `rows` strings of equal length.
struct Glyph {
    const std::string_view* rows;
    int height;
    int Width() const { return height > 0 ? int(rows[0].size()) : 0; }
    bool Ink(int x, int y) const
    {
        return y >= 0 && y < height && x >= 0 && x < int(rows[y].size()) && rows[y][size_t(x)] == '#';
    }
};

// Text font: 5 x 9 cells (rows 0-6 capital height, rows 7-8 descenders), codes 32..126.
// Other codes give the blank.
Glyph TextGlyph(char c);
constexpr int TextGlyphWidth = 5;
constexpr int TextGlyphHeight = 9;

// Time-display font: 7 x 11 patterns for "0".."9", " ", "-", "+", ":", "/", "*" (in this order,
// the order of the numbers picture's cells).
Glyph NumberGlyph(int cell);
constexpr int NumberGlyphCount = 16;

// Tiny capitals and digits, 3 x 5, for indicators and the labels engraved on the plates.
// Other characters give the blank.
Glyph TinyGlyph(char c);
constexpr int TinyGlyphWidth = 3;

// Button symbols.
enum class Symbol {
    Previous,
    Play,
    Pause,
    Stop,
    Next,
    Eject,
    Record,
    Menu,
    Minimize,
    Close,
    ArrowUp,
    ArrowDown,
};
Glyph SymbolGlyph(Symbol s);

} // namespace morvex::skinart
