// Fonts from skin text settings.
#include "skin/skin_font.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>

namespace morvex {

namespace {

// The largest pixel size, from the cell height down, whose line height fits the cell (1 when
// none does). Every size asked about is a font of its own for the font system, so the search
// starts where the line height, which grows with the size, says the answer lies; stepping
// down from the cell height one size at a time cost a start a dozen font loads.
int LargestFittingPixelSize(QFont font, int cell)
{
    const auto height = [&font](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetrics(font).height();
    };
    const int full = height(cell);
    if (full <= cell || cell <= 1)
        return cell;
    int pixels = std::clamp(cell * cell / full, 1, cell - 1);
    if (height(pixels) <= cell) {
        while (pixels + 1 < cell && height(pixels + 1) <= cell)
            ++pixels;
        return pixels;
    }
    while (pixels > 1 && height(pixels) > cell)
        --pixels;
    return pixels;
}

} // namespace

QFont SkinFont(const QString& name, int32_t characterHeight, SkinFontStyles style)
{
    QFont font(name);
    // A cell height counts the font's leading too: the characters shrink until the cell fits.
    font.setPixelSize(characterHeight > 0 ? LargestFittingPixelSize(font, characterHeight)
                                          : std::max(1, std::abs(characterHeight)));
    font.setBold(style & fsBold);
    font.setItalic(style & fsItalic);
    font.setUnderline(style & fsUnderline);
    font.setStrikeOut(style & fsStrikeOut);
    return font;
}

} // namespace morvex
