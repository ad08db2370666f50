// Fonts from skin text settings.
#include "skin/skin_font.h"

#include <algorithm>
#include <cstdlib>

namespace morvex {

QFont SkinFont(const QString& name, int32_t characterHeight, SkinFontStyles style)
{
    QFont font(name);
    font.setPixelSize(std::max(1, std::abs(characterHeight)));
    font.setBold(style & fsBold);
    font.setItalic(style & fsItalic);
    font.setUnderline(style & fsUnderline);
    font.setStrikeOut(style & fsStrikeOut);
    return font;
}

} // namespace morvex
