// Damaged files of hundreds of megabytes (holes: they cost no disk): opening, playing and
// reading the tags of one take a bounded amount of memory, never the file whole. Each case is
// measured in a process of its own (tests/support/peak_memory.h), after the layer has opened a
// small file, so that loading the decoding libraries does not count.
#include "bass_test_support.h"
#include "tests/support/peak_memory.h"

#include <QFile>

#include <cstring>

using namespace morvex::test;

namespace {

constexpr qint64 kGigabyte = qint64(1) << 30;

// Makes the file `size` bytes long; what lies after its end now reads as zeros.
void Extend(const std::string& file, qint64 size)
{
    QFile f(QString::fromStdString(file));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(size));
}

class LargeDamagedFiles : public NullDeviceTest {
protected:
    void SetUp() override
    {
        NullDeviceTest::SetUp();
        ASSERT_TRUE(WriteEncoded(Path("sound.mp3"), "libmp3lame", 44100, 2, 44100, Sine(440, 44100, 0.5)));
        const uint32_t small = BASS_StreamCreateFile(false, Path("sound.mp3").c_str(), 0, 0, BASS_STREAM_DECODE);
        ASSERT_NE(small, 0u);
        TAGS_Read(small, "%TITL");
        BASS_StreamFree(small);
    }

    // Decodes the channel to its end; the frames it gave.
    static uint64_t DecodeToTheEnd(uint32_t channel)
    {
        std::vector<float> buffer(16384);
        uint64_t bytes = 0;
        for (;;) {
            const uint32_t got = BASS_ChannelGetData(channel, buffer.data(), uint32_t(buffer.size() * sizeof(float)));
            if (got == 0xffffffffu)
                break;
            bytes += got;
        }
        return bytes / (2 * sizeof(float));
    }
};

} // namespace

TEST_F(LargeDamagedFiles, AGigabyteOfZerosFailsToOpen)
{
    WriteFile(Path("zeros.mp3"), {});
    Extend(Path("zeros.mp3"), kGigabyte);
    ExpectPeakGrowthBelow(100, [&] {
        for (const uint32_t flags : {uint32_t(BASS_STREAM_DECODE), 0u}) {
            EXPECT_EQ(BASS_StreamCreateFile(false, Path("zeros.mp3").c_str(), 0, 0, flags), 0u);
            EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FILEFORM);
        }
    });
}

TEST_F(LargeDamagedFiles, SoundFollowedByAGigabyteOfZerosPlaysItsSoundAndEnds)
{
    QFile::copy(QString::fromStdString(Path("sound.mp3")), QString::fromStdString(Path("tail.mp3")));
    Extend(Path("tail.mp3"), kGigabyte);
    ExpectPeakGrowthBelow(100, [&] {
        // Played, and with its length counted packet by packet first.
        for (const uint32_t prescan : {0u, uint32_t(BASS_STREAM_PRESCAN)}) {
            const uint32_t channel = BASS_StreamCreateFile(false, Path("tail.mp3").c_str(), 0, 0,
                                                           BASS_STREAM_DECODE | BASS_SAMPLE_FLOAT | prescan);
            ASSERT_NE(channel, 0u) << BASS_ErrorGetCode();
            EXPECT_GE(DecodeToTheEnd(channel), 44100u);
            EXPECT_EQ(BASS_ChannelIsActive(channel), uint32_t(BASS_ACTIVE_STOPPED));
            BASS_StreamFree(channel);
        }
    });
}

TEST_F(LargeDamagedFiles, ATagClaimingHundredsOfMegabytesIsReadInPart)
{
    // An ID3v2 tag that claims 256 MB: a title frame, then nothing up to its claimed end,
    // where the sound begins. Its version (2.5) is one that FFmpeg skips by the tag's size,
    // and that TagLib reads as it reads 2.4.
    std::vector<unsigned char> tag = {'I', 'D', '3', 5, 0, 0, 0x7f, 0x7f, 0x7f, 0x7f};
    const unsigned char title[] = {'T', 'I', 'T', '2', 0, 0, 0, 6, 0, 0, 0, 'T', 'i', 't', 'l', 'e'};
    tag.insert(tag.end(), std::begin(title), std::end(title));
    const qint64 soundAt = 10 + 0x0fffffff;
    WriteFile(Path("tag.mp3"), tag);
    Extend(Path("tag.mp3"), soundAt);
    {
        QFile file(QString::fromStdString(Path("tag.mp3")));
        ASSERT_TRUE(file.open(QIODevice::Append));
        const std::vector<unsigned char> sound = ReadFile(Path("sound.mp3"));
        ASSERT_EQ(file.write(reinterpret_cast<const char*>(sound.data()), qint64(sound.size())), qint64(sound.size()));
    }
    ExpectPeakGrowthBelow(150, [&] {
        const uint32_t channel = BASS_StreamCreateFile(false, Path("tag.mp3").c_str(), 0, 0, BASS_STREAM_DECODE);
        ASSERT_NE(channel, 0u) << BASS_ErrorGetCode();
        EXPECT_STREQ(TAGS_Read(channel, "%TITL"), "Title");
        BASS_StreamFree(channel);
    });
}
