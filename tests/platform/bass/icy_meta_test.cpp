// Shoutcast metadata splitting when the network hands the bytes over in arbitrary pieces: a
// length byte, a metadata block or an audio run may be cut anywhere.
#include "platform/bass/net_icy_meta.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace morvex::bass {
namespace {

TEST(IcyMetaSplitter, AnyChunkingGivesTheSameAudioAndTitles)
{
    constexpr long kInterval = 100;
    std::string audio;
    for (int i = 0; i < 1000; ++i)
        audio += static_cast<char>(i * 7);
    // Blocks after every 100 audio bytes: a title, an empty block, an oversized one, another.
    const std::vector<std::string> metas = {"StreamTitle='One';", "", std::string(129 * 16, 'x'), "StreamTitle='Two';"};
    std::string wire;
    for (size_t i = 0; i < 10; ++i) {
        wire += audio.substr(i * kInterval, kInterval);
        std::string meta = metas[i % metas.size()];
        meta.resize((meta.size() + 15) / 16 * 16, '\0');
        wire += static_cast<char>(meta.size() / 16);
        wire += meta;
    }

    std::mt19937 random(5);
    for (int round = 0; round < 50; ++round) {
        std::string gotAudio;
        std::vector<std::string> gotMeta;
        IcyMetaSplitter splitter(
            kInterval, [&](const uint8_t* d, size_t n) { gotAudio.append(reinterpret_cast<const char*>(d), n); },
            [&](const std::string& text) { gotMeta.push_back(text); });
        for (size_t at = 0; at < wire.size();) {
            const size_t n = std::min<size_t>(wire.size() - at, 1 + random() % (round < 10 ? 3 : 300));
            splitter.Feed(reinterpret_cast<const uint8_t*>(wire.data() + at), n);
            at += n;
        }
        ASSERT_EQ(gotAudio, audio) << round;
        // Empty and oversized blocks give nothing; zero padding is cut off.
        ASSERT_EQ(gotMeta, (std::vector<std::string>{"StreamTitle='One';", "StreamTitle='Two';", "StreamTitle='One';",
                                                     "StreamTitle='Two';", "StreamTitle='One';"}))
            << round;
    }
}

} // namespace
} // namespace morvex::bass
