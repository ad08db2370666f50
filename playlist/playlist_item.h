// One playlist entry: what the player knows about a file, address, CD track or archive member.
// The same record is a row of the playlist, an entry of the playlist file and of the item
// streams input plug-ins exchange, and the copy of the song being played; its fields stand in
// the order they have in those files.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace morvex {

struct TPlayListBoxItem {
    QString FullPathAndFilename; // also the row's text
    QString ArtistName;
    QString TitleName;
    QString AlbumName;
    QString TitleAlbumGenre;
    QString TitleAlbumYear;
    int32_t TitleCDIndex = 0;
    int32_t PlaybackStartPos = 0;   // seconds, 0 = none
    int32_t PlaybackEndPos = 0;     // seconds, 0 = none
    int32_t FilePlaybackLength = 0; // seconds; below 0 = unknown, never counted
    int64_t FileSize = 0;
    int32_t FileDate = 0; // packed date-time, -1 when the file is missing
    // Per-song slider values 0..100 (50 neutral), used in advanced playlist mode.
    int32_t PitchValue = 0;
    int32_t TempoValue = 0;
    int32_t SampleRateValue = 0;
    int32_t PreAmpValue = 0;
    std::array<int32_t, 10> EQBandValues{}; // band 1 first
    bool TagsRead = false;

    bool operator==(const TPlayListBoxItem&) const = default;
};

// The length a row adds to the playlist's total time: unknown lengths count nothing.
inline int64_t CountedLength(const TPlayListBoxItem& item)
{
    return item.FilePlaybackLength >= 0 ? item.FilePlaybackLength : 0;
}

} // namespace morvex
