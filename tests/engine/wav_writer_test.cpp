// The WAV writer's file: header bytes, sample conversion, sizes after closing, files that cannot
// be created, the size limit and the format check between channels.
#include "engine/wav_writer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace morvex;

namespace {

// Opens the finished file read-only and returns all its bytes; a failed open adds a non-fatal
// failure and the result is empty.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Reads four bytes at the offset as little-endian, the byte order of WAV header fields; the caller
// must keep at + 4 within the array.
uint32_t U32At(const QByteArray& b, int at)
{
    return qFromLittleEndian<uint32_t>(b.constData() + at);
}

uint16_t U16At(const QByteArray& b, int at)
{
    return qFromLittleEndian<uint16_t>(b.constData() + at);
}

} // namespace

TEST(WavWriter, HeaderBytes)
{
    // With 2 channels, 44100 Hz and 16 bits the byte rate is 2 × 44100 × 2 = 176400 and each frame
    // takes 4 bytes; before any sample the data size is 0 and the RIFF size 36.
    const auto b = WaveHeaderBytes(MakeWaveHeader(2, 44100, 16));
    const QByteArray bytes(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size()));
    const QByteArray expected = QByteArray::fromHex(
        "52494646"
        "24000000"
        "57415645666d7420"
        "10000000"
        "0100"
        "0200"
        "44ac0000"
        "10b10200"
        "0400"
        "1000"
        "64617461"
        "00000000");
    EXPECT_EQ(bytes.toHex(), expected.toHex());
    // Eight-bit mono gives 1 × 22050 × 1 = 22050 bytes a second and one byte a frame.
    const WAVHDR mono8 = MakeWaveHeader(1, 22050, 8);
    EXPECT_EQ(mono8.BytesPerSecond, 22050u);
    EXPECT_EQ(mono8.BlockAlign, 1);
}

TEST(WavWriter, SampleConversionTruncatesAndClamps)
{
    struct Case {
        float in;
        int16_t out;
    };
    // The cases fit a scale of 32768 with truncation toward zero: 0.5 gives 16384, -0.00005 gives
    // -1.6 and so -1, 0.99999 gives 32767.7 and so 32767; 1.0 would give 32768 and is clamped to
    // 32767, infinity clamps too, and NaN yields 0.
    for (const Case& c :
         {Case{0.0f, 0}, Case{0.5f, 16384}, Case{-0.5f, -16384}, Case{1.0f, 32767}, Case{-1.0f, -32768},
          Case{2.0f, 32767}, Case{-7.0f, -32768}, Case{0.00002f, 0}, Case{-0.00005f, -1}, Case{0.99999f, 32767},
          Case{std::numeric_limits<float>::infinity(), 32767}, Case{std::numeric_limits<float>::quiet_NaN(), 0}})
        EXPECT_EQ(FloatToPcm16(c.in), c.out) << c.in;
}

TEST(WavWriter, OneSecondOfStereoGivesExactSizes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.wav");
    WaveFileWriter writer;
    ASSERT_TRUE(writer.Open(path, 2, 44100));
    // 441 stereo frames a block, written 100 times, make 44100 frames, one second; at 2 channels
    // and 2 bytes a sample that is 176400 data bytes.
    std::vector<float> block(2 * 441);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = (i % 2 ? -0.25f : 0.5f);
    for (int i = 0; i < 100; ++i)
        writer.Write(block.data(), block.size());
    EXPECT_EQ(writer.DataBytes(), 176400u);
    writer.Close();
    EXPECT_FALSE(writer.IsOpen());

    // Offsets follow the 44-byte header: 4 holds the data size plus 36, 22 the channels, 24 the
    // rate, 34 the bits, 40 the data size, and samples start at 44, alternating 0.5 → 16384 and
    // -0.25 → -8192.
    const QByteArray file = ReadAll(path);
    ASSERT_EQ(file.size(), 44 + 176400);
    EXPECT_EQ(U32At(file, 40), 176400u);
    EXPECT_EQ(U32At(file, 4), 176400u + 36);
    EXPECT_EQ(U16At(file, 22), 2);
    EXPECT_EQ(U32At(file, 24), 44100u);
    EXPECT_EQ(U16At(file, 34), 16);
    EXPECT_EQ(static_cast<int16_t>(U16At(file, 44)), 16384);
    EXPECT_EQ(static_cast<int16_t>(U16At(file, 46)), -8192);
    EXPECT_EQ(static_cast<int16_t>(U16At(file, file.size() - 2)), -8192);
}

TEST(WavWriter, StaysClosedWhenTheFileCannotBeCreated)
{
    QTemporaryDir dir;
    WaveFileWriter writer;
    // The subfolder does not exist, so creating the file fails; the writer must then ignore Write,
    // refuse any format and still accept Close.
    EXPECT_FALSE(writer.Open(dir.filePath("missing/folder/out.wav"), 2, 44100));
    EXPECT_FALSE(writer.IsOpen());
    const float samples[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    writer.Write(samples, 4);
    EXPECT_EQ(writer.DataBytes(), 0u);
    EXPECT_FALSE(writer.AcceptFormat(2, 44100));
    writer.Close();
}

TEST(WavWriter, StopsAtTheSizeLimitOnWholeFrames)
{
    // The limit leaves 36 bytes for the RIFF size field and rounds down to whole frames:
    // 0xFFFFFFFF - 36 = 0xFFFFFFDB becomes 0xFFFFFFD8 for 4-byte frames and 0xFFFFFFDA for 2-byte
    // frames.
    EXPECT_EQ(MaxWaveDataBytes(4), 0xFFFFFFD8u);
    EXPECT_EQ(MaxWaveDataBytes(2), 0xFFFFFFDAu);
    EXPECT_LE(uint64_t{MaxWaveDataBytes(4)} + 36, uint64_t{UINT32_MAX});

    QTemporaryDir dir;
    const QString path = dir.filePath("limit.wav");
    WaveFileWriter writer(10); // room for two stereo frames (8 bytes) only
    ASSERT_TRUE(writer.Open(path, 2, 8000));
    const float samples[6] = {0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f};
    // Three 4-byte frames against a 10-byte limit: only two fit, the third is dropped whole, and
    // the second call adds nothing.
    writer.Write(samples, 6);
    writer.Write(samples, 6);
    EXPECT_EQ(writer.DataBytes(), 8u);
    writer.Close();
    const QByteArray file = ReadAll(path);
    EXPECT_EQ(file.size(), 44 + 8);
    EXPECT_EQ(U32At(file, 40), 8u);
}

TEST(WavWriter, HeaderFollowsTheFirstChannelAndRefusesAnotherFormatLater)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("format.wav");
    WaveFileWriter writer;
    ASSERT_TRUE(writer.Open(path, 2, 44100));
    ASSERT_TRUE(writer.AcceptFormat(1, 22050)); // nothing written yet: the header follows
    const float samples[3] = {0.5f, 0.5f, 0.5f};
    // Three mono samples of 2 bytes make 6 data bytes, so the file is 44 + 6 = 50 bytes.
    writer.Write(samples, 3);
    EXPECT_TRUE(writer.AcceptFormat(1, 22050));
    // Once data is written the format is fixed: the same one is still accepted, the one given to
    // Open is not.
    EXPECT_FALSE(writer.AcceptFormat(2, 44100));
    writer.Close();
    const QByteArray file = ReadAll(path);
    EXPECT_EQ(U16At(file, 22), 1);
    EXPECT_EQ(U32At(file, 24), 22050u);
    // Byte rate and frame size follow the accepted format: 22050 × 1 × 2 = 44100 and 2.
    EXPECT_EQ(U32At(file, 28), 44100u);
    EXPECT_EQ(U16At(file, 32), 2);
    EXPECT_EQ(U32At(file, 40), 6u);
    EXPECT_EQ(file.size(), 50);
}
