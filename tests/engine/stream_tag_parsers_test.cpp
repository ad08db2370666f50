// Station data and stream titles from ICY/HTTP headers, Ogg comments, WMA tags and meta texts.
#include "engine/stream_tag_parsers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace morvex;

namespace {

// A tag block: the texts one after another, each zero-terminated, ended by an empty text.
std::string Block(std::initializer_list<const char*> texts)
{
    // std::string keeps the embedded zeros, so c_str() passes the whole block.
    std::string block;
    for (const char* t : texts) {
        block += t;
        block += '\0';
    }
    block += '\0';
    return block;
}

} // namespace

TEST(StreamTagParsers, TagLineValue)
{
    struct Case {
        const char* key;
        const char* line;
        bool match;
        const char* value;
    };
    // The key matches case-insensitively, only at the start of the line, and only when the whole
    // key is present. The value is trimmed and may be empty, and a non-match clears the value to
    // empty.
    for (const Case& c :
         {Case{"icy-name:", "ICY-NAME:  Radio One  ", true, "Radio One"}, Case{"icy-name:", "icy-name:", true, ""},
          Case{"icy-name:", "icy-nam", false, ""}, Case{"title=", "subtitle=x", false, ""},
          Case{"Server:", "server: Example Server 2.4", true, "Example Server 2.4"}}) {
        QString value = "stale";
        EXPECT_EQ(TagLineValue(c.key, c.line, value), c.match) << c.line;
        EXPECT_EQ(value, QString(c.value)) << c.line;
    }
}

TEST(StreamTagParsers, ICYHeaders)
{
    // Notices keep their markup and the name is trimmed. icy-pub 1 becomes "Public Server", and
    // icy-br fills both the text and the number.
    const std::string tags = Block({"ICY 200 OK", "icy-notice1:<BR>This stream requires Example Player<BR>",
                                    "icy-notice2:Example Stream Server/Linux v1.9.8<BR>", "ICY-NAME:  Radio One  ",
                                    "icy-genre:Jazz", "icy-url:http://radio.example", "content-type:audio/mpeg",
                                    "icy-pub:1", "icy-metaint:16000", "icy-br:128"});
    StreamTextFields f;
    ParseICYHeaders(tags.c_str(), f);
    EXPECT_EQ(f.Station.Notice1, "<BR>This stream requires Example Player<BR>");
    EXPECT_EQ(f.Station.Notice2, "Example Stream Server/Linux v1.9.8<BR>");
    EXPECT_EQ(f.Station.StationName, "Radio One");
    EXPECT_TRUE(f.Station.StationNameChanged);
    EXPECT_EQ(f.Station.Genre, "Jazz");
    EXPECT_EQ(f.Station.StationURL, "http://radio.example");
    EXPECT_EQ(f.Station.ServerType, "Public Server");
    EXPECT_EQ(f.Station.MetaInterval, "16000");
    EXPECT_EQ(f.Station.BitrateText, "128");
    EXPECT_EQ(f.Bitrate, 128);
    // Headers alone leave the stream title empty.
    EXPECT_TRUE(f.StreamTitle.isEmpty());
}

TEST(StreamTagParsers, ServerTypeAndBitrateValues)
{
    struct Case {
        const char* line;
        const char* serverType;
        int16_t bitrate;
        const char* bitrateText;
    };
    // Only icy-pub 0 and 1 are known; anything else, empty included, reads "Unknown type". icy-pub
    // leaves the preset bitrate of 7 alone, while icy-br sets it. Text that is not a number gives
    // a bitrate of 0 but is still kept as text.
    for (const Case& c : {Case{"icy-pub:0", "Private Server", 7, ""}, Case{"icy-pub:1", "Public Server", 7, ""},
                          Case{"icy-pub:x", "Unknown type", 7, ""}, Case{"icy-pub:2", "Unknown type", 7, ""},
                          Case{"icy-pub:", "Unknown type", 7, ""}, Case{"icy-br:64", "", 64, "64"},
                          Case{"icy-br:128,128", "", 0, "128,128"}, Case{"icy-br:", "", 0, ""}}) {
        StreamTextFields f;
        f.Bitrate = 7;
        ParseICYHeaders(Block({c.line}).c_str(), f);
        EXPECT_EQ(f.Station.ServerType, QString(c.serverType)) << c.line;
        EXPECT_EQ(f.Bitrate, c.bitrate) << c.line;
        EXPECT_EQ(f.Station.BitrateText, QString(c.bitrateText)) << c.line;
    }
}

TEST(StreamTagParsers, HTTPHeadersKeepTheBitrateAndReadServerFields)
{
    // In HTTP headers the Server line fills ServerSoftware, and the ice-audio-info value is kept
    // whole.
    const std::string tags = Block({"HTTP/1.0 200 OK", "Server: Example Server 2.4.4", "icy-name:Radio Two",
                                    "ice-audio-info: ice-samplerate=44100;ice-bitrate=192;ice-channels=2",
                                    "icy-description:Music all day", "icy-br:192", "icy-pub:0"});
    StreamTextFields f;
    f.Bitrate = 55;
    ParseHTTPHeaders(tags.c_str(), f);
    EXPECT_EQ(f.Station.ServerSoftware, "Example Server 2.4.4");
    EXPECT_EQ(f.Station.StationName, "Radio Two");
    EXPECT_TRUE(f.Station.StationNameChanged);
    EXPECT_EQ(f.Station.AudioInfo, "ice-samplerate=44100;ice-bitrate=192;ice-channels=2");
    EXPECT_EQ(f.Station.Description, "Music all day");
    EXPECT_EQ(f.Station.BitrateText, "0");
    EXPECT_EQ(f.Station.ServerType, "Private Server");
    // The preset bitrate of 55 survives although an icy-br line is present.
    EXPECT_EQ(f.Bitrate, 55);
}

TEST(StreamTagParsers, OggCommentsAndWMATags)
{
    StreamTextFields ogg;
    // Keys are read case-insensitively (genre=Rock). The title is built as ARTIST - TITLE, and
    // COMMENT goes to Notice1.
    ParseOggComments(
        Block({"ENCODER=libvorbis", "TITLE=Song", "ARTIST=Band", "genre=Rock", "COMMENT=live", "TRACKNUMBER=3"})
            .c_str(),
        ogg);
    EXPECT_EQ(ogg.StreamTitle, "Band - Song");
    EXPECT_EQ(ogg.Station.Genre, "Rock");
    EXPECT_EQ(ogg.Station.Notice1, "live");

    StreamTextFields bare;
    ParseOggComments(Block({"encoder=x"}).c_str(), bare);
    // Without a title or artist the separator remains, giving " - ".
    EXPECT_EQ(bare.StreamTitle, " - ");

    StreamTextFields untouched;
    untouched.StreamTitle = "kept";
    // A null block leaves the title as it was.
    ParseOggComments(nullptr, untouched);
    ParseWMATags(nullptr, untouched);
    EXPECT_EQ(untouched.StreamTitle, "kept");

    StreamTextFields wma;
    // WMA uses author for the artist. The bitrate in bits per second is divided by 1024, so 128000
    // gives 125, while the text keeps the raw value. WM/Genre does not reach Genre.
    ParseWMATags(Block({"title=Tune", "WM/Genre=Pop", "author=Singer", "Bitrate=128000"}).c_str(), wma);
    EXPECT_EQ(wma.StreamTitle, "Singer - Tune");
    EXPECT_EQ(wma.Bitrate, 125);
    EXPECT_EQ(wma.Station.BitrateText, "128000");
    EXPECT_TRUE(wma.Station.Genre.isEmpty());

    StreamTextFields badRate;
    badRate.Bitrate = 9;
    ParseWMATags(Block({"Bitrate=fast"}).c_str(), badRate);
    // A non-numeric bitrate sets 0 over the preset 9.
    EXPECT_EQ(badRate.Bitrate, 0);
}

TEST(StreamTagParsers, StreamTitle)
{
    struct Case {
        std::string meta;
        const char* title;
    };
    // StreamTitle is matched case-insensitively anywhere in the text and needs the closing "';": a
    // ";" inside the quotes stays, and a missing ";" gives no title. key=value lines split by LF
    // or CRLF form "artist - title", and text with no known key gives " - ". Latin-1 and UTF-8
    // bytes both decode to é, and every case replaces "previous".
    const Case cases[] = {
        {"StreamTitle='Artist - Song';StreamUrl='';", "Artist - Song"},
        {"streamtitle='lower case';", "lower case"},
        {"StreamTitle='no semicolon'", ""},
        {"StreamTitle='';", ""},
        {"StreamTitle='Rock; Roll';StreamUrl='x';", "Rock; Roll"},
        {"StreamUrl='http://x';StreamTitle='After the address';", "After the address"},
        {"title=Song\nartist=Band", "Band - Song"},
        {"title=Song\r\n\r\nartist=Band\r\n", "Band - Song"},
        {"Ünïcödé", " - "},
        {"StreamTitle='Caf\xe9 Latin-1';", "Caf\u00e9 Latin-1"},
        {"StreamTitle='Caf\xc3\xa9 UTF-8';", "Caf\u00e9 UTF-8"},
    };
    for (const Case& c : cases) {
        StreamTextFields f;
        f.StreamTitle = "previous";
        ParseStreamTitle(c.meta.c_str(), f);
        EXPECT_EQ(f.StreamTitle, QString::fromUtf8(c.title)) << c.meta;
    }
    // Only the text given is read: a meta text is one text, and whatever lies past its
    // terminator (here comments that would change the title) is none of its business.
    const std::string past = Block({"title=Song", "artist=Band"});
    // This copy ends at that zero, so the parser must stop at the first terminator.
    const std::vector<char> exact(past.begin(), past.begin() + 11); // "title=Song" and its zero
    StreamTextFields one;
    ParseStreamTitle(exact.data(), one);
    EXPECT_EQ(one.StreamTitle, " - Song");
    StreamTextFields block;
    ParseStreamTitle(past.c_str(), block);
    EXPECT_EQ(block.StreamTitle, " - Song");

    StreamTextFields absent;
    absent.StreamTitle = "previous";
    // Unlike the Ogg and WMA parsers, this one clears the title on a null text.
    ParseStreamTitle(nullptr, absent);
    EXPECT_TRUE(absent.StreamTitle.isEmpty());
}

TEST(StreamTagParsers, InterfaceFormsPublishIntoTheInterface)
{
    // The single-argument forms write to these interface globals, so they are cleared first.
    MORVEX_AUDIOVIDEO_API_ShoutcastStation.Store({});
    MORVEX_AUDIOVIDEO_API_ShoutcastMETA.Store({});
    MORVEX_AUDIOVIDEO_API_Bitrate.store(0);
    ParseICYHeaders(Block({"icy-name:Station", "icy-br:96"}).c_str());
    ParseStreamTitle("StreamTitle='Now Playing';");
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ShoutcastStation.Load().StationName, "Station");
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Bitrate.load(), 96);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ShoutcastMETA.Load().StreamTitle, "Now Playing");
    ParseICYHeaders(nullptr); // an absent block changes nothing
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ShoutcastStation.Load().StationName, "Station");
}
