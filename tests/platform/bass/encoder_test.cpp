// External encoders: command-line splitting and placeholders, sample conversion, WAV headers,
// and a real encoder program (a test stand-in) fed through its standard input.
#include "platform/bass/encode_command_line.h"
#include "platform/bass/encode_pcm.h"
#include "platform/bass/encode_session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace morvex::bass {
namespace {

using Args = std::vector<std::string>;

// Each case pins one splitting rule: runs of spaces and tabs separate arguments, double and single
// quotes group text and are dropped, a backslash keeps a double quote, an empty quoted pair still
// yields an empty argument, quoted text touching bare text joins into one argument, and an empty
// line gives no arguments.
TEST(EncoderCommandLine, SplitsQuoteAware)
{
    const struct {
        const char* line;
        Args expected;
    } cases[] = {
        {"lame -b 128 - \"%outputfile%\"", {"lame", "-b", "128", "-", "%outputfile%"}},
        {"  a\t\tb  ", {"a", "b"}},
        {"a \"b c\" 'd e' f\\\"g \"\"", {"a", "b c", "d e", "f\"g", ""}},
        {"\"C:\\Program Files\\enc.exe\" x", {"C:\\Program Files\\enc.exe", "x"}},
        {"pre\"mid dle\"post", {"premid dlepost"}},
        {"'it''s' \"a'b\"", {"its", "a'b"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitCommandLine(c.line), c.expected) << c.line;
}

// The placeholder is written %OutputFile% but filled from the key %outputfile%, so matching
// ignores case; %01 becomes the text %02, which the %02 entry leaves alone, so substituted text is
// not rescanned; the path keeps its space, quote and $(...) inside one argument.
TEST(EncoderCommandLine, PlaceholdersStayInsideTheirArgument)
{
    Args args = SplitCommandLine("enc --title=%01 -o %OutputFile% %02");
    FillPlaceholders(args, {{"%outputfile%", "/tmp/a b\"c $(touch x).mp3"}, {"%01", "%02"}, {"%02", "Band"}});
    EXPECT_EQ(args, (Args{"enc", "--title=%02", "-o", "/tmp/a b\"c $(touch x).mp3", "Band"}));
}

TEST(EncoderPcm, ConvertsBetweenSampleTypes)
{
    const float floats[] = {0.0f, 1.0f, -1.0f, 0.5f, 2.0f};
    std::vector<uint8_t> out;

    AppendConvertedSamples(floats, 5, SampleType::Float, SampleType::S16, out);
    int16_t s16[5];
    std::memcpy(s16, out.data(), sizeof s16);
    EXPECT_EQ((std::vector<int16_t>(s16, s16 + 5)), (std::vector<int16_t>{0, 32767, -32768, 16384, 32767}));

    out.clear();
    AppendConvertedSamples(floats, 5, SampleType::Float, SampleType::U8, out);
    EXPECT_EQ(out, (std::vector<uint8_t>{128, 255, 0, 192, 255}));

    out.clear();
    AppendConvertedSamples(floats + 3, 1, SampleType::Float, SampleType::S24, out);
    EXPECT_EQ(out, (std::vector<uint8_t>{0x00, 0x00, 0x40}));

    const int16_t pcm[] = {-32768, 16384};
    out.clear();
    AppendConvertedSamples(pcm, 2, SampleType::S16, SampleType::S24, out);
    EXPECT_EQ(out, (std::vector<uint8_t>{0x00, 0x00, 0x80, 0x00, 0x00, 0x40}));
    out.clear();
    AppendConvertedSamples(pcm, 2, SampleType::S16, SampleType::Float, out);
    float back[2];
    std::memcpy(back, out.data(), sizeof back);
    EXPECT_EQ(back[0], -1.0f);
    EXPECT_EQ(back[1], 0.5f);
}

// Reads four little-endian bytes; the top byte is widened to uint32_t before its shift by 24 so
// that shift is done in unsigned arithmetic.
uint32_t Le32(const uint8_t* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// For 600 data bytes of 24-bit stereo: block align 2 × 3 = 6, byte rate 48000 × 6, and RIFF size
// 600 + 36 = 636, the 44-byte header less its first 8 bytes.
TEST(EncoderPcm, WavHeaderFields)
{
    const auto pcm = WavHeader({48000, 2, SampleType::S24}, 600);
    ASSERT_EQ(pcm.size(), 44u);
    EXPECT_EQ(std::string(pcm.begin(), pcm.begin() + 4), "RIFF");
    EXPECT_EQ(Le32(&pcm[4]), 636u);
    EXPECT_EQ(Le16(&pcm[20]), 1); // PCM
    EXPECT_EQ(Le16(&pcm[22]), 2);
    EXPECT_EQ(Le32(&pcm[24]), 48000u);
    EXPECT_EQ(Le32(&pcm[28]), 48000u * 6);
    EXPECT_EQ(Le16(&pcm[32]), 6);
    EXPECT_EQ(Le16(&pcm[34]), 24);
    EXPECT_EQ(Le32(&pcm[40]), 600u);

    // Float mono needs a longer, 58-byte header with a fact chunk at offset 38, whose frame count
    // is 400 bytes / 4 bytes a mono float frame = 100.
    const auto flt = WavHeader({44100, 1, SampleType::Float}, 400);
    ASSERT_EQ(flt.size(), 58u);
    EXPECT_EQ(Le16(&flt[20]), 3); // IEEE float
    EXPECT_EQ(std::string(flt.begin() + 38, flt.begin() + 42), "fact");
    EXPECT_EQ(Le32(&flt[46]), 100u); // frames
    EXPECT_EQ(Le32(&flt[54]), 400u);

    // A stream of unknown length announces the largest size that still fits.
    EXPECT_EQ(Le32(&WavHeader({44100, 2, SampleType::S16}, ~0ull)[4]), 0xFFFFFFFFu);
}

// Gives an empty array when the file cannot be opened, so the size checks after it fail rather
// than read anything.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(EncoderSession, ProgramReceivesHeaderAndSamplesAndArgumentsStayWhole)
{
    QTemporaryDir dir;
    // The output name holds a space, a quote and a $(touch pwned) command; the checks at the end
    // show the command never ran and the name reached the program as one argument.
    const std::string out = (dir.path() + "/out $(touch pwned) \"q\".raw").toStdString();
    Args args = SplitCommandLine(std::string(MORVEX_FAKE_ENCODER) + " copy %outputfile%");
    FillPlaceholders(args, {{"%outputfile%", out}});

    EncoderSession::Setup setup;
    setup.source = {44100, 2, SampleType::Float};
    setup.target = SampleType::S16;
    auto session = EncoderSession::StartProgram(args, setup);
    ASSERT_TRUE(session);
    const float block[4] = {0.5f, -0.5f, 0.25f, -0.25f};
    // Two stereo float frames, 16 bytes, become four 16-bit samples: 8 bytes after the 44-byte
    // header, 0.5 giving 16384 and 0.25 giving 8192.
    session->Feed(block, sizeof block);
    EXPECT_TRUE(session->Active());
    session->Stop();
    EXPECT_FALSE(session->Active());

    const QByteArray written = ReadAll(QString::fromStdString(out));
    ASSERT_EQ(written.size(), 44 + 8);
    const auto* bytes = reinterpret_cast<const uint8_t*>(written.constData());
    EXPECT_EQ(Le16(&bytes[34]), 16);
    const int16_t expected[4] = {16384, -16384, 8192, -8192};
    EXPECT_EQ(std::memcmp(bytes + 44, expected, sizeof expected), 0);
    // The fake encoder writes each of its arguments on its own line, so index 2 is the argument
    // after copy, which must equal the whole output path.
    EXPECT_EQ(ReadAll(QString::fromStdString(out + ".args")).split('\n').value(2).toStdString(), out);
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("pwned")));
    EXPECT_FALSE(QFile::exists(dir.filePath("pwned")));
}

TEST(EncoderSession, EncoderThatExitsOrStallsNeverBlocksThePlayer)
{
    // A short stall limit lets the stalled encoder be given up within the wait below; it is set to
    // 15000 ms again at the end.
    EncoderProcess::SetStallLimitMs(300);
    EncoderSession::Setup setup;
    setup.source = {44100, 2, SampleType::S16};
    setup.target = SampleType::S16;
    const std::vector<int16_t> block(16384, 1000);
    for (const char* mode : {"exit", "stall"}) {
        auto session = EncoderSession::StartProgram({MORVEX_FAKE_ENCODER, mode}, setup);
        ASSERT_TRUE(session) << mode;
        // More than a pipe holds: the writes end once the encoder is gone or stalled.
        for (int i = 0; i < 16; ++i)
            session->Feed(block.data(), block.size() * 2);
        // Waits up to 30 seconds for the session to notice the encoder is gone; the deadline only
        // keeps a failure from hanging the run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (session->Active() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_FALSE(session->Active()) << mode;
        session->Stop();
    }
    EncoderProcess::SetStallLimitMs(15000);
}

TEST(EncoderSession, MissingProgramFailsToStart)
{
    EncoderSession::Setup setup;
    EXPECT_FALSE(EncoderSession::StartProgram({"/nonexistent/encoder"}, setup));
    EXPECT_FALSE(EncoderSession::StartProgram({}, setup));
}

// Two feeds of three mono floats make six one-byte U8 samples: data size 6, RIFF size 36 + 6 = 42,
// and byte 45, the second sample 1.0, reads 255; the sizes are checked only after Stop.
TEST(EncoderSession, WavFileGetsItsSizesOnStop)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("rec.wav").toStdString();
    EncoderSession::Setup setup;
    setup.source = {22050, 1, SampleType::Float};
    setup.target = SampleType::U8;
    auto session = EncoderSession::StartWavFile(path, setup);
    ASSERT_TRUE(session);
    const float block[3] = {0.0f, 1.0f, -1.0f};
    session->Feed(block, sizeof block);
    session->Feed(block, sizeof block);
    session->Stop();
    const QByteArray bytes = ReadAll(QString::fromStdString(path));
    ASSERT_EQ(bytes.size(), 44 + 6);
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData());
    EXPECT_EQ(Le32(p + 4), 42u);
    EXPECT_EQ(Le32(p + 40), 6u);
    EXPECT_EQ(Le16(p + 34), 8);
    EXPECT_EQ(p[45], 255);
    // A file in a folder that does not exist cannot be created, so no session starts.
    EXPECT_FALSE(EncoderSession::StartWavFile(dir.filePath("missing/x.wav").toStdString(), setup));
}

} // namespace
} // namespace morvex::bass
