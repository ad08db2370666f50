// What input plug-ins hand over through their Data field: the record stream of playlist and
// archive plug-ins and the picture of image plug-ins. Both belong to the plug-in; these copy
// out of them (or write into a stream) without trusting a size or a count the plug-in gives.
#pragma once

#include "plugins/include/vxinput_plugin.h"

#include <QByteArray>
#include <QImage>

namespace morvex {

// Largest stream the player takes from a plug-in.
constexpr qint64 kMaxInputPluginStreamBytes = qint64(256) * 1024 * 1024;

// Reads a plug-in stream whole, from position 0 to its size. False when the stream or one of
// its procedures is missing, its size is negative or above maxBytes, a read fails or delivers
// more than was asked, or the plug-in throws.
bool ReadInputPluginStream(const Tvxinput_stream* stream, QByteArray& bytes,
                           qint64 maxBytes = kMaxInputPluginStreamBytes);
// Writes bytes at the stream's current position; false when it is not writable or comes short.
bool WriteInputPluginStream(const Tvxinput_stream* stream, const QByteArray& bytes);

// A copy of a plug-in picture in 32-bit ARGB; a null image when the picture is missing, has
// no pixels or an implausible size.
QImage CopyInputPluginImage(const Tvxinput_image* image);

} // namespace morvex
