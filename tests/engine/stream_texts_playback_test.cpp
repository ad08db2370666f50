// Station data and stream titles of a Shoutcast stream opened through the engine: the headers
// and the first title are parsed on the opening thread, later titles arrive through the meta
// sync while the stream plays.
#include "tests/engine/bass_engine_fixture.h"
#include "tests/platform/bass/icy_meta_block.h"
#include "tests/support/loopback_http_server.h"

#include "engine/bass_engine_state.h"
#include "engine/bass_engine_stream_texts.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>

namespace morvex::test {
namespace {

constexpr size_t kMetaInterval = 8192;

// A live 16-bit stereo WAV stream: no lengths in its header.
std::string LiveWav(size_t frames)
{
    return LiveWavHeader() + std::string(frames * 4, '\0');
}

class StreamTextsPlayback : public BassEngineTest {
protected:
    void SetUp() override
    {
        BassEngineTest::SetUp();
        ASSERT_TRUE(Load());
        MORVEX_AUDIOVIDEO_API_ShoutcastStation.Store({});
        MORVEX_AUDIOVIDEO_API_ShoutcastMETA.Store({});
    }

    // A station with three titles: "Song A" at the start; once the gate opens, "Song B" and
    // "Song C" follow while it plays.
    static LoopbackHttpServer::Handler ThreeTitles(Gate& gate)
    {
        return [&gate](int fd, const LoopbackRequest&) { ServeThreeTitles(fd, gate); };
    }

    // Plays until the title reads `title`; the deadline is only a safety net.
    static QString PlayUntilTitle(const QString& title)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (MORVEX_AUDIOVIDEO_API_ShoutcastMETA.Load().StreamTitle != title
               && std::chrono::steady_clock::now() < deadline) {
            Advance(0.05);
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return MORVEX_AUDIOVIDEO_API_ShoutcastMETA.Load().StreamTitle;
    }

private:
    static void ServeThreeTitles(int fd, Gate& gate)
    {
        const std::string audio = LiveWav(44100 * 3);
        const size_t blocks = audio.size() / kMetaInterval;
        LoopbackHttpServer::Send(fd,
                                 "ICY 200 OK\r\nicy-notice1:<BR>Loopback<BR>\r\nicy-name: Loopback Radio \r\n"
                                 "icy-genre:Test\r\nicy-url:http://radio.example\r\nicy-pub:1\r\nicy-br:128\r\n"
                                 "content-type: audio/wav\r\nicy-metaint:8192\r\n\r\n");
        for (size_t block = 0; block < blocks; ++block) {
            if (!LoopbackHttpServer::Send(fd, audio.data() + block * kMetaInterval, kMetaInterval))
                return;
            if (block == 10)
                gate.Wait(); // the rest once the stream is open
            const char* title = block < 10   ? "StreamTitle='Song A';StreamUrl='';"
                                : block < 20 ? "StreamTitle='Song B';StreamUrl='';"
                                             : "StreamTitle='Song C';StreamUrl='';";
            if (!LoopbackHttpServer::Send(fd, MetaBlock(title)))
                return;
        }
    }
};

} // namespace

TEST_F(StreamTextsPlayback, StationDataAndTitlesReachTheInterface)
{
    Gate gate;
    LoopbackHttpServer server(ThreeTitles(gate));

    const QString address = QString::fromStdString(server.Address("/live"));
    MORVEX_AUDIOVIDEO_API_CurrentFileName = address;
    ASSERT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
    const ShoutcastStationNameType station = MORVEX_AUDIOVIDEO_API_ShoutcastStation.Load();
    EXPECT_EQ(station.StationAddress, address);
    EXPECT_EQ(station.Notice1, "<BR>Loopback<BR>");
    EXPECT_EQ(station.StationName, "Loopback Radio");
    EXPECT_TRUE(station.StationNameChanged);
    EXPECT_EQ(station.Genre, "Test");
    EXPECT_EQ(station.StationURL, "http://radio.example");
    EXPECT_EQ(station.ServerType, "Public Server");
    EXPECT_EQ(station.MetaInterval, "8192");
    EXPECT_EQ(station.BitrateText, "128");
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Bitrate.load(), 128);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ShoutcastMETA.Load().StreamTitle, "Song A");

    gate.Open();
    MORVEX_AUDIOVIDEO_API_Play();
    // The later titles come through the meta sync on the layer's thread.
    EXPECT_EQ(PlayUntilTitle("Song C"), "Song C");
    MORVEX_AUDIOVIDEO_API_Stop();
    MORVEX_AUDIOVIDEO_API_CloseFile();
}

TEST_F(StreamTextsPlayback, TitleSyncReadsTheChannelItFiresFor)
{
    // The syncs are set on the opening thread, before the main thread stores the channel as the
    // engine's internet stream; a title that changes in between is read from that channel.
    Gate gate;
    LoopbackHttpServer server(ThreeTitles(gate));
    const HSTREAM channel =
        BASS_StreamCreateURL(server.Address("/live").c_str(), 0, BASS_SAMPLE_FLOAT, nullptr, nullptr);
    ASSERT_NE(channel, 0u);
    ReadStreamTags(channel);
    ASSERT_EQ(BASSAPI_URLStreamHandle, 0u);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ShoutcastMETA.Load().StreamTitle, "Song A");

    gate.Open();
    ASSERT_TRUE(BASS_ChannelPlay(channel, false));
    EXPECT_EQ(PlayUntilTitle("Song C"), "Song C");
    BASS_StreamFree(channel);
}

} // namespace morvex::test
