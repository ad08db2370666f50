// The look of the built-in skin: its palette and the faces every control is drawn with (window
// plates, title bars, raised and pressed buttons, toggles with their lamp, LCD wells, slider
// grooves and knobs, meter segments). The picture painters only decide where each face goes.
#pragma once

#include "tools/skin_generator/pixel_canvas.h"

#include <optional>

namespace morvex::skinart {

namespace palette {
constexpr QRgb Plate = 0xFF303236; // window body
constexpr QRgb PlateTop = 0xFF3A3D42;
constexpr QRgb PlateBottom = 0xFF28292D;
constexpr QRgb EdgeLight = 0xFF60646B; // outer bevel
constexpr QRgb EdgeDark = 0xFF121315;
constexpr QRgb Outline = 0xFF0C0D0E;
constexpr QRgb Lcd = 0xFF0E120C;      // display wells
constexpr QRgb LcdGhost = 0xFF1E2716; // unlit lettering
constexpr QRgb Green = 0xFF9FB642;    // text colour of the skin
constexpr QRgb GreenBright = 0xFFC8E46A;
constexpr QRgb GreenDim = 0xFF5E6E2A;
constexpr QRgb Label = 0xFFA9ADB3;  // engraved labels on the plate
constexpr QRgb Symbol = 0xFFD3D6DB; // symbols on raised buttons
constexpr QRgb TitleOff = 0xFF25272A;
constexpr QRgb TitleOnTop = 0xFF3C4A27;
constexpr QRgb TitleOnBottom = 0xFF27311A;
constexpr QRgb Red = 0xFFD2473A;
constexpr QRgb Amber = 0xFFE3B341;
} // namespace palette

// The body of a window: a plate with a raised outer edge.
void DrawPlate(PixelCanvas& c, const QRect& r);
// A well sunk into the plate (displays, slider grooves, canvases).
void DrawWell(PixelCanvas& c, const QRect& r, QRgb inside = palette::Lcd);

// A title bar; lit while its window is active. `caption` may be empty.
void DrawTitleBar(PixelCanvas& c, const QRect& r, bool lit, const QString& caption);
// A piece of a title bar that other pieces continue: ridges run from x `ridgeFrom` to `ridgeTo`
// (absolute), around the caption; the end caps are drawn only where the bar ends.
struct TitleStrip {
    bool lit = false;
    QString caption;
    int ridgeFrom = 0;
    int ridgeTo = -1;
    bool leftEnd = true;
    bool rightEnd = true;
};
void DrawTitleStrip(PixelCanvas& c, const QRect& r, const TitleStrip& t);

// What a button shows.
struct ButtonContent {
    std::optional<Symbol> symbol;
    QString label;
    QRgb symbolColour = palette::Symbol;
};

enum class Press { Up, Down };

// A push button, raised or pressed in; pressed buttons show their content one pixel lower and
// to the right, lit green.
void DrawButton(PixelCanvas& c, const QRect& r, const ButtonContent& content, Press press);
// A toggle: a button with a lamp at its left end, lit while it is on.
void DrawToggle(PixelCanvas& c, const QRect& r, const QString& label, bool on, Press press);
// A small window button on a title bar (menu, minimize, close).
void DrawWindowButton(PixelCanvas& c, const QRect& r, Symbol symbol, Press press, bool litBar);

// An indicator on the display: a short label, ghosted while unlit.
void DrawIndicator(PixelCanvas& c, const QRect& r, const QString& label, bool lit);

// A slider groove filled to `fill` of `fillOf` along its length (vertical grooves fill from the
// bottom). `centred` marks a neutral mark in the middle (balance, pitch, equalizer bands).
void DrawGroove(PixelCanvas& c, const QRect& r, bool vertical, int fill, int fillOf, bool centred);
// A slider knob, raised, or lit while it is held.
void DrawKnob(PixelCanvas& c, const QRect& r, bool vertical, Press press);

// A column of meter segments, `lit` of `count` lit from the bottom, green to amber to red.
void DrawMeter(PixelCanvas& c, const QRect& r, int lit, int count);
// The colour of a meter or spectrum level at `level` of `levels` (0 = bottom).
QRgb LevelColour(int level, int levels);

} // namespace morvex::skinart
