// The now-playing record's layout: every field at its offset, texts cut to 255 bytes without
// splitting a character, and emptying that leaves no old bytes behind.
#include "plugins/now_playing_record.h"

#include <gtest/gtest.h>

using namespace morvex;
namespace Off = MorvexApiInformationOffset;

TEST(NowPlayingRecord, EveryFieldLandsAtItsOffset)
{
    // The record has a fixed size of 3344 bytes, and every offset below is counted within it.
    static_assert(sizeof(TMorvexApi_Information) == 3344);
    NowPlayingSources s;
    s.ProgramPath = "/opt/morvex4/morvex4";
    s.ProgramVersion = "4.0";
    s.PlayingTimeText = "-01:02";
    s.TotalTimeText = "03:04";
    s.Title = "T";
    s.Artist = "A";
    s.Album = "L";
    s.PlaylistIndex = 0;
    s.SongPath = "/m/a.ogg";
    s.PlayerStatus = "Playing";
    s.Channels = 2;
    s.KbpsText = "128";
    s.KHzText = "44100";
    s.PlaylistBackground = 0x00112233;
    s.PlaylistCurrent = -1;
    s.PlaylistText = 0x7FFFFFFF;
    TMorvexApi_Information record;
    // Filling with 0xEE shows which bytes the fill leaves alone: only the reserved word keeps it.
    record.Bytes.fill(0xEE);
    FillMorvexApiInformation(record, s);

    // PlaylistIndex 0 is written as "1", so the number in the record counts from one.
    const std::pair<size_t, const char*> strings[] = {{Off::ProgramPath, "/opt/morvex4/morvex4"},
                                                      {Off::ProgramVersion, "4.0"},
                                                      {Off::PlayingTime, "-01:02"},
                                                      {Off::TotalTime, "03:04"},
                                                      {Off::Title, "T"},
                                                      {Off::Artist, "A"},
                                                      {Off::Album, "L"},
                                                      {Off::PlaylistNumber, "1"},
                                                      {Off::SongPath, "/m/a.ogg"},
                                                      {Off::PlayerStatus, "Playing"},
                                                      {Off::Channels, "2"},
                                                      {Off::Kbps, "128"},
                                                      {Off::KHz, "44100"}};
    for (const auto& [offset, text] : strings) {
        SCOPED_TRACE(offset);
        // Each text field starts with a length byte followed by the text bytes. For these short
        // texts the field's last byte, offset + 255, is still zero.
        EXPECT_EQ(record.Bytes[offset], std::strlen(text));
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&record.Bytes[offset + 1]), int(std::strlen(text))), text);
        EXPECT_EQ(record.Bytes[offset + 255], 0) << "the rest of the field is zero";
    }
    EXPECT_EQ(record.Bytes[Off::Reserved], 0xEE) << "the first word is not the player's";
    // The integers are stored little-endian: 0x00112233 gives 33 22 11 00, -1 gives four FF bytes,
    // and 0x7FFFFFFF gives FF FF FF 7F.
    const uint8_t colours[12] = {0x33, 0x22, 0x11, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    EXPECT_EQ(std::memcmp(&record.Bytes[Off::PlaylistBackground], colours, 12), 0);

    ClearMorvexApiInformation(record);
    for (const auto& [offset, text] : strings)
        EXPECT_EQ(record.Bytes[offset + 1], 0) << offset;
    EXPECT_EQ(MorvexApiInteger(record, Off::PlaylistCurrent), 0);
}

TEST(NowPlayingRecord, LongTextsAreCutAt255BytesOnAWholeCharacter)
{
    struct Case {
        QString text;
        int bytes;
    };
    const QString e = QString::fromUtf8("é"); // two bytes
    const QString g = QString::fromUtf8("𝄞"); // four bytes
    // 127 "é" make 254 bytes. 128 make 256, and 255 would split a character, so 254 are kept. "x"
    // plus 127 "é" fits exactly at 255. 253 "x" plus a four-byte character make 257, so the cut
    // falls back to 253.
    for (const Case& c :
         {Case{QString(255, u'x'), 255}, Case{QString(256, u'x'), 255}, Case{e.repeated(127), 254},
          Case{e.repeated(128), 254}, Case{u'x' + e.repeated(127), 255}, Case{QString(253, u'x') + g, 253}}) {
        SCOPED_TRACE(c.text.size());
        NowPlayingSources s;
        s.Title = c.text;
        TMorvexApi_Information record;
        FillMorvexApiInformation(record, s);
        EXPECT_EQ(record.Bytes[Off::Title], c.bytes);
        const QString read = MorvexApiShortString(record, Off::Title);
        EXPECT_TRUE(c.text.startsWith(read));
        EXPECT_EQ(read.toUtf8().size(), c.bytes) << "no broken character";
    }
}
