// Pictures embedded in FLAC and Ogg files, larger than the layer lets a demuxer read of a
// header: scans of 16 MB in FLAC PICTURE blocks, a cover of 65 MB in a Vorbis comment. The song
// plays, seeks and reads its title as the same song without them, and nothing takes the
// pictures in. The FLAC pictures are holes: they cost no disk.
#include "bass_test_support.h"
#include "tests/support/peak_memory.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace morvex::test;

namespace {

constexpr int64_t kMegabyte = int64_t(1) << 20;
constexpr int64_t kLargestFlacBlock = (int64_t(1) << 24) - 1;
constexpr uint32_t kFrames = 3 * 44100;
constexpr uint32_t kTakenInAtMostMb = 16; // a few megabytes of decoding; less than any one of the pictures

void PutBe32(std::vector<unsigned char>& out, uint32_t value)
{
    for (int i = 3; i >= 0; --i)
        out.push_back(uint8_t(value >> (8 * i)));
}

// The front of a FLAC PICTURE block's body (a front cover, "image/jpeg", no description, no
// sizes) for `bytes` bytes of body; the picture's own bytes follow it.
std::vector<unsigned char> PictureFront(int64_t bytes)
{
    std::vector<unsigned char> out;
    PutBe32(out, 3);
    const std::string mime = "image/jpeg";
    PutBe32(out, uint32_t(mime.size()));
    out.insert(out.end(), mime.begin(), mime.end());
    for (int i = 0; i < 5; ++i)
        PutBe32(out, 0); // description, width, height, depth, colours
    PutBe32(out, uint32_t(bytes - int64_t(out.size()) - 4));
    return out;
}

// Writes the FLAC file `flac` to `path` with `count` PICTURE blocks of `bytes` bytes each
// placed before its metadata block number `before` (past the last one: after all of them).
// The pictures' own bytes are zeros, a hole.
void WriteWithPictures(const std::string& path, const std::vector<unsigned char>& flac, int count, int64_t bytes,
                       size_t before)
{
    struct Block {
        unsigned char type;
        size_t at;
        size_t bytes; // of the body
    };
    std::vector<Block> blocks;
    size_t at = 4;
    for (bool last = false; !last;) {
        ASSERT_LE(at + 4, flac.size());
        last = (flac[at] & 0x80) != 0;
        const size_t size = size_t(flac[at + 1]) << 16 | size_t(flac[at + 2]) << 8 | flac[at + 3];
        blocks.push_back(Block{uint8_t(flac[at] & 0x7f), at + 4, size});
        at += 4 + size;
    }
    const Block picture = {6, 0, size_t(bytes)};
    blocks.insert(blocks.begin() + std::ptrdiff_t(std::min(before, blocks.size())), size_t(count), picture);

    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
    file.write("fLaC", 4);
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        const unsigned char header[] = {uint8_t(b.type | (i + 1 == blocks.size() ? 0x80 : 0)), uint8_t(b.bytes >> 16),
                                        uint8_t(b.bytes >> 8), uint8_t(b.bytes)};
        file.write(reinterpret_cast<const char*>(header), 4);
        if (b.type != 6) {
            file.write(reinterpret_cast<const char*>(flac.data() + b.at), qint64(b.bytes));
            continue;
        }
        const std::vector<unsigned char> front = PictureFront(bytes);
        file.write(reinterpret_cast<const char*>(front.data()), qint64(front.size()));
        ASSERT_TRUE(file.resize(file.size() + bytes - qint64(front.size())));
        ASSERT_TRUE(file.seek(file.size()));
    }
    ASSERT_EQ(file.write(reinterpret_cast<const char*>(flac.data() + at), qint64(flac.size() - at)),
              qint64(flac.size() - at));
}

// A METADATA_BLOCK_PICTURE comment's value: a PICTURE block's body of `bytes` bytes, in base64.
std::string PictureComment(int64_t bytes)
{
    const std::vector<unsigned char> front = PictureFront(bytes);
    QByteArray body(qsizetype(bytes), '\0');
    std::copy(front.begin(), front.end(), body.begin());
    return body.toBase64().toStdString();
}

class EmbeddedPictures : public NullDeviceTest {
protected:
    // Plays the file as the player plays a song while it reads the song's title and length for
    // its playlist, seeks it and plays on.
    void PlaySeekAndReadTags(const std::string& file, const std::string& title)
    {
        const uint32_t playing = BASS_StreamCreateFile(false, file.c_str(), 0, 0, BASS_SAMPLE_FLOAT);
        ASSERT_NE(playing, 0u) << BASS_ErrorGetCode();
        ASSERT_TRUE(BASS_ChannelPlay(playing, false));
        Advance(22050);
        const uint32_t reading = BASS_StreamCreateFile(false, file.c_str(), 0, 0, BASS_STREAM_DECODE);
        ASSERT_NE(reading, 0u) << BASS_ErrorGetCode();
        EXPECT_NEAR(BASS_ChannelBytes2Seconds(reading, BASS_ChannelGetLength(reading, BASS_POS_BYTE)), 3.0, 0.1);
        EXPECT_EQ(TAGS_Read(reading, "%TITL"), title);
        BASS_StreamFree(reading);
        ASSERT_TRUE(BASS_ChannelSetPosition(playing, BASS_ChannelSeconds2Bytes(playing, 2.0), BASS_POS_BYTE));
        const std::vector<float> out = Advance(22050);
        EXPECT_NE(*std::max_element(out.begin(), out.end()), 0.0f);
        EXPECT_EQ(BASS_ChannelIsActive(playing), uint32_t(BASS_ACTIVE_PLAYING));
        BASS_StreamFree(playing);
    }
};

} // namespace

TEST_F(EmbeddedPictures, TheSongPlaysAsWithoutThem)
{
    const struct Case {
        const char* name;
        const char* file;
        const char* encoder;
        uint32_t rate;
        int pictures;
        int64_t pictureBytes;
        size_t before;   // FLAC: the metadata block the pictures come before
        const char* key; // Ogg: the comment's key
    } cases[] = {
        // After the comment, before FFmpeg's padding block, which stays the last.
        {"eight scans in a FLAC", "song.flac", "flac", 44100, 8, kLargestFlacBlock, 2, nullptr},
        // The comment block before them is the last one kept: it becomes the last block.
        {"a cover last in a FLAC", "song.flac", "flac", 44100, 1, kMegabyte, 99, nullptr},
        {"a cover of 65 MB in an Ogg Vorbis comment", "song.ogg", "libvorbis", 44100, 1, 65 * kMegabyte, 0,
         "METADATA_BLOCK_PICTURE"},
        {"a cover in an Ogg Opus comment, its key in lower case", "song.opus", "libopus", 48000, 1, kMegabyte, 0,
         "metadata_block_picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bare = Path(std::string("bare.") + c.file);
        const std::string title = std::string("Title of ") + c.name;
        std::vector<std::pair<std::string, std::string>> tags = {{"TITLE", title}};
        ASSERT_TRUE(WriteEncoded(bare, c.encoder, c.rate, 2, kFrames, Sine(440, c.rate, 0.5), tags));
        if (c.key) {
            tags.insert(tags.begin(), {c.key, PictureComment(c.pictureBytes)});
            ASSERT_TRUE(WriteEncoded(Path(c.file), c.encoder, c.rate, 2, kFrames, Sine(440, c.rate, 0.5), tags));
            ASSERT_GT(QFile(QString::fromStdString(Path(c.file))).size(), c.pictureBytes);
        } else {
            WriteWithPictures(Path(c.file), ReadFile(bare), c.pictures, c.pictureBytes, c.before);
        }
        for (const uint32_t flags : {0u, uint32_t(BASS_STREAM_PRESCAN)}) {
            const DecodedSample expected = DecodeSample(bare, flags);
            const DecodedSample got = DecodeSample(Path(c.file), flags);
            EXPECT_EQ(got.length, expected.length);
            EXPECT_TRUE(got.start == expected.start);
            EXPECT_TRUE(got.afterSeek == expected.afterSeek);
        }
        EXPECT_EQ(ReadTitle(bare), title);
        EXPECT_EQ(ReadTitle(Path(c.file)), title);
    }
}

TEST_F(EmbeddedPictures, EightScansInAFlacAreNotTakenIn)
{
    ASSERT_TRUE(
        WriteEncoded(Path("bare.flac"), "flac", 44100, 2, kFrames, Sine(440, 44100, 0.5), {{"TITLE", "Scans"}}));
    WriteWithPictures(Path("scans.flac"), ReadFile(Path("bare.flac")), 8, kLargestFlacBlock, 2);
    ExpectPeakGrowthBelow(kTakenInAtMostMb, [&] { PlaySeekAndReadTags(Path("scans.flac"), "Scans"); });
}

TEST_F(EmbeddedPictures, ACoverInAnOggCommentIsNotTakenIn)
{
    ASSERT_TRUE(WriteEncoded(Path("cover.ogg"), "libvorbis", 44100, 2, kFrames, Sine(440, 44100, 0.5),
                             {{"TITLE", "Cover"}, {"METADATA_BLOCK_PICTURE", PictureComment(65 * kMegabyte)}}));
    ExpectPeakGrowthBelow(kTakenInAtMostMb, [&] { PlaySeekAndReadTags(Path("cover.ogg"), "Cover"); });
}

TEST_F(EmbeddedPictures, AFileCutShortWithinItsPicturesIsRefused)
{
    // Its headers claim more than the file holds: the demuxer meets the file as it is, and
    // finds no end to its headers.
    ASSERT_TRUE(WriteEncoded(Path("bare.flac"), "flac", 44100, 2, kFrames, Sine(440, 44100, 0.5)));
    WriteWithPictures(Path("cut.flac"), ReadFile(Path("bare.flac")), 1, 2 * kMegabyte, 2);
    ASSERT_TRUE(WriteEncoded(Path("cut.ogg"), "libvorbis", 44100, 2, kFrames, Sine(440, 44100, 0.5),
                             {{"METADATA_BLOCK_PICTURE", PictureComment(kMegabyte)}}));
    for (const char* name : {"cut.flac", "cut.ogg"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(QFile::resize(QString::fromStdString(Path(name)), kMegabyte));
        EXPECT_EQ(BASS_StreamCreateFile(false, Path(name).c_str(), 0, 0, BASS_STREAM_DECODE), 0u);
        EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FILEFORM);
    }
}
