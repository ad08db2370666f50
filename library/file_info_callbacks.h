// What the library window asks of the file information beside it (file_information.h): the
// artwork picture of an entry and an entry's file information. The file information sets these
// callbacks at program start (InstallFileInformation); until then the artwork panel stays empty
// and file information shows nothing.
#pragma once

#include "library/library_artwork.h"

#include <QImage>
#include <QString>
#include <functional>

namespace morvex {

struct FileInfoCallbackSet {
    // The picture of an artwork source; a null image when it has none.
    std::function<QImage(const LibraryArtworkSource& Source)> LoadArtwork;
    // A file's information, online lookup allowed, marked as coming from the library, with the
    // disc id of a CD track.
    std::function<void(const QString& Path, const QString& DiscID)> ShowFileInfo;
};
inline FileInfoCallbackSet FileInfoCallbacks;

} // namespace morvex
