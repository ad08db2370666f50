// The playlist's start: the state the program begins with, whatever a previous run left.
#include "playlist/playlist_state.h"
#include "playlist/sorting_options.h"

#include <gtest/gtest.h>

namespace morvex {
namespace {

TEST(PlaylistState, StartSortsByFileNameLowersTheFlagsAndGreetsTheUser)
{
    PlaylistSortOption = srReverseList;
    PlaylistDeletingItem = PlaylistReadingTags = true;
    CurrentSong.ArtistName.clear();

    InitialisePlaylistState();

    EXPECT_EQ(PlaylistSortOption, srSortByFilename);
    EXPECT_FALSE(PlaylistDeletingItem);
    EXPECT_FALSE(PlaylistReadingTags);
    EXPECT_EQ(CurrentSong.ArtistName, "Welcome to Velmora Audio Player v4.0");
}

} // namespace
} // namespace morvex
