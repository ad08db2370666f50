// BMP pictures read and written through the toolkit's own BMP code only. Its general picture
// reader and writer, even when told the format, first load every picture-format plug-in the
// toolkit has (and the libraries behind them); the skins' BMP pictures are read at every start.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace morvex {

// The picture of BMP file bytes, or of a BMP file; a null picture when it is no readable BMP.
QImage ReadBmpPicture(const QByteArray& bytes);
QImage ReadBmpFile(const QString& fileName);

// A 24-bit BMP file of the picture.
QByteArray BmpFileBytes(const QImage& picture);

} // namespace morvex
