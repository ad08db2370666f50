// The C++ source that embeds the built-in skin's pictures already decoded
// (skin/decoded_skin_pictures.h): the same pixels the program's BMP reader gets from the
// pictures' files, so the start can skip the reading.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace morvex::skinart {

// Each picture under its resource name, in the RGB32 format.
QByteArray DecodedPicturesSource(const std::vector<std::pair<QString, QImage>>& pictures);

} // namespace morvex::skinart
