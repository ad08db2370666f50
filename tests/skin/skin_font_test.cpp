// Skin text fonts: a cell height gives the largest pixel size whose line height fits the cell,
// the same size the plain search from the cell height down finds; a character height is the
// pixel size itself; the style follows the flags.
#include "skin/skin_font.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace morvex {
namespace {

// The plain search: every size from the cell height down until one fits.
int FittingSizeOneByOne(const QString& name, int cell)
{
    QFont font(name);
    int pixels = cell;
    font.setPixelSize(pixels);
    while (pixels > 1 && QFontMetrics(font).height() > cell)
        font.setPixelSize(--pixels);
    return pixels;
}

TEST(SkinFont, ACellHeightGivesTheLargestSizeThatFits)
{
    for (const QString& name : {QStringLiteral("DejaVu Sans"), QStringLiteral("Arial"), QStringLiteral("Tahoma"),
                                QStringLiteral("DejaVu Sans Mono"), QString()})
        for (int cell : {1, 2, 3, 5, 8, 9, 10, 11, 12, 13, 14, 16, 20, 24, 33, 48, 72}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(name).arg(cell).toStdString());
            const QFont font = SkinFont(name, cell, 0);
            EXPECT_EQ(font.pixelSize(), FittingSizeOneByOne(name, cell));
            if (font.pixelSize() > 1) {
                EXPECT_LE(QFontMetrics(font).height(), cell);
            }
        }
}

TEST(SkinFont, ACharacterHeightIsThePixelSizeAndStylesFollowTheFlags)
{
    const QFont plain = SkinFont(QStringLiteral("DejaVu Sans"), -13, 0);
    EXPECT_EQ(plain.pixelSize(), 13);
    EXPECT_FALSE(plain.bold() || plain.italic() || plain.underline() || plain.strikeOut());
    EXPECT_EQ(SkinFont(QStringLiteral("DejaVu Sans"), 0, 0).pixelSize(), 1);
    const QFont styled = SkinFont(QStringLiteral("DejaVu Sans"), -9, fsBold | fsItalic | fsUnderline | fsStrikeOut);
    EXPECT_TRUE(styled.bold() && styled.italic() && styled.underline() && styled.strikeOut());
    EXPECT_EQ(styled.pixelSize(), 9);
}

} // namespace
} // namespace morvex
