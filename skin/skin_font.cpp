// Fonts from skin text settings.
#include "skin/skin_font.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>

namespace morvex {

QFont SkinFont(const QString& name, int32_t characterHeight, SkinFontStyles style)
{
    QFont font(name);
    int pixels = std::max(1, std::abs(characterHeight));
    font.setPixelSize(pixels);
    // A cell height counts the font's leading too: the characters shrink until the cell fits.
    if (characterHeight > 0)
        while (pixels > 1 && QFontMetrics(font).height() > characterHeight)
            font.setPixelSize(--pixels);
    font.setBold(style & fsBold);
    font.setItalic(style & fsItalic);
    font.setUnderline(style & fsUnderline);
    font.setStrikeOut(style & fsStrikeOut);
    return font;
}

} // namespace morvex
