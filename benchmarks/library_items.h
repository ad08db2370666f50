// The entries of the library benchmarks: 100,000 songs of 2,000 artists, twelve to an album.
#pragma once

#include "library/library_item.h"

#include <vector>

namespace {

constexpr int kEntries = 100000;

std::vector<morvex::TLibraryForSongsItem> LibraryItems()
{
    std::vector<morvex::TLibraryForSongsItem> items;
    // Reserving all 100,000 slots up front means the vector never reallocates and moves its items
    // while it is being filled.
    items.reserve(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        morvex::TLibraryForSongsItem item;
        // Because 7919 and 2000 share no factor, each of the 2,000 artists appears exactly 50
        // times and neighbouring entries get different artists, e.g. i = 1 gives 1919 and i = 2
        // gives 1838.
        const int artist = (i * 7919) % 2000;
        item.ArtistName = QStringLiteral("Artist %1").arg(artist);
        item.AlbumName = QStringLiteral("Album %1").arg(i / 12);
        item.TitleName = QStringLiteral("Song number %1").arg(i);
        item.TitleAlbumGenre = QStringLiteral("Rock");
        item.TitleAlbumYear = QString::number(1960 + i % 60);
        // Entries 12k to 12k+11 share album k and get track numbers 1 to 12.
        item.TitleCDIndex = i % 12 + 1;
        item.FilePlaybackLength = 120 + i % 300;
        item.FileSize = 3000000 + i;
        item.FileDate = 1600000000 + i;
        item.FullPathAndFilename = QStringLiteral("/home/user/music/Artist %1/Album %2/%3 - Song number %4.mp3")
                                       .arg(artist)
                                       .arg(i / 12)
                                       .arg(i % 12)
                                       .arg(i);
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace
