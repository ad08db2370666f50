// BMP pictures read and written without the picture-format plug-ins.
#include "core/bmp_files.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace morvex;

TEST(BmpFiles, WrittenPictureReadsBackPixelForPixel)
{
    // Odd widths need row padding; an uneven picture shows the bottom-up row order and the
    // blue-green-red byte order.
    for (const QSize size : {QSize(1, 1), QSize(3, 2), QSize(5, 4)}) {
        QImage picture(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                picture.setPixel(x, y, qRgb(40 * x + 1, 50 * y + 2, 3 + x + y));
        const QByteArray bytes = BmpFileBytes(picture);
        EXPECT_EQ(bytes.size(), 54 + ((size.width() * 3 + 3) & ~3) * size.height());
        const QImage read = ReadBmpPicture(bytes);
        ASSERT_EQ(read.size(), size);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                EXPECT_EQ(read.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
    }
}

TEST(BmpFiles, OtherBytesAndMissingFilesGiveNoPicture)
{
    // A PNG is no BMP, even though the general reader would take it.
    QImage png(2, 2, QImage::Format_RGB32);
    png.fill(Qt::red);
    QByteArray pngBytes;
    {
        QBuffer buffer(&pngBytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(png.save(&buffer, "PNG"));
    }
    for (const QByteArray& bytes : {QByteArray(), QByteArray("BM"), QByteArray(60, 'x'), pngBytes})
        EXPECT_TRUE(ReadBmpPicture(bytes).isNull()) << bytes.size();
    EXPECT_TRUE(ReadBmpFile(QStringLiteral("/nonexistent/picture.bmp")).isNull());
}
