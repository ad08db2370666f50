// What the library's artwork panel shows for an item: the file its artwork belongs to (the
// item's own path, or the "cdartwork" folder beside the program for a CD track) and the artist
// and album naming the artwork. Those names come from tags and from the CD database, so they
// reach the artwork files only as plain names: no "/" or "\" leading into another folder, no
// name of dots standing for a folder.
#pragma once

#include "library/library_item.h"

#include <QString>

namespace morvex {

struct LibraryArtworkSource {
    QString FileName;
    QString Artist;
    QString Album;
};

// A tag text as one file-name part: separators become "_", and a name made only of dots
// (".", "..") has its dots replaced by "_".
QString ArtworkNamePart(const QString& Text);
LibraryArtworkSource LibraryArtworkSourceOf(const TLibraryForSongsItem& Item);

} // namespace morvex
