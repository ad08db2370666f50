// BMP pictures without the picture-format plug-ins; see bmp_files.h. The skins' pictures are
// nearly all plain 24-bit files, and the toolkit's BMP code converts them pixel by pixel through
// its general bit-field arithmetic, a good part of a start's work; plain files are therefore
// decoded row by row here, to the same picture, and everything else keeps going to that code.
#include "core/bmp_files.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QList>
#include <QtEndian>
#include <cstdint>
#include <cstring>
#include <utility>

namespace morvex {

namespace {

// Without detection the reader uses the built-in handler of the format named, and asks no
// plug-in whether it can read the data.
QImage ReadBmp(QIODevice& device)
{
    QImageReader reader(&device, QByteArrayLiteral("bmp"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

constexpr qint64 FileHeaderBytes = 14;
constexpr qint64 InfoHeaderBytes = 40;
constexpr int32_t MaxDirectSide = 32767;
// Bigger pictures (and files) go to the toolkit's reader, whose allocation limit decides on them.
constexpr qint64 MaxDirectBytes = qint64(64) << 20;

uint32_t Le16(const uchar* p)
{
    return qFromLittleEndian<quint16>(p);
}
uint32_t Le32(const uchar* p)
{
    return qFromLittleEndian<quint32>(p);
}

// The fourth byte of a 32-bit pixel is no alpha without a bit-field header: the reader makes the
// pixel opaque.
void ConvertRow32(const uchar* from, QRgb* to, int width)
{
    for (int x = 0; x < width; ++x)
        to[x] = 0xFF000000u | qFromLittleEndian<quint32>(from + 4 * x);
}

// A 24-bit pixel is read as four bytes, the next pixel's first one in place of the alpha; the
// row's last pixel byte by byte, since for a row without padding its fourth byte may lie past
// the file's end.
void ConvertRow24(const uchar* from, QRgb* to, int width)
{
    const int last = width - 1;
    for (int x = 0; x < last; ++x)
        to[x] = 0xFF000000u | qFromLittleEndian<quint32>(from + 3 * x);
    const uchar* pixel = from + 3 * last;
    to[last] = 0xFF000000u | uint32_t(pixel[2]) << 16 | uint32_t(pixel[1]) << 8 | pixel[0];
}

// One byte a pixel, the row's padding zeroed as the reader leaves it.
void ConvertNibbleRow(const uchar* from, uchar* to, int width, qsizetype toBytes)
{
    int x = 0;
    for (; x + 1 < width; x += 2, ++from) {
        to[x] = *from >> 4;
        to[x + 1] = *from & 0x0F;
    }
    if (x < width)
        to[x++] = *from >> 4;
    std::memset(to + x, 0, size_t(toBytes - x));
}

// The picture of a plain file (the 40-byte info header, no compression, 1, 4, 8, 24 or 32 bits,
// a colour table no longer than the depth can index, every row with its padding present), just
// as the toolkit's BMP reader gives it. A null picture for any other file: the caller then hands
// it to that reader, so damaged and unusual files come out as they always have.
QImage ReadPlainBmp(const uchar* file, qint64 size)
{
    if (size < FileHeaderBytes + InfoHeaderBytes || file[0] != 'B' || file[1] != 'M')
        return {};
    const uchar* info = file + FileHeaderBytes;
    if (Le32(info) != InfoHeaderBytes || Le16(info + 12) != 1 || Le32(info + 16) != 0)
        return {};
    const uint32_t bits = Le16(info + 14);
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return {};
    // Both sides bounded first, so that no product below can overflow.
    const int32_t width = int32_t(Le32(info + 4));
    const int32_t height = int32_t(Le32(info + 8));
    if (width < 1 || width > MaxDirectSide || height == 0 || height < -MaxDirectSide || height > MaxDirectSide)
        return {};
    const int rows = height < 0 ? -height : height;
    if (qint64(width) * rows * (bits > 8 ? 4 : 1) > MaxDirectBytes)
        return {};

    // The reader's colour table has the entries the header counts, else all the depth has.
    qint64 colours = 0;
    if (bits <= 8) {
        const uint32_t counted = Le32(info + 32);
        colours = counted != 0 ? qint64(counted) : qint64(1) << bits;
        if (colours > (qint64(1) << bits))
            return {};
    }
    // The reader takes the rows from the offset only when it lies at or past the colour table's end.
    const qint64 dataOffset = int32_t(Le32(file + 10));
    const qint64 rowBytes = (qint64(width) * bits + 31) / 32 * 4;
    if (dataOffset < FileHeaderBytes + InfoHeaderBytes + 4 * colours || dataOffset + rowBytes * rows > size)
        return {};

    const QImage::Format format = bits > 8   ? QImage::Format_RGB32
                                  : bits > 1 ? QImage::Format_Indexed8
                                             : QImage::Format_Mono;
    QImage picture(width, rows, format);
    if (picture.isNull())
        return {};
    const qsizetype pictureRowBytes = picture.bytesPerLine();
    if ((bits == 1 || bits == 8) && pictureRowBytes != rowBytes)
        return {};

    QList<QRgb> table;
    bool invertBits = false;
    if (colours > 0) {
        table.reserve(colours);
        const uchar* entry = info + InfoHeaderBytes;
        for (qint64 i = 0; i < colours; ++i, entry += 4)
            table.append(qRgb(entry[2], entry[1], entry[0]));
        // The reader stores a two-colour picture with its lighter colour first: a darker first
        // colour swaps places with the second, and every bit (the padding's too) is inverted.
        if (bits == 1 && colours == 2 && qGray(table[0]) < qGray(table[1])) {
            std::swap(table[0], table[1]);
            invertBits = true;
        }
    }

    uchar* const pixels = picture.bits();
    const uchar* fileRow = file + dataOffset;
    for (int i = 0; i < rows; ++i, fileRow += rowBytes) {
        // A positive height stores the bottom row first.
        uchar* row = pixels + pictureRowBytes * (height > 0 ? rows - 1 - i : i);
        switch (bits) {
        case 24: ConvertRow24(fileRow, reinterpret_cast<QRgb*>(row), width); break;
        case 32: ConvertRow32(fileRow, reinterpret_cast<QRgb*>(row), width); break;
        case 4: ConvertNibbleRow(fileRow, row, width, pictureRowBytes); break;
        default:
            if (invertBits) {
                for (qsizetype j = 0; j < pictureRowBytes; ++j)
                    row[j] = uchar(~fileRow[j]);
            } else {
                std::memcpy(row, fileRow, size_t(pictureRowBytes));
            }
        }
    }
    if (colours > 0)
        picture.setColorTable(table);
    picture.setDotsPerMeterX(int32_t(Le32(info + 24)));
    picture.setDotsPerMeterY(int32_t(Le32(info + 28)));
    return picture;
}

void PutLittleEndian(QByteArray& bytes, int at, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

} // namespace

QImage ReadBmpPicture(const QByteArray& bytes)
{
    QImage picture = ReadPlainBmp(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
    if (!picture.isNull())
        return picture;
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    return ReadBmp(buffer);
}

QImage ReadBmpFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (!file.isSequential() && file.size() <= MaxDirectBytes) {
        const QByteArray bytes = file.readAll();
        QImage picture = ReadPlainBmp(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
        if (!picture.isNull())
            return picture;
        // The reader gets the file itself, not the bytes: seeking past a file's end is no error,
        // past a buffer's it is, and an odd data offset reads differently.
        file.seek(0);
    }
    return ReadBmp(file);
}

QByteArray BmpFileBytes(const QImage& picture)
{
    const int width = picture.width();
    const int height = picture.height();
    const int rowBytes = (width * 3 + 3) & ~3;
    constexpr int headerBytes = 14 + 40;
    QByteArray bytes(headerBytes + rowBytes * height, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLittleEndian(bytes, 2, uint32_t(bytes.size()), 4);
    PutLittleEndian(bytes, 10, headerBytes, 4);
    PutLittleEndian(bytes, 14, 40, 4);
    PutLittleEndian(bytes, 18, uint32_t(width), 4);
    PutLittleEndian(bytes, 22, uint32_t(height), 4); // positive: the bottom row comes first
    PutLittleEndian(bytes, 26, 1, 2);
    PutLittleEndian(bytes, 28, 24, 2);
    PutLittleEndian(bytes, 34, uint32_t(rowBytes * height), 4);
    // The 32-bit formats hold the colours as they are: their rows are read directly, where a
    // picture drawn at the first start (the default artwork) paid a call per pixel.
    const bool direct = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32;
    for (int y = 0; y < height; ++y) {
        char* row = bytes.data() + headerBytes + (height - 1 - y) * rowBytes;
        const auto* line = direct ? reinterpret_cast<const QRgb*>(picture.constScanLine(y)) : nullptr;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line ? line[x] : picture.pixel(x, y);
            row[3 * x] = char(qBlue(pixel));
            row[3 * x + 1] = char(qGreen(pixel));
            row[3 * x + 2] = char(qRed(pixel));
        }
    }
    return bytes;
}

} // namespace morvex
