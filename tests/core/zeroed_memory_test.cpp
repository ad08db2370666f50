// Memory that reads as zero without being written: every new vector and picture is all zeros,
// also where a block freed just before held other values, and a picture owns its block.
#include "core/zeroed_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace morvex {
namespace {

using ZeroedPixels = std::vector<uint32_t, ZeroedAllocator<uint32_t>>;

TEST(ZeroedMemory, EveryNewVectorIsZerosWhateverTheBlockBeforeHeld)
{
    // Small blocks come back from the heap as they were left, large ones as fresh pages.
    for (const size_t count : {size_t(16), size_t(4096), size_t(256 * 256)}) {
        SCOPED_TRACE(count);
        for (int round = 0; round < 3; ++round) {
            ZeroedPixels pixels(count);
            ASSERT_EQ(pixels.size(), count);
            EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p == 0; }));
            std::fill(pixels.begin(), pixels.end(), 0xFF405060u);
        }
        ZeroedPixels copy(count);
        copy = ZeroedPixels(count / 2);
        EXPECT_TRUE(std::all_of(copy.begin(), copy.end(), [](uint32_t p) { return p == 0; }));
        // Elements given a value keep it.
        ZeroedPixels filled(count, 7u);
        EXPECT_TRUE(std::all_of(filled.begin(), filled.end(), [](uint32_t p) { return p == 7u; }));
    }
}

TEST(ZeroedMemory, PicturesAreZerosInTheirFormatAndOwnTheirBlock)
{
    EXPECT_TRUE(ZeroedImage(0, 10).isNull());
    EXPECT_TRUE(ZeroedImage(10, -1).isNull());

    QImage copy;
    {
        QImage picture = ZeroedImage(300, 200);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.format(), QImage::Format_RGB32);
        EXPECT_EQ(picture.size(), QSize(300, 200));
        EXPECT_EQ(picture.bytesPerLine(), 300 * 4);
        for (int y = 0; y < picture.height(); ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(picture.constScanLine(y));
            ASSERT_TRUE(std::all_of(row, row + picture.width(), [](uint32_t p) { return p == 0; })) << y;
        }
        // Written in place, and a copy outlives the original (the block goes with the last one).
        const uchar* bits = picture.constBits();
        picture.setPixel(299, 199, 0xFF102030u);
        EXPECT_EQ(picture.constBits(), bits);
        copy = picture;
    }
    EXPECT_EQ(copy.pixel(299, 199), 0xFF102030u);
    EXPECT_EQ(copy.pixel(0, 0), qRgb(0, 0, 0)); // black, as a pixel of the format reads
}

} // namespace
} // namespace morvex
