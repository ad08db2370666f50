// The library's artwork source; see library_artwork.h.
#include "library/library_artwork.h"

#include "core/program_paths.h"
#include "library/library_to_playlist.h"

namespace morvex {

// Each path separator and each NUL becomes "_", so "AC/DC" gives "AC_DC" and the result can only
// name a file, not a path through other folders.
QString ArtworkNamePart(const QString& Text)
{
    QString name = Text;
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    name.replace(QChar(0), QLatin1Char('_'));
    // Only a non-empty name made wholly of dots is filled: ".." gives "__", while "a..b" and an
    // empty text stay as they are.
    if (!name.isEmpty() && name.count(QLatin1Char('.')) == name.size())
        name.fill(QLatin1Char('_'));
    return name;
}

LibraryArtworkSource LibraryArtworkSourceOf(const TLibraryForSongsItem& Item)
{
    // A CD track has no file of its own, so its artwork is looked up in the shared "cdartwork/"
    // folder by artist and album.
    const QString file =
        IsLibraryCDTrack(Item) ? ProgramFolder() + QStringLiteral("cdartwork/") : Item.FullPathAndFilename;
    return {file, ArtworkNamePart(Item.ArtistName), ArtworkNamePart(Item.AlbumName)};
}

} // namespace morvex
