// The download callback's status texts and the clearing of the station name before a new
// stream opens.
#include "engine/bass_engine_stream_texts.h"

#include "engine/audio_engine_interface.h"

#include <gtest/gtest.h>

using namespace morvex;

// URLDownloadProc leaves the stored text alone both for a block of downloaded data with a nonzero
// length and for the null pointer that ends the download. A text passed with length zero, such as
// the status line here, replaces the stored download text.
TEST(BassEngineStreamTexts, DownloadCallbackKeepsOnlyStatusTexts)
{
    MORVEX_AUDIOVIDEO_API_StreamDownloadText.Store("before");
    const char data[] = "\xff\xfb\x90\x00 audio bytes";
    URLDownloadProc(data, sizeof data, nullptr); // downloaded data
    URLDownloadProc(nullptr, 0, nullptr);        // end of the download
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_StreamDownloadText.Load(), "before");
    URLDownloadProc("ICY 200 OK", 0, nullptr);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_StreamDownloadText.Load(), "ICY 200 OK");
}

// The test fills every field of the record first, so a reset of the whole record would show up in
// the Genre and StationAddress checks. ClearStationName empties only the name and drops its
// changed flag.
TEST(BassEngineStreamTexts, ClearStationNameKeepsTheOtherFields)
{
    ShoutcastStationNameType station;
    station.StationAddress = "http://radio.example/live";
    station.StationName = "Radio";
    station.StationNameChanged = true;
    station.Genre = "Jazz";
    MORVEX_AUDIOVIDEO_API_ShoutcastStation.Store(station);
    ClearStationName();
    const ShoutcastStationNameType after = MORVEX_AUDIOVIDEO_API_ShoutcastStation.Load();
    EXPECT_TRUE(after.StationName.isEmpty());
    EXPECT_FALSE(after.StationNameChanged);
    EXPECT_EQ(after.Genre, "Jazz");
    EXPECT_EQ(after.StationAddress, "http://radio.example/live");
}
