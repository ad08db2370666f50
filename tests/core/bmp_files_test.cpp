// BMP pictures read and written without the picture-format plug-ins: plain files decoded directly
// must give the toolkit's BMP reader's very picture, and every other file its result unchanged.
#include "core/bmp_files.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using namespace morvex;

namespace {

// A generated BMP file: the fields of a plain one, each open to damage.
struct BmpFile {
    const char* name;
    int bits = 24;
    int width = 3;
    int height = 2;          // negative: the top row first
    uint32_t colours = 0;    // the header's count of colour-table entries; 0: all the depth has
    bool lightFirst = false; // the colour table runs from light to dark
    uint32_t compression = 0;
    uint32_t infoBytes = 40;
    int offsetDelta = 0; // added to the right pixel data offset
    int offset = -1;     // the pixel data offset itself, when not -1
    int cut = 0;         // bytes cut off the end
    int planes = 1;
    QByteArray afterInfo = {}; // bit-field masks
    QByteArray pixels = {};    // instead of the generated rows
    int unreadTopRows = 0;     // rows the toolkit's reader leaves as the allocator gave them
};

void Put(QByteArray& bytes, int at, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

QByteArray Bytes(const BmpFile& f)
{
    const int tableEntries = f.bits > 8 ? 0 : f.colours != 0 ? int(f.colours) : 1 << f.bits;
    const qint64 rowBytes = (qint64(qMax(f.width, 1)) * f.bits + 31) / 32 * 4;
    QByteArray pixels = f.pixels;
    if (pixels.isEmpty()) {
        // Padding bytes hold data too: a reader must skip them.
        pixels.resize(qsizetype(qMin<qint64>(rowBytes * qAbs(qint64(f.height)), 4096)));
        for (int i = 0; i < pixels.size(); ++i)
            pixels[i] = char(i * 37 + 11 + f.bits);
    }
    QByteArray info(qMax<int>(int(f.infoBytes), 12), '\0');
    Put(info, 0, f.infoBytes, 4);
    if (f.infoBytes == 12) { // the old core header's 16-bit fields
        Put(info, 4, uint32_t(f.width), 2);
        Put(info, 6, uint32_t(f.height), 2);
        Put(info, 8, uint32_t(f.planes), 2);
        Put(info, 10, uint32_t(f.bits), 2);
    } else {
        Put(info, 4, uint32_t(f.width), 4);
        Put(info, 8, uint32_t(f.height), 4);
        Put(info, 12, uint32_t(f.planes), 2);
        Put(info, 14, uint32_t(f.bits), 2);
        Put(info, 16, f.compression, 4);
        Put(info, 24, 2835, 4);
        Put(info, 28, 3780, 4);
        Put(info, 32, f.colours, 4);
    }
    QByteArray table(4 * tableEntries, '\0');
    for (int i = 0; i < tableEntries; ++i) {
        const int step = f.lightFirst ? tableEntries - 1 - i : i;
        Put(table, 4 * i, qRgb(200 * step / tableEntries + 20, 90 + 7 * i, 30 + 11 * i), 4);
    }
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    file += info + f.afterInfo + table;
    Put(file, 10, f.offset != -1 ? uint32_t(f.offset) : uint32_t(file.size() + f.offsetDelta), 4);
    file += QByteArray(qMax(f.offsetDelta, 0), '\x5A') + pixels;
    Put(file, 2, uint32_t(file.size()), 4);
    file.chop(f.cut);
    return file;
}

QImage ToolkitRead(QIODevice& device)
{
    QImageReader reader(&device, QByteArrayLiteral("bmp"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage ToolkitRead(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ToolkitRead(buffer);
}

// The decoder is given bytes with nothing after them (a QByteArray keeps a zero past its end),
// so that reading past a file's end shows under the address sanitizer.
QImage ReadExactBytes(const QByteArray& bytes)
{
    const std::vector<char> exact(bytes.begin(), bytes.end());
    return ReadBmpPicture(QByteArray::fromRawData(exact.data(), qsizetype(exact.size())));
}

// Same null-ness, size, format, resolution, colour table and pixel bytes (the rows' padding
// excepted: the reader leaves it unset for some files).
void ExpectSamePicture(const QImage& read, const QImage& expected, int unreadTopRows = 0)
{
    ASSERT_EQ(read.isNull(), expected.isNull());
    ASSERT_EQ(read.size(), expected.size());
    ASSERT_EQ(read.format(), expected.format());
    EXPECT_EQ(read.colorTable(), expected.colorTable());
    EXPECT_EQ(read.dotsPerMeterX(), expected.dotsPerMeterX());
    EXPECT_EQ(read.dotsPerMeterY(), expected.dotsPerMeterY());
    if (unreadTopRows == 0) {
        EXPECT_TRUE(read == expected);
    }
    const size_t rowBytes = size_t(read.width() * read.depth() + 7) / 8;
    for (int y = unreadTopRows; y < read.height(); ++y)
        EXPECT_EQ(std::memcmp(read.constScanLine(y), expected.constScanLine(y), rowBytes), 0) << "row " << y;
}

} // namespace

TEST(BmpFiles, PlainFilesGiveTheToolkitReadersPicture)
{
    const BmpFile files[] = {
        {"24 bits, one pixel", 24, 1, 1},
        {"24 bits, width 3", 24, 3, 2},
        {"24 bits, width 5, top row first", 24, 5, -3},
        {"24 bits, width 4, no padding", 24, 4, 3},
        {"24 bits, a colour count and a gap before the rows", 24, 5, 2, 16, false, 0, 40, 6},
        {"32 bits", 32, 3, 2},
        {"32 bits, one pixel, top row first", 32, 1, -1},
        {"8 bits", 8, 5, 3},
        {"8 bits, 7 colours, top row first", 8, 3, -2, 7},
        {"4 bits", 4, 5, 3},
        {"4 bits, one pixel, 3 colours", 4, 1, 1, 3},
        {"4 bits, width 3, top row first", 4, 3, -2},
        {"1 bit, dark colour first", 1, 5, 3},
        {"1 bit, light colour first, over a word wide", 1, 33, 2, 0, true},
        {"1 bit, dark colour first, top row first", 1, 3, -2},
        {"1 bit, one colour", 1, 1, 1, 1},
    };
    for (const BmpFile& file : files) {
        SCOPED_TRACE(file.name);
        const QByteArray bytes = Bytes(file);
        const QImage expected = ToolkitRead(bytes);
        ASSERT_FALSE(expected.isNull());
        ExpectSamePicture(ReadExactBytes(bytes), expected);
    }
}

TEST(BmpFiles, DamagedAndUnusualFilesReadAsTheToolkitReaderReadsThem)
{
    // A valid RLE8 stream for a 3 x 2 picture: a run of three a row, then the picture's end.
    const QByteArray rle8("\x03\x07\x00\x00\x03\x09\x00\x01", 8);
    const QByteArray masks("\x00\x00\xFF\x00\x00\xFF\x00\x00\xFF\x00\x00\x00", 12);
    BmpFile files[] = {
        {"24 bits, last row one byte short", 24, 5, 4},
        {"8 bits, last row one byte short", 8, 5, 4},
        {"header cut short", 24, 3, 2},
        {"colour table cut short", 8, 3, 2},
        {"RLE8", 8, 3, 2, 0, false, 1},
        {"24 bits with RLE8 compression", 24, 3, 2, 0, false, 1},
        {"32-bit bit fields", 32, 3, 2, 0, false, 3},
        {"16 bits", 16, 3, 2},
        {"old core header", 24, 3, 2, 0, false, 0, 12},
        {"version 4 header", 24, 3, 2, 0, false, 0, 108},
        {"zero width", 24, 0, 2},
        {"negative width", 24, -3, 2},
        {"zero height", 24, 3, 0},
        {"lowest height", 24, 3, INT_MIN},
        {"huge sides", 24, 100000, 100000},
        {"width times height past 32 bits", 24, 65536, 65536},
        {"pixel data offset past the end", 24, 3, 2, 0, false, 0, 40, 0, 1000},
        {"pixel data offset inside the header", 24, 3, 2, 0, false, 0, 40, 0, 0},
        {"pixel data offset negative", 24, 3, 2, 0, false, 0, 40, 0, INT_MIN},
        {"300 colours", 8, 3, 2, 300},
        {"more colours than one bit indexes", 1, 3, 2, 4},
        {"two planes", 24, 3, 2},
    };
    files[0].cut = 1;
    files[0].unreadTopRows = 1;
    files[1].cut = 1;
    files[1].unreadTopRows = 1;
    files[2].cut = 54 - 20;
    files[3].cut = 1024 + 2 * 4 - 100;
    files[4].pixels = rle8;
    files[6].afterInfo = masks;
    files[21].planes = 2;
    for (const BmpFile& file : files) {
        SCOPED_TRACE(file.name);
        const QByteArray bytes = Bytes(file);
        ExpectSamePicture(ReadExactBytes(bytes), ToolkitRead(bytes), file.unreadTopRows);
    }
}

TEST(BmpFiles, FilesOnDiskReadAsTheirBytes)
{
    // The same decoding for a file, and for a damaged one the toolkit's reader on the file itself.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const BmpFile files[] = {
        {"24 bits", 24, 5, 3},
        {"8 bits, top row first", 8, 3, -2, 7},
        {"RLE8 compression on 24 bits", 24, 3, 2, 0, false, 1},
        {"pixel data offset inside the header", 24, 3, 2, 0, false, 0, 40, 0, 0},
    };
    for (const BmpFile& file : files) {
        SCOPED_TRACE(file.name);
        const QString fileName = folder.filePath(QStringLiteral("picture.bmp"));
        QFile out(fileName);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(Bytes(file));
        out.close();
        QFile in(fileName);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        ExpectSamePicture(ReadBmpFile(fileName), ToolkitRead(in));
    }
}

TEST(BmpFiles, WrittenPictureReadsBackPixelForPixel)
{
    // Odd widths need row padding; an uneven picture shows the bottom-up row order and the
    // blue-green-red byte order. The 32-bit formats are written from their rows, the others
    // pixel by pixel: each writes the colours the picture gives, without their alpha.
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888})
        for (const QSize size : {QSize(1, 1), QSize(3, 2), QSize(5, 4)}) {
            SCOPED_TRACE(int(format));
            QImage source(size, QImage::Format_ARGB32);
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    source.setPixel(x, y, qRgba(40 * x + 1, 50 * y + 2, 3 + x + y, 255 - 60 * x));
            const QImage picture = source.convertToFormat(format);
            const QByteArray bytes = BmpFileBytes(picture);
            EXPECT_EQ(bytes.size(), 54 + ((size.width() * 3 + 3) & ~3) * size.height());
            const QImage read = ReadBmpPicture(bytes);
            ASSERT_EQ(read.size(), size);
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    EXPECT_EQ(read.pixel(x, y), picture.pixel(x, y) | 0xFF000000u) << x << "," << y;
            ExpectSamePicture(read, ToolkitRead(bytes));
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
