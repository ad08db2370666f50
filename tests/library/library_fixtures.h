// Items and settings for the library tests.
#pragma once

#include "core/settings_store.h"
#include "library/library_columns.h"
#include "library/library_item.h"

#include <QString>

namespace morvex::test {

inline TLibraryForSongsItem LibraryItem(const QString& artist, const QString& album, const QString& path,
                                        const QString& cddbId = QString())
{
    TLibraryForSongsItem item;
    item.ArtistName = artist;
    item.AlbumName = album;
    item.TitleName = "Title of " + path;
    item.FullPathAndFilename = path;
    item.CDDB_ID = cddbId;
    return item;
}

// The column titles and the library settings at their defaults.
inline void ResetLibrarySettings()
{
    SetDefaultSettings();
    SetLibraryColumnTitles();
}

} // namespace morvex::test
