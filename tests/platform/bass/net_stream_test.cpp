// Internet streams against a loopback server: Shoutcast ("ICY 200 OK") and HTTP servers with
// icy-metaint and changing titles, the download procedure's status texts, the tag blocks, the
// meta sync, refused and silent servers, an opening given up while it waits, and replies the
// layer refuses.
#include "audio_fixtures.h"
#include "icy_meta_block.h"
#include "platform/bass/bass.h"
#include "platform/bass/net_open.h"
#include "platform/bass/net_stream.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/silent_station.h"
#include "tests/support/temp_program_folder.h"

#include <sys/socket.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace morvex::bass {
namespace {

using test::Gate;
using test::LoopbackHttpServer;
using test::LoopbackRequest;
using test::MetaBlock;

// This is the number of audio bytes between metadata blocks, also announced as icy-metaint.
constexpr int kMetaInterval = 8192;
constexpr int kRate = 44100;

// Deterministic values in [-10000, 9999]. For example, i=1000 gives 31000%20000=11000, minus
// 10000, which is 1000.
int16_t PatternSample(size_t i)
{
    return static_cast<int16_t>(static_cast<int>(i * 31 % 20000) - 10000);
}

// One second of 16-bit stereo WAV of unknown length: what a live server would send.
std::string WavStream(size_t frames)
{
    std::string s;
    auto put32 = [&](uint32_t v) { s.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { s.append(reinterpret_cast<const char*>(&v), 2); };
    s += "RIFF";
    // An all-ones size marks the length as unknown, which the source reports as LengthFrames -1.
    put32(0xFFFFFFFF);
    s += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(2);
    put32(kRate);
    put32(kRate * 4);
    put16(4);
    put16(16);
    s += "data";
    put32(0xFFFFFFFF);
    // Samples are interleaved, so the index runs across both channels and the left channel gets
    // the even indices. Each frame takes 4 bytes.
    for (size_t i = 0; i < frames * 2; ++i) {
        const int16_t v = PatternSample(i);
        s.append(reinterpret_cast<const char*>(&v), 2);
    }
    return s;
}

// Records the type of every sync raised on the source. The mutex lets Count run while syncs are
// still being raised.
class CountingEvents : public ChannelEvents {
public:
    void RaiseSync(uint32_t type, uint32_t) override
    {
        std::lock_guard lock(mutex);
        syncs.push_back(type);
    }
    // A fixed handle, since these tests only count the types.
    HSTREAM Handle() const override { return 1; }
    size_t Count(uint32_t type)
    {
        std::lock_guard lock(mutex);
        return static_cast<size_t>(std::count(syncs.begin(), syncs.end(), type));
    }
    std::mutex mutex;
    std::vector<uint32_t> syncs;
};

struct StatusTexts {
    std::mutex mutex;
    std::vector<std::string> texts;
    bool ended = false;
    // A null buffer marks the end of the download. A buffer with length 0 is one NUL-terminated
    // status text. Calls with any other length are ignored.
    static void Proc(const void* buffer, uint32_t length, void* user)
    {
        auto* self = static_cast<StatusTexts*>(user);
        std::lock_guard lock(self->mutex);
        if (!buffer)
            self->ended = true;
        else if (length == 0)
            self->texts.emplace_back(static_cast<const char*>(buffer));
    }
};

// Walks a block of NUL-terminated strings until an empty one, so "a\0b\0\0" gives {"a", "b"}. A
// null block gives an empty vector.
std::vector<std::string> SplitBlock(const char* block)
{
    std::vector<std::string> lines;
    for (const char* p = block; p && *p; p += std::strlen(p) + 1)
        lines.emplace_back(p);
    return lines;
}

class NetStreamTest : public ::testing::Test {
protected:
    // The network timeout for every test. Tests that need a different one set it in their own
    // body.
    void SetUp() override { BASS_SetConfig(BASS_CONFIG_NET_TIMEOUT, 10000); }
};

// The stream is served in two halves: the first (title A, repeated) before the test has
// attached its sync counter, the second after, with a repeated title, a new one, an oversized
// metadata block that must be skipped, and a last new title.
TEST_F(NetStreamTest, ShoutcastAndHttpServersGiveTagsTitlesAndExactAudio)
{
    // Two seconds of audio: a 44-byte header plus 2*44100*4 sample bytes, 352844 bytes in all.
    const size_t frames = kRate * 2;
    const std::string audio = WavStream(frames);
    // The same stream is served once as a Shoutcast reply and once as an HTTP reply, and its
    // header lines must land in the ICY or HTTP tag block accordingly.
    for (const char* status : {"ICY 200 OK", "HTTP/1.0 200 OK"}) {
        SCOPED_TRACE(status);
        Gate gate;
        const std::vector<std::string> headers = {status,
                                                  "icy-name: Loopback Radio",
                                                  "icy-genre:Test",
                                                  "icy-pub:1",
                                                  "icy-br:1411",
                                                  "content-type: audio/wav",
                                                  "icy-metaint:" + std::to_string(kMetaInterval)};
        LoopbackHttpServer server([&](int fd, const LoopbackRequest& request) {
            // The source must ask for metadata, or the blocks would be unexpected in the audio.
            EXPECT_EQ(request.Header("Icy-MetaData"), "1");
            std::string reply;
            for (const std::string& h : headers)
                reply += h + "\r\n";
            LoopbackHttpServer::Send(fd, reply + "\r\n");
            size_t at = 0;
            int block = 0;
            // Audio goes out in runs of kMetaInterval bytes, each full run followed by one
            // metadata block. The final partial run ends the reply with no block after it.
            while (at < audio.size()) {
                const size_t n = std::min<size_t>(kMetaInterval, audio.size() - at);
                if (!LoopbackHttpServer::Send(fd, audio.data() + at, n))
                    return;
                at += n;
                if (n < kMetaInterval)
                    break;
                // 352844 bytes hold 43 full runs, so half is 21. Blocks 0 to 22 alternate Song A
                // with empty blocks, 23 and 24 carry Song B, 25 carries the oversized block, and
                // 26 to 42 carry Song C.
                const int half = static_cast<int>(audio.size() / kMetaInterval / 2);
                // The server holds here until the test has checked the opening and attached its
                // counter, so only title A is seen before then.
                if (block == half)
                    gate.Wait();
                std::string meta;
                if (block < half + 2)
                    meta = block % 2 ? MetaBlock("") : MetaBlock("StreamTitle='Song A';StreamUrl='';");
                else if (block < half + 4)
                    meta = MetaBlock("StreamTitle='Song B';StreamUrl='';");
                else if (block == half + 4)
                    meta = MetaBlock("StreamTitle='Too long';", 255 * 16);
                else
                    meta = MetaBlock("StreamTitle='Song C';StreamUrl='';");
                if (!LoopbackHttpServer::Send(fd, meta))
                    return;
                ++block;
            }
        });

        StatusTexts status_texts;
        int error = -1;
        // BASS_STREAM_STATUS has each header line passed to the proc as a status text, and error
        // must come back 0 on success.
        auto source = NetSource::Open(server.Address(), BASS_STREAM_STATUS, &StatusTexts::Proc, &status_texts, error);
        ASSERT_TRUE(source);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(source->Format().rate, 44100u);
        EXPECT_EQ(source->Format().channels, 2u);
        // A live stream has no length, which is reported as -1.
        EXPECT_EQ(source->LengthFrames(), -1);
        ASSERT_TRUE(source->Tags(BASS_TAG_META));
        EXPECT_STREQ(source->Tags(BASS_TAG_META), "StreamTitle='Song A';StreamUrl='';");
        const bool icy = std::strncmp(status, "ICY", 3) == 0;
        // The header lines, status line first, form the ICY block for an ICY reply and the HTTP
        // block otherwise. The other block must be absent.
        EXPECT_EQ(SplitBlock(source->Tags(icy ? BASS_TAG_ICY : BASS_TAG_HTTP)), headers);
        EXPECT_EQ(source->Tags(icy ? BASS_TAG_HTTP : BASS_TAG_ICY), nullptr);
        {
            std::lock_guard lock(status_texts.mutex);
            EXPECT_EQ(status_texts.texts, headers);
        }

        CountingEvents events;
        // Attached before the gate opens, so only changes in the second half count. The repeated
        // Song A of block 22 is not one, which leaves Song B and Song C.
        source->Attach(&events);
        gate.Open();

        std::vector<float> got;
        std::vector<float> block(4096 * 2);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Read may give fewer frames than asked, so the loop runs until the end or a 60 second
        // deadline.
        while (!source->Ended() && std::chrono::steady_clock::now() < deadline) {
            const size_t n = source->Read(block.data(), 4096);
            got.insert(got.end(), block.begin(), block.begin() + static_cast<ptrdiff_t>(n * 2));
        }
        ASSERT_TRUE(source->Ended());
        ASSERT_EQ(got.size(), frames * 2);
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], PatternSample(i) / 32768.0f) << i;
        EXPECT_EQ(events.Count(BASS_SYNC_META), 2u); // Song B and Song C
        EXPECT_STREQ(source->Tags(BASS_TAG_META), "StreamTitle='Song C';StreamUrl='';");
        // Freeing the source must end the status proc with its null buffer.
        source.reset();
        std::lock_guard lock(status_texts.mutex);
        EXPECT_TRUE(status_texts.ended);
    }
}

// This sync callback adds one to the atomic counter passed as user.
void CountSync(HSYNC, HCHANNEL, uint32_t, void* user)
{
    static_cast<std::atomic<int>*>(user)->fetch_add(1);
}

// Through the layer's functions: a decoding internet stream with its tags and the meta sync.
TEST_F(NetStreamTest, StreamCreateUrlGivesAChannelWithTagsAndSyncs)
{
    const std::string audio = WavStream(kRate * 2);
    Gate gate;
    // The same 352844 bytes again, with title A after runs 0 to 23 and B from run 24 on. The wait
    // at 24 keeps B back until the sync is set, so exactly one change is seen.
    LoopbackHttpServer server([&](int fd, const LoopbackRequest&) {
        LoopbackHttpServer::Send(fd, "ICY 200 OK\r\nicy-name:Loop\r\nicy-metaint:" + std::to_string(kMetaInterval)
                                         + "\r\n\r\n");
        size_t at = 0;
        for (int block = 0; at < audio.size(); ++block) {
            const size_t n = std::min<size_t>(kMetaInterval, audio.size() - at);
            // A failed send or the final partial run ends the reply.
            if (!LoopbackHttpServer::Send(fd, audio.data() + at, n) || n < kMetaInterval)
                return;
            at += n;
            // Enough before the gate for the demuxer's probe and the first buffer.
            if (block == 24)
                gate.Wait();
            const char* title = block < 24 ? "StreamTitle='A';" : "StreamTitle='B';";
            if (!LoopbackHttpServer::Send(fd, MetaBlock(title)))
                return;
        }
    });
    StatusTexts texts;
    const HSTREAM stream =
        BASS_StreamCreateURL(server.Address().c_str(), 0, BASS_STREAM_DECODE | BASS_SAMPLE_FLOAT | BASS_STREAM_STATUS,
                             &StatusTexts::Proc, &texts);
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    EXPECT_EQ(BASS_ChannelGetLength(stream, BASS_POS_BYTE), ~uint64_t(0)); // live: no length
    EXPECT_EQ(SplitBlock(BASS_ChannelGetTags(stream, BASS_TAG_ICY)),
              (std::vector<std::string>{"ICY 200 OK", "icy-name:Loop", "icy-metaint:8192"}));
    EXPECT_EQ(BASS_ChannelGetTags(stream, BASS_TAG_HTTP), nullptr);
    ASSERT_TRUE(BASS_ChannelGetTags(stream, BASS_TAG_META));
    EXPECT_STREQ(BASS_ChannelGetTags(stream, BASS_TAG_META), "StreamTitle='A';");
    // The meta text also reads as a tag block: a reader that takes it for one stops at its end.
    EXPECT_EQ(SplitBlock(BASS_ChannelGetTags(stream, BASS_TAG_META)), (std::vector<std::string>{"StreamTitle='A';"}));
    std::atomic<int> syncs{0};
    ASSERT_NE(BASS_ChannelSetSync(stream, BASS_SYNC_META, 0, &CountSync, &syncs), 0u);
    gate.Open();

    std::vector<float> block(4096);
    size_t floats = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (BASS_ChannelIsActive(stream) != BASS_ACTIVE_STOPPED && std::chrono::steady_clock::now() < deadline) {
        // GetData returns a byte count, or all ones at the end or on error. Each float is 4 bytes.
        const uint32_t n = BASS_ChannelGetData(stream, block.data(), static_cast<uint32_t>(block.size() * 4));
        if (n != 0xFFFFFFFFu)
            floats += n / 4;
    }
    // 2 seconds × 2 channels × 44100 floats: exactly the audio sent.
    EXPECT_EQ(floats, static_cast<size_t>(kRate) * 4);
    EXPECT_EQ(syncs.load(), 1);
    EXPECT_STREQ(BASS_ChannelGetTags(stream, BASS_TAG_META), "StreamTitle='B';");
    EXPECT_TRUE(BASS_StreamFree(stream));

    // A short timeout keeps this failing connection quick. Port 1 on loopback is expected to give
    // BASS_ERROR_NONET.
    BASS_SetConfig(BASS_CONFIG_NET_TIMEOUT, 300);
    EXPECT_EQ(BASS_StreamCreateURL("http://127.0.0.1:1/", 0, 0, nullptr, nullptr), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_NONET);
}

// A chained Ogg stream (one logical bitstream after another, as Ogg radio stations send a new
// song): the comments are there from the start and the Ogg sync fires once per new bitstream.
TEST_F(NetStreamTest, ChainedOggRaisesTheOggSync)
{
    test::TempProgramFolder folder;
    const std::string first = folder.File("a.ogg").toStdString();
    const std::string second = folder.File("b.ogg").toStdString();
    // The test is skipped when no Vorbis encoder is available.
    if (!test::WriteEncoded(first, "libvorbis", kRate, 2, kRate, test::Sine(440, kRate, 0.5))
        || !test::WriteEncoded(second, "libvorbis", kRate, 2, kRate, test::Sine(880, kRate, 0.5)))
        GTEST_SKIP() << "no Vorbis encoder";
    // Two whole Ogg files back to back make a chained stream of two logical bitstreams.
    std::vector<unsigned char> chained = test::ReadFile(first);
    const std::vector<unsigned char> next = test::ReadFile(second);
    chained.insert(chained.end(), next.begin(), next.end());
    Gate gate;
    LoopbackHttpServer server([&](int fd, const LoopbackRequest&) {
        LoopbackHttpServer::Send(fd, "HTTP/1.0 200 OK\r\ncontent-type: application/ogg\r\n\r\n");
        // half is the first file's size, so the gate holds back exactly the second bitstream until
        // the events are attached.
        const size_t half = test::ReadFile(first).size();
        LoopbackHttpServer::Send(fd, chained.data(), half);
        gate.Wait();
        LoopbackHttpServer::Send(fd, chained.data() + half, chained.size() - half);
    });
    int error = 0;
    auto source = NetSource::Open(server.Address(), 0, nullptr, nullptr, error);
    ASSERT_TRUE(source) << error;
    EXPECT_EQ(source->Format().ctype, static_cast<uint32_t>(BASS_CTYPE_STREAM_OGG));
    // The first bitstream's comment headers arrive before the gate, so the comments exist on
    // opening.
    ASSERT_TRUE(source->Tags(BASS_TAG_OGG));
    const std::vector<std::string> comments = SplitBlock(source->Tags(BASS_TAG_OGG));
    EXPECT_TRUE(std::any_of(comments.begin(), comments.end(), [](const std::string& c) {
        // The encoder comment's key is accepted in either case.
        return c.rfind("encoder=", 0) == 0 || c.rfind("ENCODER=", 0) == 0;
    }));
    CountingEvents events;
    source->Attach(&events);
    gate.Open();
    std::vector<float> block(4096 * 2);
    size_t frames = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!source->Ended() && std::chrono::steady_clock::now() < deadline)
        frames += source->Read(block.data(), 4096);
    // Each file is one second long, so about 2*kRate frames are expected, within 5%.
    EXPECT_NEAR(static_cast<double>(frames), 2.0 * kRate, kRate * 0.05);
    // One change is expected: the start of the second bitstream.
    EXPECT_EQ(events.Count(BASS_SYNC_OGG_CHANGE), 1u);
}

TEST_F(NetStreamTest, RefusedConnectionFailsWithNoConnection)
{
    // Nothing listens on this port, so both schemes must fail to connect.
    const std::string port = std::to_string(LoopbackHttpServer::UnusedPort());
    for (const char* scheme : {"http", "mms"}) {
        int error = 0;
        const std::string url = std::string(scheme) + "://127.0.0.1:" + port + "/";
        EXPECT_FALSE(NetSource::Open(url, 0, nullptr, nullptr, error)) << url;
        EXPECT_EQ(error, BASS_ERROR_NONET) << url;
    }
}

TEST_F(NetStreamTest, SilentServerTimesOut)
{
    // With a 300 ms timeout, the server reads but never replies until the client closes.
    BASS_SetConfig(BASS_CONFIG_NET_TIMEOUT, 300);
    LoopbackHttpServer server([](int fd, const LoopbackRequest&) {
        char c;
        while (::recv(fd, &c, 1, 0) > 0) {
        }
    });
    int error = 0;
    EXPECT_FALSE(NetSource::Open(server.Address(), 0, nullptr, nullptr, error));
    EXPECT_EQ(error, BASS_ERROR_TIMEOUT);
}

// A stop ends the opening whichever wait it is in, and gives its connection up. The network
// time-out is far away: only the stop can end these openings.
TEST_F(NetStreamTest, StopEndsTheOpeningWhereverItWaits)
{
    // A 60 second timeout means only the stop can end the opening within the test.
    BASS_SetConfig(BASS_CONFIG_NET_TIMEOUT, 60000);
    const struct {
        const char* name;
        const char* scheme;
        std::string head;
    } cases[] = {
        {"no reply", "http", ""},
        {"a reply's headers, then no audio", "http", "ICY 200 OK\r\ncontent-type: audio/mpeg\r\n\r\n"},
        {"mms, no reply", "mms", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::SilentStation station(c.head);
        ASSERT_TRUE(station.Listening());
        std::stop_source stop;
        // It starts nonzero, so a 0 shows that StreamCreateURL itself returned failure.
        HSTREAM handle = 1;
        int error = 0;
        std::thread opening([&] {
            handle =
                StreamCreateURL(station.Address("/stream", c.scheme).c_str(), 0, nullptr, nullptr, stop.get_token());
            // The error code is read right after the call, on the same thread.
            error = BASS_ErrorGetCode();
        });
        // The stop comes only once the station has the connection, so it interrupts a wait rather
        // than a connect.
        EXPECT_TRUE(station.WaitUntilConnected());
        stop.request_stop();
        opening.join();
        EXPECT_EQ(handle, 0u);
        EXPECT_EQ(error, BASS_ERROR_NONET);
        // The station must see the client leave, showing that the connection was given up.
        EXPECT_TRUE(station.WaitUntilClientLeft());
    }
}

TEST_F(NetStreamTest, UnacceptableRepliesAreRefused)
{
    // 400 lines of about 55 bytes each make a header block of roughly 22 KB, which must be refused
    // as oversized.
    std::string manyHeaders;
    for (int i = 0; i < 400; ++i)
        manyHeaders += "x-filler-" + std::to_string(i) + ": " + std::string(40, 'x') + "\r\n";
    const struct {
        const char* name;
        std::string reply;
        int error;
    } cases[] = {
        {"oversized header block", "ICY 200 OK\r\n" + manyHeaders + "\r\n", BASS_ERROR_FILEFORM},
        {"metaint zero", "ICY 200 OK\r\nicy-metaint:0\r\n\r\n", BASS_ERROR_FILEFORM},
        {"metaint huge", "ICY 200 OK\r\nicy-metaint:99999999\r\n\r\n", BASS_ERROR_FILEFORM},
        {"metaint not a number", "HTTP/1.0 200 OK\r\nicy-metaint:8k\r\n\r\n", BASS_ERROR_FILEFORM},
        {"not found", "HTTP/1.0 404 Not Found\r\n\r\n", BASS_ERROR_FILEOPEN},
        {"not audio", "HTTP/1.0 200 OK\r\ncontent-type: text/html\r\n\r\n<html>nothing</html>", BASS_ERROR_FILEFORM},
    };
    // Each case gets a fresh server that sends its reply and then closes.
    for (const auto& c : cases) {
        LoopbackHttpServer server([&](int fd, const LoopbackRequest&) { LoopbackHttpServer::Send(fd, c.reply); });
        int error = 0;
        EXPECT_FALSE(NetSource::Open(server.Address(), 0, nullptr, nullptr, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}

TEST_F(NetStreamTest, OtherSchemesAreRefused)
{
    // None of these is accepted as a network URL. All fail with BASS_ERROR_FILEOPEN, including the
    // empty one.
    for (const char* url : {"file:///etc/passwd", "gopher://127.0.0.1/", "", "scp://127.0.0.1/x"}) {
        int error = 0;
        EXPECT_FALSE(NetSource::Open(url, 0, nullptr, nullptr, error)) << url;
        EXPECT_EQ(error, BASS_ERROR_FILEOPEN) << url;
    }
}

} // namespace
} // namespace morvex::bass
