// The toolkit font of a skin's text settings (name, height, style), shared by the windows'
// lists and the main window's system-font characters.
#pragma once

#include <QFont>
#include <QString>
#include <cstdint>

namespace morvex {

enum SkinFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using SkinFontStyles = uint8_t;

// A negative height is a character height in pixels, a positive one a cell height.
QFont SkinFont(const QString& name, int32_t characterHeight, SkinFontStyles style);

} // namespace morvex
