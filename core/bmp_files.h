// BMP pictures read and written without the toolkit's general picture reader. Its reader and
// writer, even when told the format, first load every picture-format plug-in the toolkit has (and
// the libraries behind them); the skins' BMP pictures are read at every start. Plain files (an
// uncompressed picture after the usual 40-byte header, with all its rows present) are decoded
// here directly; any other file goes to the toolkit's own BMP code, which decides as it always has.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace morvex {

// The picture of BMP file bytes, or of a BMP file; a null picture when it is no readable BMP.
// A plain file gives the very picture the toolkit's BMP reader gives: its format (RGB32 for 24
// and 32 bits, Indexed8 for 4 and 8, Mono for 1, with the colour table), pixels and resolution.
QImage ReadBmpPicture(const QByteArray& bytes);
QImage ReadBmpFile(const QString& fileName);

// A 24-bit BMP file of the picture.
QByteArray BmpFileBytes(const QImage& picture);

} // namespace morvex
