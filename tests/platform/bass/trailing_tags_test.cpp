// MP3 files followed by the tags that taggers append (ID3v1, APEv2, Lyrics3 v2, in the orders
// they write them), small ones and an APE tag with a cover of 60 MB: the stream plays as the same
// stream without them (length, samples, a seek to the middle), and the title is still read. A
// tag whose marks claim more than lies after the stream swallows none of it.
#include "bass_test_support.h"

#include <functional>
#include <string>
#include <vector>

using namespace morvex::test;

namespace {

constexpr int64_t kMegabyte = int64_t(1) << 20;

class TrailingTags : public NullDeviceTest {
protected:
    void SetUp() override
    {
        NullDeviceTest::SetUp();
        ASSERT_TRUE(WriteEncoded(Path("encoded.mp3"), "libmp3lame", 44100, 2, 2 * 44100, Sine(440, 44100, 0.5)));
        // Without FFmpeg's ID3v2 tag, which TagLib would show before those that follow.
        m_stream = WithoutInfoFrame(ReadFile(Path("encoded.mp3")), false);
        ASSERT_FALSE(m_stream.empty());
        WriteFile(Path("bare.mp3"), m_stream);
    }

    // The stream, then what `append` adds to the file.
    std::string Tagged(const std::function<void(const std::string&)>& append)
    {
        const std::string file = Path("tagged.mp3");
        WriteFile(file, m_stream);
        append(file);
        return file;
    }

    std::vector<unsigned char> m_stream;
};

} // namespace

TEST_F(TrailingTags, TheStreamPlaysAsWithoutThem)
{
    const struct Case {
        const char* name;
        std::function<void(const std::string&)> append;
        const char* title;
    } cases[] = {
        {"an ID3v1 tag", [](const std::string& f) { AppendId3v1Tag(f, "One"); }, "One"},
        {"an APE tag", [](const std::string& f) { AppendApeTag(f, "Ape"); }, "Ape"},
        {"an APE tag with a cover of 60 MB", [](const std::string& f) { AppendApeTag(f, "Cover", 60 * kMegabyte); },
         "Cover"},
        {"an APE tag, then an ID3v1 tag",
         [](const std::string& f) {
             AppendApeTag(f, "Both", 60 * kMegabyte);
             AppendId3v1Tag(f, "Both");
         },
         "Both"},
        {"lyrics, an APE tag and an ID3v1 tag",
         [](const std::string& f) {
             AppendLyrics3v2(f, "la la la");
             AppendApeTag(f, "All");
             AppendId3v1Tag(f, "All");
         },
         "All"},
        {"an ID3v1 tag, then an APE tag",
         [](const std::string& f) {
             AppendId3v1Tag(f, "After");
             AppendApeTag(f, "After");
         },
         "After"},
    };
    for (const uint32_t flags : {0u, uint32_t(BASS_STREAM_PRESCAN)}) {
        const DecodedSample bare = DecodeSample(Path("bare.mp3"), flags);
        EXPECT_NEAR(double(bare.length) / 8 / 44100, 2.0, 0.1);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (flags ? ", prescanned" : ""));
            const std::string file = Tagged(c.append);
            // The length, the first samples and those a second on, the middle of the song.
            const DecodedSample tagged = DecodeSample(file, flags);
            EXPECT_EQ(tagged.length, bare.length);
            EXPECT_TRUE(tagged.start == bare.start);
            EXPECT_TRUE(tagged.afterSeek == bare.afterSeek);
            EXPECT_EQ(ReadTitle(file), c.title);
        }
    }
}

TEST_F(TrailingTags, MarksThatClaimMoreThanFollowsTheStreamCutNothing)
{
    // The end of a tag whose beginning is not where its size puts it.
    const auto appendBytes = [](const std::string& f, const std::vector<unsigned char>& end) {
        std::vector<unsigned char> bytes = ReadFile(f);
        bytes.insert(bytes.end(), end.begin(), end.end());
        WriteFile(f, bytes);
    };
    const auto apeFooter = [&](uint32_t size, uint8_t flags) {
        std::vector<unsigned char> footer = {'A', 'P', 'E', 'T', 'A', 'G', 'E', 'X', 0xd0, 0x07, 0, 0};
        footer.insert(footer.end(), {uint8_t(size), uint8_t(size >> 8), uint8_t(size >> 16), uint8_t(size >> 24)});
        footer.insert(footer.end(), {0, 0, 0, 0, 0, 0, 0, flags}); // the item count; the flags, high byte last
        footer.resize(32, 0);
        return footer;
    };
    const uint32_t all = uint32_t(m_stream.size() + 32);
    const struct Case {
        const char* name;
        std::vector<unsigned char> end;
    } cases[] = {
        {"an APE tag that would begin before the file", apeFooter(all + 1, 0)},
        {"an APE tag whose header is not where it would be", apeFooter(all - 32, 0x80)},
        {"a Lyrics3 block whose beginning is not where it would be",
         {'0', '0', '0', '0', '2', '0', 'L', 'Y', 'R', 'I', 'C', 'S', '2', '0', '0'}},
    };
    const DecodedSample bare = DecodeSample(Path("bare.mp3"), BASS_STREAM_PRESCAN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The demuxer meets the marks as it meets any bytes after the stream.
        const DecodedSample tagged =
            DecodeSample(Tagged([&](const std::string& f) { appendBytes(f, c.end); }), BASS_STREAM_PRESCAN);
        EXPECT_GE(tagged.length, bare.length);
        EXPECT_TRUE(tagged.start == bare.start);
    }
}
