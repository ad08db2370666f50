// The keys the playlist can be sorted by, and the one the sort uses now. The built-in skin's
// start routine sets it to the file name, the playlist's sort dialog changes it.
#pragma once

#include <cstdint>

namespace morvex {

enum SortingOptions : uint8_t {
    srSortByFullPathAndFilename = 0,
    srSortByArtistName = 1,
    srSortBySongName = 2,
    srSortByAlbumName = 3,
    srSortByFilename = 4,
    srSortByFileExtension = 5,
    srSortByFileSize = 6,
    srSortByFileDate = 7,
    srRandomizeList = 8,
    srReverseList = 9,
};

inline SortingOptions PlaylistSortOption = srSortByFilename;

} // namespace morvex
