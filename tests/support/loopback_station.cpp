// A loopback internet radio station for trying the real program by hand (under Xvfb): the test
// suite's loopback server playing an endless quiet tone as a live WAV stream with station headers
// ("Loopback Radio") and a stream title every 8 KiB, at the pace of real time. Prints the
// station's address and serves until it is killed.
//     loopback_station
#include "tests/platform/bass/icy_meta_block.h"
#include "tests/support/loopback_http_server.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

using namespace morvex::test;

namespace {

constexpr size_t kMetaInterval = 8192;
constexpr int kRate = 44100;
constexpr size_t kFrameBytes = 4;

// One metadata interval of a quiet 440 Hz tone, continuing from frame `first`.
std::string ToneBlock(uint64_t& frame)
{
    std::string block(kMetaInterval, '\0');
    for (size_t i = 0; i < kMetaInterval / kFrameBytes; ++i, ++frame) {
        const auto v = static_cast<int16_t>(2000 * std::sin(2 * M_PI * 440.0 * double(frame) / kRate));
        for (size_t channel = 0; channel < 2; ++channel)
            std::memcpy(&block[i * kFrameBytes + channel * 2], &v, 2);
    }
    return block;
}

void Serve(int fd, const LoopbackRequest&)
{
    std::string head =
        "ICY 200 OK\r\nicy-name:Loopback Radio\r\nicy-genre:Test\r\nicy-url:http://radio.example\r\n"
        "icy-br:1411\r\ncontent-type: audio/wav\r\nicy-metaint:"
        + std::to_string(kMetaInterval) + "\r\n\r\n";
    std::string first = LiveWavHeader();
    if (!LoopbackHttpServer::Send(fd, head))
        return;
    uint64_t frame = 0;
    const auto start = std::chrono::steady_clock::now();
    for (uint64_t block = 0;; ++block) {
        // The WAV header is the start of the audio data, so it counts toward the interval.
        std::string audio = first + ToneBlock(frame);
        first.clear();
        if (!LoopbackHttpServer::Send(fd, audio.data(), kMetaInterval))
            return;
        const std::string title = "StreamTitle='Loopback Song " + std::to_string(block / 40 + 1) + "';StreamUrl='';";
        if (!LoopbackHttpServer::Send(fd, MetaBlock(title)))
            return;
        // Two seconds ahead of real time at most.
        const double sent = double(frame) / kRate;
        std::this_thread::sleep_until(start + std::chrono::duration<double>(std::max(0.0, sent - 2.0)));
    }
}

} // namespace

int main()
{
    std::signal(SIGPIPE, SIG_IGN);
    LoopbackHttpServer server(&Serve);
    if (!server.Listening())
        return 1;
    std::printf("%s\n", server.Address("/live").c_str());
    std::fflush(stdout);
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}
