// BMP pictures without the picture-format plug-ins; see bmp_files.h.
#include "core/bmp_files.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <cstdint>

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

void PutLittleEndian(QByteArray& bytes, int at, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

} // namespace

QImage ReadBmpPicture(const QByteArray& bytes)
{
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
    for (int y = 0; y < height; ++y) {
        char* row = bytes.data() + headerBytes + (height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            row[3 * x] = char(qBlue(pixel));
            row[3 * x + 1] = char(qGreen(pixel));
            row[3 * x + 2] = char(qRed(pixel));
        }
    }
    return bytes;
}

} // namespace morvex
