// Internet streams through the interface slots: opened on the engine's own thread while the
// main thread keeps handling events, the failure path with the opening thread's error code,
// and cancelling an opening (a close, a newer opening, Stop, the engine's release).
#include "tests/engine/bass_engine_fixture.h"

#include "engine/bass_engine_state.h"
#include "engine/bass_engine_url_opener.h"
#include "platform/bass/bass.h"
#include "tests/platform/bass/audio_fixtures.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/silent_station.h"

#include <QTimer>
#include <thread>

namespace morvex::test {
namespace {

class BassEngineInternet : public BassEngineTest {
protected:
    void SetUp() override
    {
        BassEngineTest::SetUp();
        ASSERT_TRUE(Load());
        ui->messages.clear();
    }
    void TearDown() override { BassEngineTest::TearDown(); }

    // Serves `seconds` of an MP3 tone at path; its address.
    QString ServeMp3(const QByteArray& path, double seconds, const QByteArray& headers = {})
    {
        const std::string mp3 = folder.File("radio.mp3").toStdString();
        EXPECT_TRUE(
            WriteEncoded(mp3, "libmp3lame", 44100, 2, static_cast<uint64_t>(seconds * 44100), Sine(440, 44100, 0.5)));
        const std::vector<unsigned char> body = ReadFile(mp3);
        server.Serve(path, {200, QByteArray(reinterpret_cast<const char*>(body.data()), body.size()), headers});
        return server.Url(path);
    }

    LoopbackHttpServer server;
};

TEST_F(BassEngineInternet, StreamOpensPlaysPausesAndEnds)
{
    ASSERT_TRUE(server.Listening());
    const QString address = ServeMp3("/radio.mp3", 4, "Content-Type: audio/mpeg\r\nicy-name: Test Radio\r\n");
    MORVEX_AUDIOVIDEO_API_CurrentFileName = address;
    MORVEX_AUDIOVIDEO_API_ShowEngineErrors = true;
    ASSERT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MediaType, MORVEX_AUDIOVIDEO_API_mtShoutcastStream);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ShoutcastState, ssShoutcastData_Available);
    EXPECT_NE(BASSAPI_URLStreamHandle, 0u);
    EXPECT_GE(MORVEX_AUDIOVIDEO_API_Length, 1);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ShoutcastStation.Load().StationAddress, address);
    const MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord info = MORVEX_AUDIOVIDEO_API_ChannelsInfo;
    EXPECT_EQ(info.Frequency, 44100u);
    EXPECT_EQ(info.Channels, 2);

    MORVEX_AUDIOVIDEO_API_Play();
    Advance(1.0);
    MORVEX_AUDIOVIDEO_API_GetPosition();
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Position, 1);
    MORVEX_AUDIOVIDEO_API_Pause();
    Advance(1.0);
    MORVEX_AUDIOVIDEO_API_GetPosition();
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Position, 1);
    MORVEX_AUDIOVIDEO_API_Resume();
    // Internet streams cannot be sought: the position bar changes nothing.
    MORVEX_AUDIOVIDEO_API_PositionValue = 90;
    MORVEX_AUDIOVIDEO_API_SetPosition();
    Advance(0.4);
    MORVEX_AUDIOVIDEO_API_GetPosition();
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Position, 1);

    const double played = PlayUntilEnd(8);
    EXPECT_GE(played, 2.2);
    EXPECT_LE(played, 3.6);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psEndOfAudioFile);
    MORVEX_AUDIOVIDEO_API_Stop();
    MORVEX_AUDIOVIDEO_API_CloseFile();
    EXPECT_EQ(BASSAPI_URLStreamHandle, 0u);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ShoutcastState, ssShoutcastNotActivated);
}

TEST_F(BassEngineInternet, RefusedConnectionReportsTheOpeningThreadsCode)
{
    MORVEX_AUDIOVIDEO_API_CurrentFileName = LoopbackHttpServer::RefusedUrl("/radio");

    MORVEX_AUDIOVIDEO_API_ShowEngineErrors = false;
    EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_OpenFile());
    EXPECT_TRUE(ui->messages.empty());

    MORVEX_AUDIOVIDEO_API_ShowEngineErrors = true;
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
    ASSERT_EQ(ui->messages.size(), 1u);
    // This thread's last library call succeeded; the code shown is the opening thread's.
    EXPECT_EQ(ui->messages[0].text,
              "Can't create Internet stream\r\n(Error Message: no internet connection could be opened)\r\n"
              "(Error code: 32)");
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MediaType, MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ShoutcastState, ssShoutcastNotActivated);
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_StreamDownloadText.Load().isEmpty());
    EXPECT_EQ(BASSAPI_URLStreamHandle, 0u);
}

TEST_F(BassEngineInternet, CloseDuringTheOpeningCancelsIt)
{
    // A close arriving through the event loop while the stream connects (the play routine
    // runs Stop and CloseFile before its next opening) ends the wait at once; the first
    // opening then changes nothing, whatever its thread finds later.
    // The server answers only after the close, and then with a failure that is never shown.
    server.Hold("/radio");
    MORVEX_AUDIOVIDEO_API_CurrentFileName = server.Url("/radio");
    MORVEX_AUDIOVIDEO_API_ShowEngineErrors = true;
    bool busyWhenClosed = false;
    QTimer::singleShot(0, [&] {
        busyWhenClosed = BassUrlStreamOpener().Busy();
        MORVEX_AUDIOVIDEO_API_CloseFile();
        server.Release();
    });
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
    EXPECT_TRUE(busyWhenClosed);
    EXPECT_FALSE(BassUrlStreamOpener().Busy());
    BassUrlStreamOpener().Shutdown(); // joins the thread
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ShoutcastState, ssShoutcastNotActivated);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MediaType, MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE);
    EXPECT_EQ(BASSAPI_URLStreamHandle, 0u);
}

TEST_F(BassEngineInternet, CloseAfterTheThreadEndedButBeforeTheWaitTookTheStream)
{
    // The stream connects while the main thread is busy with a close: the close still wins.
    // The opened channel is freed, and the wait that ends afterwards publishes nothing.
    MORVEX_AUDIOVIDEO_API_CurrentFileName = ServeMp3("/just-in-time.mp3", 1);
    server.Hold("/just-in-time.mp3");
    QTimer::singleShot(0, [&] {
        server.Release();
        while (!BassUrlStreamOpener().Ended())
            std::this_thread::yield();
        MORVEX_AUDIOVIDEO_API_Stop();
        MORVEX_AUDIOVIDEO_API_CloseFile();
    });
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
    EXPECT_EQ(BASSAPI_URLStreamHandle, 0u);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ShoutcastState, ssShoutcastNotActivated);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MediaType, MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(BassEngineInternet, SecondOpeningTakesOverFromTheFirst)
{
    // The user picks another station while the first still connects: the first opening is
    // cancelled (its failure is never shown) and the second one is what stays open.
    const QString second = ServeMp3("/second.mp3", 1);
    server.Hold("/first"); // answered with a failure once the second stream is open
    MORVEX_AUDIOVIDEO_API_ShowEngineErrors = true;
    MORVEX_AUDIOVIDEO_API_CurrentFileName = server.Url("/first");
    bool secondOpened = false;
    QTimer::singleShot(0, [&] {
        MORVEX_AUDIOVIDEO_API_Stop();
        MORVEX_AUDIOVIDEO_API_CloseFile();
        MORVEX_AUDIOVIDEO_API_CurrentFileName = second;
        secondOpened = MORVEX_AUDIOVIDEO_API_OpenFile();
        server.Release();
    });
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
    EXPECT_TRUE(secondOpened);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MediaType, MORVEX_AUDIOVIDEO_API_mtShoutcastStream);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ShoutcastState, ssShoutcastData_Available);
    EXPECT_NE(BASSAPI_URLStreamHandle, 0u);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ShoutcastStation.Load().StationAddress, second);
}

TEST_F(BassEngineInternet, StopAndReleaseGiveUpASilentStation)
{
    // The station takes the request and never answers. Stop, and the release at the program's
    // close, end the opening at once and give its connection up: the network time-out is set
    // far away, so nothing else could. Nothing is shown and nothing stays open or connecting.
    const struct {
        const char* name;
        void (*action)();
    } cases[] = {
        {"stop", [] { MORVEX_AUDIOVIDEO_API_Stop(); }},
        {"release", [] { MORVEX_AUDIOVIDEO_API_FreeAudioAPI(); }}, // last: the engine is gone after it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SilentStation station;
        ASSERT_TRUE(station.Listening());
        BASS_SetConfig(BASS_CONFIG_NET_TIMEOUT, 60000);
        MORVEX_AUDIOVIDEO_API_CurrentFileName = QString::fromStdString(station.Address());
        MORVEX_AUDIOVIDEO_API_ShowEngineErrors = true;
        const OnceConnected whenConnected(station, c.action);
        EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
        EXPECT_TRUE(station.Connected());
        EXPECT_TRUE(station.WaitUntilClientLeft());
        BassUrlStreamOpener().Shutdown(); // the opening thread has ended
        EXPECT_TRUE(ui->messages.empty());
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MediaType, MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ShoutcastState, ssShoutcastNotActivated);
        EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_StreamDownloadText.Load().isEmpty());
        EXPECT_EQ(BASSAPI_URLStreamHandle, 0u);
    }
}

TEST_F(BassEngineInternet, ReleasingTheEngineJoinsTheOpeningThread)
{
    // The program closes while a station still connects: the release waits for the opening
    // thread, and the stream that thread opens is freed instead of reaching the engine.
    MORVEX_AUDIOVIDEO_API_CurrentFileName = ServeMp3("/late.mp3", 1);
    server.Hold("/late.mp3");
    QTimer::singleShot(0, [&] {
        server.Release();
        MORVEX_AUDIOVIDEO_API_FreeAudioAPI();
    });
    MORVEX_AUDIOVIDEO_API_ShowEngineErrors = true;
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
    EXPECT_FALSE(BassUrlStreamOpener().Busy());
    EXPECT_EQ(BASSAPI_URLStreamHandle, 0u);
    // The interrupted opening leaves nothing open and no stream half-connected behind, so
    // the rest of the interrupted play routine meets no internet stream without a channel.
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ShoutcastState, ssShoutcastNotActivated);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MediaType, MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE);
    MORVEX_AUDIOVIDEO_API_Play();
    EXPECT_TRUE(ui->messages.empty());
}

} // namespace
} // namespace morvex::test
