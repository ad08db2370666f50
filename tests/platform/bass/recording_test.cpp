// Recording from the null capture device on its manual clock: inputs, the paused start, the
// layer's own WAV writer, an external encoder program, and an encoder that exits at once.
#include "platform/bass/bass.h"
#include "platform/bass/encode_start.h"
#include "platform/bass/record_devices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

namespace morvex::bass {
namespace {

// Goes on while the channel's encoder runs, as the engine's recording procedure does.
bool WhileEncoding(HRECORD handle, const void*, uint32_t length, void* user)
{
    // Counts the bytes delivered. Returning false ends the recording once the channel's encoder
    // has stopped.
    static_cast<std::atomic<uint32_t>*>(user)->fetch_add(length);
    return BASS_Encode_IsActive(handle) != BASS_ENCODE_STOPPED;
}

// Each test records from the null capture device. It is switched on before init and off after
// free, so no state carries over between tests.
class RecordingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        capture::UseNullDevice(true, true);
        ASSERT_TRUE(BASS_RecordInit(-1));
    }
    void TearDown() override
    {
        BASS_RecordFree();
        capture::UseNullDevice(false, false);
    }
    // Half a second in blocks of 10 ms.
    static void RecordHalfSecond()
    {
        // 50 × 441 = 22050 frames, half a second at 44100 Hz.
        for (int i = 0; i < 50; ++i)
            capture::AdvanceNullClock(441);
    }
    static QByteArray ReadAll(const QString& path)
    {
        QFile f(path);
        // A missing file gives an empty array, so the size checks fail instead of reading past the
        // end.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Copies 4 bytes at the offset into a native integer. This matches the WAV's little-endian
    // fields on little-endian hosts.
    static uint32_t Le32(const QByteArray& b, int at)
    {
        uint32_t v;
        std::memcpy(&v, b.constData() + at, 4);
        return v;
    }
    // The 16-bit samples after a 44-byte header follow the null device's tone on both channels.
    static void ExpectTone(const QByteArray& wav, size_t frames)
    {
        // A 44-byte header plus 4 bytes per 16-bit stereo frame. For example, 22050 frames give
        // 88244 bytes.
        ASSERT_EQ(static_cast<size_t>(wav.size()), 44 + frames * 4);
        for (size_t f = 0; f < frames; ++f) {
            // The tone is scaled by 32768, and a tolerance of 1 absorbs rounding.
            const int expected = static_cast<int>(std::lround(capture::NullToneSample(f, 44100) * 32768.0f));
            for (int c = 0; c < 2; ++c) {
                int16_t v;
                std::memcpy(&v, wav.constData() + 44 + f * 4 + c * 2, 2);
                ASSERT_NEAR(v, expected, 1) << f;
            }
        }
    }

    QTemporaryDir m_dir;
};

TEST_F(RecordingTest, InputsAreTheCaptureDevices)
{
    // SetUp has already initialised recording, so a second init fails.
    EXPECT_FALSE(BASS_RecordInit(-1));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ALREADY);
    ASSERT_TRUE(BASS_RecordGetInputName(0));
    EXPECT_STREQ(BASS_RecordGetInputName(0), "Null capture (test tone)");
    EXPECT_EQ(BASS_RecordGetInputName(1), nullptr);
    float volume = -1;
    const uint32_t input = BASS_RecordGetInput(0, &volume);
    EXPECT_EQ(input & BASS_INPUT_TYPE_MASK, 0u); // the engine names this type "undefined"
    // An index past the only input returns 0xFFFFFFFF.
    EXPECT_EQ(BASS_RecordGetInput(1, &volume), 0xFFFFFFFFu);
    // The engine switches inputs off until a call fails, then one on.
    EXPECT_TRUE(BASS_RecordSetInput(0, BASS_INPUT_OFF, -1));
    EXPECT_FALSE(BASS_RecordSetInput(1, BASS_INPUT_OFF, -1));
    EXPECT_TRUE(BASS_RecordSetInput(0, BASS_INPUT_ON, -1));
    EXPECT_EQ(BASS_RecordGetInput(0, nullptr) & BASS_INPUT_OFF, 0u);
}

TEST_F(RecordingTest, WavWriterRecordsHalfASecond)
{
    std::atomic<uint32_t> delivered{0};
    // BASS_RECORD_PAUSE makes the channel start paused, so no data flows until it is played.
    const HRECORD handle = BASS_RecordStart(44100, 2, BASS_RECORD_PAUSE, &WhileEncoding, &delivered);
    ASSERT_NE(handle, 0u);
    // A blank in the name checks that the path reaches the writer whole.
    const QString path = m_dir.filePath("rec ording.wav");
    ASSERT_NE(BASS_Encode_Start(handle, path.toUtf8().constData(),
                                BASS_ENCODE_PCM | BASS_ENCODE_AUTOFREE | BASS_ENCODE_FP_16BIT, nullptr, nullptr),
              0u);
    // Paused until played: nothing is captured.
    capture::AdvanceNullClock(441);
    EXPECT_EQ(delivered.load(), 0u);
    EXPECT_EQ(BASS_ChannelIsActive(handle), BASS_ACTIVE_PAUSED);
    ASSERT_TRUE(BASS_ChannelPlay(handle, false));
    EXPECT_EQ(BASS_ChannelIsActive(handle), BASS_ACTIVE_PLAYING);
    RecordHalfSecond();
    // No float flag means 16-bit stereo: 22050 frames × 4 bytes.
    EXPECT_EQ(delivered.load(), 22050u * 4);
    // Stopping frees the channel and completes the file.
    ASSERT_TRUE(BASS_ChannelStop(handle));
    EXPECT_EQ(BASS_ChannelIsActive(handle), BASS_ACTIVE_STOPPED);
    // The channel is gone after the stop, so the handle error is set.
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);

    const QByteArray wav = ReadAll(path);
    ASSERT_GE(wav.size(), 44);
    EXPECT_EQ(wav.left(4), "RIFF");
    // The RIFF size at offset 4 is the file size less 8. The rate is at offset 24 and the data
    // size at offset 40.
    EXPECT_EQ(Le32(wav, 4), static_cast<uint32_t>(wav.size() - 8));
    EXPECT_EQ(Le32(wav, 24), 44100u);
    EXPECT_EQ(Le32(wav, 40), 22050u * 4);
    ExpectTone(wav, 22050);
}

TEST_F(RecordingTest, ExternalEncoderReceivesHeaderAndSamples)
{
    std::atomic<uint32_t> delivered{0};
    const HRECORD handle =
        BASS_RecordStart(44100, 2, uint32_t{BASS_SAMPLE_FLOAT} | BASS_RECORD_PAUSE, &WhileEncoding, &delivered);
    ASSERT_NE(handle, 0u);
    // The output name holds blanks, both quotes and shell syntax: it stays one argument.
    const QString out = m_dir.filePath("out \"file\" 'x' $(touch y).raw");
    const HENCODE encoder =
        EncodeStartTemplate(handle, std::string(MORVEX_FAKE_ENCODER) + " copy %outputfile%",
                            {{"%outputfile%", out.toStdString()}}, BASS_ENCODE_AUTOFREE | BASS_ENCODE_FP_16BIT);
    ASSERT_NE(encoder, 0u);
    EXPECT_EQ(BASS_Encode_IsActive(encoder), BASS_ENCODE_ACTIVE);
    // The encoder also shows as active when queried through the channel handle.
    EXPECT_EQ(BASS_Encode_IsActive(handle), BASS_ENCODE_ACTIVE);
    ASSERT_TRUE(BASS_ChannelPlay(handle, false));
    RecordHalfSecond();
    EXPECT_EQ(delivered.load(), 22050u * 8); // the recording procedure gets floats
    ASSERT_TRUE(BASS_Encode_Stop(handle));   // waits for the encoder to finish
    EXPECT_EQ(BASS_Encode_IsActive(encoder), BASS_ENCODE_STOPPED);
    BASS_ChannelStop(handle);

    // A file named y in either folder would mean the $(touch y) in the name had run as a command.
    EXPECT_FALSE(QFile::exists(m_dir.filePath("y")));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("y")));
    const QByteArray wav = ReadAll(out);
    ASSERT_GE(wav.size(), 44);
    EXPECT_EQ(wav.left(4), "RIFF");
    // 0xFFFFFFFF − 36 as the data size marks a stream whose length was not known when the header
    // was sent.
    EXPECT_EQ(Le32(wav, 40), 0xFFFFFFFFu - 36); // a stream of unknown length
    ExpectTone(wav, 22050);
}

TEST_F(RecordingTest, EncoderThatExitsAtOnceEndsTheRecording)
{
    std::atomic<uint32_t> delivered{0};
    // Without the pause flag, the channel plays at once.
    const HRECORD handle = BASS_RecordStart(44100, 2, 0, &WhileEncoding, &delivered);
    ASSERT_NE(handle, 0u);
    const std::string cmdline = std::string(MORVEX_FAKE_ENCODER) + " exit";
    ASSERT_NE(BASS_Encode_Start(handle, cmdline.c_str(), BASS_ENCODE_AUTOFREE, nullptr, nullptr), 0u);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Each round advances 0.1 s of capture and sleeps briefly, so that the encoder's exit can be
    // noticed. 30 s is only a limit.
    while (BASS_ChannelIsActive(handle) == BASS_ACTIVE_PLAYING && std::chrono::steady_clock::now() < deadline) {
        capture::AdvanceNullClock(4410);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Once the encoder has exited, WhileEncoding returns false and the recording stops.
    EXPECT_EQ(BASS_ChannelIsActive(handle), BASS_ACTIVE_STOPPED);
    EXPECT_EQ(BASS_Encode_IsActive(handle), BASS_ENCODE_STOPPED);
    EXPECT_TRUE(BASS_ChannelStop(handle));
}

TEST_F(RecordingTest, BadHandlesAndCommandLines)
{
    // 0x12345 is not a handle, so starting an encoder on it fails with the handle error.
    EXPECT_EQ(BASS_Encode_Start(0x12345, "x", 0, nullptr, nullptr), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
    // An unknown handle reports its encoder as stopped rather than failing.
    EXPECT_EQ(BASS_Encode_IsActive(0x12345), BASS_ENCODE_STOPPED);
    EXPECT_FALSE(BASS_Encode_Stop(0x12345));
    const HRECORD handle = BASS_RecordStart(44100, 2, BASS_RECORD_PAUSE, nullptr, nullptr);
    ASSERT_NE(handle, 0u);
    // A program that cannot be started gives the create error.
    EXPECT_EQ(BASS_Encode_Start(handle, "/nonexistent/encoder -", 0, nullptr, nullptr), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_CREATE);
    // An empty command line is refused. The error code is not checked here.
    EXPECT_EQ(BASS_Encode_Start(handle, "", 0, nullptr, nullptr), 0u);
    // The PCM writer cannot create a file in a folder that does not exist, so it fails with the
    // create error.
    EXPECT_EQ(BASS_Encode_Start(handle, m_dir.filePath("missing/x.wav").toUtf8().constData(), BASS_ENCODE_PCM, nullptr,
                                nullptr),
              0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_CREATE);
    EXPECT_TRUE(BASS_ChannelStop(handle));
}

} // namespace
} // namespace morvex::bass
