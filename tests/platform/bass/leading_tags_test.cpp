// MP3 files led by ID3v2 tags, a cover picture of more than the layer lets a demuxer read of a
// header among them: the stream plays as the same stream without them (length, samples,
// seeking), and the title is still read; a tag that claims more than the file holds is no tag
// to skip. The pictures are holes in the files: they cost no disk.
#include "bass_test_support.h"
#include "tests/support/peak_memory.h"

#include <QFile>

#include <cstring>
#include <string>
#include <vector>

using namespace morvex::test;

namespace {

constexpr int64_t kMegabyte = int64_t(1) << 20;
constexpr uint32_t kFrames = 2 * 44100;

struct Tag {
    int version;          // 3 or 4
    unsigned char flags;  // 0x10: a footer follows the tag
    const char* title;    // none when empty
    int64_t pictureBytes; // no picture frame when 0
    int64_t claimedExtra; // what the size in the header claims beyond the tag's true size
};

// Four bytes, big-endian: of seven bits each when `syncSafe` (tag sizes, frame sizes of 2.4).
void PutSize(std::vector<unsigned char>& out, int64_t size, bool syncSafe)
{
    for (int i = 3; i >= 0; --i)
        out.push_back(syncSafe ? (size >> (7 * i)) & 0x7f : (size >> (8 * i)) & 0xff);
}

// The frame's header and its first `bytes.size()` bytes; `size` counts the bytes that follow.
void PutFrame(std::vector<unsigned char>& out, int version, const char* id, int64_t size,
              const std::vector<unsigned char>& bytes)
{
    out.insert(out.end(), id, id + 4);
    PutSize(out, size, version == 4);
    out.insert(out.end(), {0, 0});
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Appends the tag to the open file; its picture, zeros, is a hole.
void AppendTag(QFile& file, const Tag& tag)
{
    std::vector<unsigned char> frames;
    if (*tag.title) {
        std::vector<unsigned char> text = {0};
        text.insert(text.end(), tag.title, tag.title + std::strlen(tag.title));
        PutFrame(frames, tag.version, "TIT2", int64_t(text.size()), text);
    }
    const std::vector<unsigned char> picture = {0, 'i', 'm', 'a', 'g', 'e', '/', 'j', 'p', 'e', 'g', 0, 3, 0};
    if (tag.pictureBytes > 0)
        PutFrame(frames, tag.version, "APIC", int64_t(picture.size()) + tag.pictureBytes, picture);
    const int64_t size = int64_t(frames.size()) + (tag.pictureBytes > 0 ? tag.pictureBytes : 0);
    std::vector<unsigned char> header = {'I', 'D', '3', (unsigned char)tag.version, 0, tag.flags};
    PutSize(header, size + tag.claimedExtra, true);
    file.write(reinterpret_cast<const char*>(header.data()), qint64(header.size()));
    file.write(reinterpret_cast<const char*>(frames.data()), qint64(frames.size()));
    if (tag.pictureBytes > 0) {
        file.resize(file.size() + tag.pictureBytes);
        file.seek(file.size());
    }
    if (tag.flags & 0x10) {
        header[0] = '3';
        header[1] = 'D';
        header[2] = 'I';
        file.write(reinterpret_cast<const char*>(header.data()), qint64(header.size()));
    }
}

// Writes `tags` one after the other, then `stream`.
void WriteLedByTags(const std::string& path, const std::vector<Tag>& tags, const std::vector<unsigned char>& stream)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
    for (const Tag& tag : tags)
        AppendTag(file, tag);
    ASSERT_EQ(file.write(reinterpret_cast<const char*>(stream.data()), qint64(stream.size())), qint64(stream.size()));
}

class LeadingTags : public NullDeviceTest {
protected:
    void SetUp() override
    {
        NullDeviceTest::SetUp();
        ASSERT_TRUE(WriteEncoded(Path("encoded.mp3"), "libmp3lame", 44100, 2, kFrames, Sine(440, 44100, 0.5)));
        m_stream = WithoutInfoFrame(ReadFile(Path("encoded.mp3")));
        ASSERT_FALSE(m_stream.empty());
        WriteFile(Path("bare.mp3"), m_stream);
    }

    std::vector<unsigned char> m_stream;
};

} // namespace

TEST_F(LeadingTags, TheStreamPlaysAsWithoutThem)
{
    // Each but the first has the picture in a tag after others: the demuxer could not read
    // that far if they were not skipped whole. The title is in the first tag, which TagLib reads.
    const Tag picture = {4, 0, "", 65 * kMegabyte, 0};
    std::vector<Tag> many = {{3, 0, "Many", 0, 0}};
    many.resize(1000, Tag{4, 0, "", 0, 0}); // their headers cross the blocks the layer reads them in
    many.push_back(picture);
    const struct Case {
        const char* name;
        std::vector<Tag> tags;
    } cases[] = {
        {"a cover picture of 65 MB", {{4, 0, "Cover", 65 * kMegabyte, 0}}},
        {"a tag with a footer first", {{4, 0x10, "Footer", 0, 0}, picture}},
        {"a thousand tags first", many},
    };
    for (const uint32_t flags : {0u, uint32_t(BASS_STREAM_PRESCAN)}) {
        const DecodedSample bare = DecodeSample(Path("bare.mp3"), flags);
        EXPECT_NEAR(double(bare.length) / 8 / 44100, 2.0, 0.1);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (flags ? ", prescanned" : ""));
            WriteLedByTags(Path("led.mp3"), c.tags, m_stream);
            const DecodedSample led = DecodeSample(Path("led.mp3"), flags);
            EXPECT_EQ(led.length, bare.length);
            EXPECT_TRUE(led.start == bare.start);
            EXPECT_TRUE(led.afterSeek == bare.afterSeek);
            EXPECT_EQ(ReadTitle(Path("led.mp3")), c.tags.front().title);
        }
    }
}

TEST_F(LeadingTags, TagsClaimingMoreThanTheFileHoldsAreNotSkipped)
{
    const struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"a header cut short", {'I', 'D', '3', 4, 0, 0, 0}},
        {"nothing but a tag", {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Path("lying.mp3"), c.bytes);
        EXPECT_EQ(BASS_StreamCreateFile(false, Path("lying.mp3").c_str(), 0, 0, BASS_STREAM_DECODE), 0u);
        EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FILEFORM);
    }
    // A tag that claims to run past the end of the file is left to the demuxer, which finds
    // the sound after it as it can.
    WriteLedByTags(Path("lying.mp3"), {{4, 0, "Past the end", kMegabyte, int64_t(m_stream.size()) + 1}}, m_stream);
    const uint32_t h = BASS_StreamCreateFile(false, Path("lying.mp3").c_str(), 0, 0, BASS_STREAM_DECODE);
    ASSERT_NE(h, 0u) << BASS_ErrorGetCode();
    EXPECT_GT(BASS_ChannelGetLength(h, BASS_POS_BYTE), 0u);
    BASS_StreamFree(h);
}

TEST_F(LeadingTags, ACoverPictureIsNotHeldWhileTheSongPlays)
{
    WriteLedByTags(Path("cover.mp3"), {{4, 0, "Cover", 65 * kMegabyte, 0}}, m_stream);
    // Played as the player plays a song while it reads the song's tags for its playlist. Only
    // TagLib takes in the picture, once and up to the layer's bound for tags (64 MB).
    ExpectPeakGrowthBelow(100, [&] {
        const uint32_t playing = BASS_StreamCreateFile(false, Path("cover.mp3").c_str(), 0, 0, BASS_SAMPLE_FLOAT);
        ASSERT_NE(playing, 0u) << BASS_ErrorGetCode();
        ASSERT_TRUE(BASS_ChannelPlay(playing, false));
        Advance(22050);
        const uint32_t reading = BASS_StreamCreateFile(false, Path("cover.mp3").c_str(), 0, 0, BASS_STREAM_DECODE);
        ASSERT_NE(reading, 0u) << BASS_ErrorGetCode();
        for (const char* field : {"%TITL", "%ARTI", "%ALBM"})
            TAGS_Read(reading, field);
        EXPECT_STREQ(TAGS_Read(reading, "%TITL"), "Cover");
        BASS_StreamFree(reading);
        Advance(22050);
        EXPECT_EQ(BASS_ChannelIsActive(playing), uint32_t(BASS_ACTIVE_PLAYING));
        BASS_StreamFree(playing);
    });
}
