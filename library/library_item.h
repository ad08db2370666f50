// One media-library entry. Its fields stand in the order they have in the library file.
#pragma once

#include <QString>
#include <cstdint>

namespace morvex {

struct TLibraryForSongsItem {
    QString ArtistName;
    QString AlbumName;
    QString TitleName;
    QString TitleAlbumGenre;
    QString TitleAlbumYear;
    int32_t TitleCDIndex = 0;     // track number
    int32_t PlaybackStartPos = 0; // as in the playlist item
    int32_t PlaybackEndPos = 0;
    int32_t FilePlaybackLength = 0; // seconds
    int64_t FileSize = 0;           // bytes
    int32_t FileDate = 0;           // seconds since 1970; 0 or less = no date
    uint8_t TitleRating = 0;
    QString CDDB_ID;             // disc id of a CD track, empty for files
    QString FullPathAndFilename; // for a CD track "TrackNN.cda"

    bool operator==(const TLibraryForSongsItem&) const = default;
};

} // namespace morvex
