// Conversion and recording through encoders: files, MP3, modules and CD tracks converted through
// the WAV writer and through a test encoder (a shell script that writes its arguments and its
// standard input to files), compared sample for sample with what the layer decodes; hostile tag
// texts and names; Cancel half way; every refusal; a 2 s recording from the null capture device.
#include "tests/engine/bass_engine_fixture.h"
#include "tests/platform/bass/audio_fixtures.h"
#include "tests/platform/bass/cd_image_fixture.h"
#include "tests/support/test_files.h"

#include "engine/bass_engine_recording.h"
#include "engine/encoder_list.h"
#include "platform/bass/bass.h"
#include "platform/bass/cd_drives.h"
#include "platform/bass/encode_pcm.h"
#include "platform/bass/encode_session.h"
#include "platform/bass/record_devices.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>

#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace morvex::test {
namespace {

// Reads four bytes at the given offset as a host-order integer, which matches the WAV file's
// little-endian fields on little-endian hosts. The caller keeps at + 4 within the array.
uint32_t Le32(const QByteArray& b, qsizetype at)
{
    uint32_t v = 0;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
}

// The float samples the layer decodes from a file (or the whole data of a WAV file written
// with float samples, after its header).
std::vector<float> DecodeAll(const QString& path)
{
    // Opens a decoding stream with float samples, so the result can be compared byte for byte with
    // a WAV file written with 32-bit float data. A file that cannot be opened gives an empty
    // vector.
    const HSTREAM s =
        BASS_StreamCreateFile(false, QFile::encodeName(path).constData(), 0, 0, BASS_STREAM_DECODE | BASS_SAMPLE_FLOAT);
    std::vector<float> all;
    if (!s)
        return all;
    float block[4096];
    for (;;) {
        const uint32_t got = BASS_ChannelGetData(s, block, sizeof block);
        // 0xFFFFFFFF is the library's error result, which also marks the end of a decoding stream;
        // a result of 0 bytes ends the loop too.
        if (got == 0xFFFFFFFFu || got == 0)
            break;
        // got counts bytes, so each block adds got / 4 floats.
        all.insert(all.end(), block, block + got / sizeof(float));
    }
    BASS_StreamFree(s);
    return all;
}

// A WAV file written by the layer: its RIFF and data sizes agree with the file's size.
void ExpectConsistentWav(const QByteArray& wav, uint32_t headerBytes)
{
    // headerBytes is 44 for the 16-bit files here and 58 for the float output. The data size field
    // is the last word of the header.
    ASSERT_GE(wav.size(), qsizetype(headerBytes));
    EXPECT_EQ(wav.left(4), "RIFF");
    // The RIFF size counts everything after its own eight bytes: a 44-byte header plus 1000 data
    // bytes gives 1036.
    EXPECT_EQ(Le32(wav, 4), uint32_t(wav.size() - 8));
    EXPECT_EQ(Le32(wav, headerBytes - 4), uint32_t(wav.size() - headerBytes));
}

class BassEngineConvert : public BassEngineTest {
protected:
    void SetUp() override
    {
        BassEngineTest::SetUp();
        // The null capture device is switched on before the engine loads, so the recording tests
        // capture from it.
        bass::capture::UseNullDevice(true, true);
        ASSERT_TRUE(Load());
        ui->messages.clear();
        out = folder.Path() + "out/";
        QDir().mkpath(out);
        // A test encoder: every argument, NUL-terminated, into argv.bin; its input into stdin.bin.
        script = folder.Path() + "enc dir/encoder.sh";
        QDir().mkpath(folder.Path() + "enc dir");
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "#!/bin/sh\nd=$(dirname \"$0\")\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$d/argv.bin\"\n"
            "cat > \"$d/stdin.bin\"\n");
        f.close();
        // The script is made owner-executable, so the encoder line can run it directly.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString quoted = "\"" + script + "\"";
        // The tests use these encoder indices: 0 is ACM, 1 the 16-bit WAV writer, 2 the 32-bit
        // writer (float output), 3 the script with tag placeholders, and 4 an encoder whose
        // program is not present.
        ParseEncoderLines({EncoderLine({"ACM (Internal)", "%outputfile%", ".wav", "32"}),
                           EncoderLine({"WAV Writer", "%outputfile%", ".wav", "16"}),
                           EncoderLine({"wav writer", "%outputfile%", ".wav", "32"}),
                           EncoderLine({"Script",
                                        quoted
                                            + " -t \"%01\" -a %02 -l '%03' -y %04 -g %05 -n %09 -o "
                                              "%outputfile% -",
                                        ".ogg", "16"}),
                           EncoderLine({"OGGEnc", "oggenc.exe -o %outputfile% -", ".ogg", "32"})});
    }
    // The WAV data limit is reset even when a test lowered it. The null capture device is turned
    // off only after the base class has released the engine.
    void TearDown() override
    {
        bass::EncoderSession::SetWavFileDataLimit(0);
        BassEngineTest::TearDown();
        bass::capture::UseNullDevice(false, false);
    }

    // Converts with a cancel flag that stays false. source is the name the output is derived from,
    // and input is the file actually read.
    bool Convert(const QString& input, const QString& source, int encoder, bool useDest = true, bool keep = false,
                 QProgressBar* bar = nullptr)
    {
        bool cancel = false;
        return MORVEX_AUDIOVIDEO_API_ConvertFile(input, source, out, useDest, encoder, bar, keep, tags, cancel);
    }

    // Returns the script's arguments in order. The trailing NUL leaves one empty piece after the
    // split, and that piece is dropped.
    QStringList ScriptArguments() const
    {
        const QByteArray bytes = ReadAll(folder.Path() + "enc dir/argv.bin");
        QStringList args;
        for (const QByteArray& a : bytes.split('\0'))
            args << QString::fromUtf8(a);
        if (!args.isEmpty())
            args.removeLast();
        return args;
    }

    // Writes a stereo 440 Hz tone by default. The frame count is seconds times 44100, so 0.5 s
    // gives 22050 frames.
    QString WriteToneWav(const QString& name, double seconds, uint32_t channels = 2)
    {
        const QString path = folder.Path() + name;
        WriteWav(path.toStdString(), 44100, channels, uint64_t(seconds * 44100), Sine(440, 44100, 0.5));
        return path;
    }

    TMORVEX_AUDIOVIDEO_API_AudioFileTags tags;
    QString out;
    QString script;
};

TEST_F(BassEngineConvert, WavThroughTheWavWriterKeepsEverySample)
{
    const QString input = WriteToneWav("tone.wav", 1.0);
    // Encoder 1 writes 16-bit PCM, the same format as the input, so the data after both 44-byte
    // headers must be equal.
    ASSERT_TRUE(Convert(input, input, 1));
    const QByteArray wav = ReadAll(out + "tone.wav");
    ExpectConsistentWav(wav, 44);
    const QByteArray original = ReadAll(input);
    EXPECT_EQ(wav.mid(44), original.mid(44));
    EXPECT_TRUE(ui->messages.empty());
    // A second conversion never overwrites the first.
    ASSERT_TRUE(Convert(input, input, 1));
    EXPECT_EQ(ReadAll(out + "tone (1).wav").mid(44), original.mid(44));
}

TEST_F(BassEngineConvert, Mp3ThroughTheWavWriterMatchesTheDecodedInput)
{
    const QString input = folder.Path() + "song.mp3";
    if (!WriteEncoded(input.toStdString(), "libmp3lame", 44100, 2, 44100, Sine(1000, 44100, 0.4)))
        GTEST_SKIP() << "no MP3 encoder";
    ASSERT_TRUE(Convert(input, input, 2));
    const QByteArray wav = ReadAll(out + "song.wav");
    // Encoder 2 asks for 32 bits, and the writer stores float samples behind a 58-byte header.
    ExpectConsistentWav(wav, 58);
    const std::vector<float> decoded = DecodeAll(input);
    ASSERT_FALSE(decoded.empty());
    // The data is exactly the layer's own float decoding of the MP3, so both the size and the
    // bytes must match.
    ASSERT_EQ(size_t(wav.size() - 58), decoded.size() * sizeof(float));
    EXPECT_EQ(std::memcmp(wav.constData() + 58, decoded.data(), decoded.size() * sizeof(float)), 0);
}

TEST_F(BassEngineConvert, HostileTagsReachTheEncoderAsOneArgumentEach)
{
    const QString input = WriteToneWav("in put.wav", 0.5);
    tags.Title = "a \"quoted\" ; rm -rf / $(touch pwned)";
    tags.Artist = "-rf";
    tags.Album = "/../x' y";
    tags.Year = "`id`";
    tags.Genre = "%01 stays";
    // Control characters are stripped, so this track number reaches the script as 123.
    tags.Track = "1\n2\t3";
    ASSERT_TRUE(Convert(input, input, 3));
    // Each tag arrives as one argument, unchanged except for the track. The output path keeps its
    // space inside a single argument.
    EXPECT_EQ(ScriptArguments(),
              QStringList({"-t", "a \"quoted\" ; rm -rf / $(touch pwned)", "-a", "-rf", "-l", "/../x' y", "-y", "`id`",
                           "-g", "%01 stays", "-n", "123", "-o", out + "in put.ogg", "-"}));
    EXPECT_FALSE(QFile::exists(folder.Path() + "enc dir/pwned"));
    // The encoder received a WAV header of 16-bit samples and then exactly the input's samples.
    const QByteArray received = ReadAll(folder.Path() + "enc dir/stdin.bin");
    ASSERT_GE(received.size(), 44);
    // Bytes 20 and 21 hold the format tag; a value of 1 is integer PCM, the 16-bit format that the
    // encoder line asks for.
    EXPECT_EQ(received.mid(20, 2), QByteArray("\x01\x00", 2));
    EXPECT_EQ(received.mid(44), ReadAll(input).mid(44));
}

TEST_F(BassEngineConvert, ModuleAndCdTrackConvert)
{
    const QString module = folder.Path() + "tune.mod";
    WriteFile(module.toStdString(), MakeMod("tune", 16));
    ASSERT_TRUE(Convert(module, module, 1));
    const QByteArray wav = ReadAll(out + "tune.wav");
    ExpectConsistentWav(wav, 44);
    EXPECT_GT(wav.size(), 44 + 44100 * 4); // 16 rows of 0.12 s

    CdImageFixture image;
    ASSERT_GE(bass::cd::RegisterImage(QFile::encodeName(image.CuePath()).toStdString()), 0);
    const QString track = image.CuePath() + "/Track01.CDA";
    // A CD track is named from its titles, inside a folder of its album; a "/" in a title
    // stays inside its name.
    ASSERT_TRUE(Convert(track, "AC/DC - Live\\01 - AC/DC - Mr. Big", 1, true, true));
    const QByteArray cd = ReadAll(out + "AC_DC - Live/01 - AC_DC - Mr. Big.wav");
    ExpectConsistentWav(cd, 44);
    // The WAV data holds the track's sectors unchanged, at 2352 bytes each.
    ASSERT_EQ(cd.size(), 44 + CdImageFixture::kSectors[0] * 2352);
    // Every 997th sample is compared with the value the image generator wrote at that byte offset.
    for (int64_t byte = 0; byte < CdImageFixture::kSectors[0] * 2352; byte += 2 * 997) {
        int16_t v;
        std::memcpy(&v, cd.constData() + 44 + byte, 2);
        ASSERT_EQ(v, CdImageFixture::SampleAt(byte)) << byte;
    }
}

TEST_F(BassEngineConvert, NamesFromTitlesNeverLeaveTheOutputFolder)
{
    const QString input = WriteToneWav("t.wav", 0.1);
    // Sources with parent-folder or current-folder parts, or with a leading backslash, are
    // refused, and no file or folder appears in either place.
    for (const QString source : {"..\\x", "a\\..\\x", "a\\.", "\\x"}) {
        EXPECT_FALSE(Convert(input, source, 1, true, true)) << source.toStdString();
    }
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList({"t.wav"}));
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(BassEngineConvert, CancelHalfWayKeepsACompletePartialFileBesideTheName)
{
    const QString input = WriteToneWav("long.wav", 10.0);
    QProgressBar bar;
    bool cancel = false;
    // The cancel flag is shared with the conversion by reference and set from the progress bar's
    // signal once the bar reaches 50.
    QObject::connect(&bar, &QProgressBar::valueChanged, [&](int v) {
        if (v >= 50)
            cancel = true;
    });
    // The call is made directly, because Convert's own cancel flag cannot be reached from the
    // signal.
    EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_ConvertFile(input, input, out, true, 1, &bar, false, tags, cancel));
    EXPECT_GE(bar.value(), 50);
    EXPECT_LT(bar.value(), 60);
    EXPECT_FALSE(QFile::exists(out + "long.wav")); // nothing claims to be the whole file
    const QByteArray wav = ReadAll(out + "long.wav.partial");
    ExpectConsistentWav(wav, 44);
    // 10 s is 441000 frames of 4 bytes each; the partial file holds at least half of that data and
    // less than 60 %.
    EXPECT_GE(wav.size(), 44 + 441000 * 4 / 2);
    EXPECT_LT(wav.size(), 44 + 441000 * 4 * 6 / 10);
    EXPECT_TRUE(ui->messages.empty());
}

// An encoder that fails half way or at its end, and a WAV file the disk cannot take whole
// (a file-size limit stands in for a full disk): each is told, and no shortened file is left.
TEST_F(BassEngineConvert, FailedEncoderOrShortWriteIsToldAndLeavesNoShortenedFile)
{
    // Writes a single-purpose encoder script and returns its command line: the quoted path
    // followed by the output file placeholder.
    auto writeScript = [this](const QString& name, const QByteArray& body) {
        const QString path = folder.Path() + "enc dir/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return "\"" + path + "\" %outputfile%";
    };
    ParseEncoderLines({EncoderLine({"ACM (Internal)", "%outputfile%", ".wav", "32"}),
                       EncoderLine({"WAV Writer", "%outputfile%", ".wav", "16"}),
                       EncoderLine({"Half", writeScript("half.sh", "head -c 100000 > \"$1\"\nexit 1\n"), ".ogg", "16"}),
                       EncoderLine({"Late", writeScript("late.sh", "cat > \"$1\"\nexit 3\n"), ".ogg", "16"}),
                       EncoderLine({"Quits", writeScript("quits.sh", "head -c 1000 > \"$1\"\n"), ".ogg", "16"}),
                       EncoderLine({"Fails", writeScript("fails.sh", "exit 2\n"), ".ogg", "16"})});
    const QString input = WriteToneWav("song.wav", 3.0);
    const QString removed = "\rThe incomplete output was removed.";
    struct Case {
        int encoder;
        QString output;
        QString text;
    };
    // Half writes 100000 bytes and exits 1. Late copies everything and exits 3. Quits exits 0
    // after only 1000 bytes. Fails writes nothing. The last case writes a 3 s WAV under a
    // 200000-byte file limit.
    const Case cases[] = {
        {2, out + "song.ogg", "The encoder \"Half\" failed while converting\r" + input + removed},
        {3, out + "song.ogg", "The encoder \"Late\" failed while converting\r" + input + removed},
        {4, out + "song.ogg", "The encoder \"Quits\" failed while converting\r" + input + removed},
        {5, out + "song.ogg", "The encoder \"Fails\" failed while converting\r" + input}, // wrote nothing
        {1, out + "song.wav", "Could not write " + out + "song.wav" + removed},
    };
    for (const Case& c : cases) {
        ui->messages.clear();
        rlimit old{};
        // The current limit is saved each round and restored right after the conversion, before
        // the message checks.
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        if (c.encoder == 1) {
            std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the test
            rlimit small = old;
            // 3 s of 16-bit stereo is 529200 data bytes, far past the 200000-byte limit.
            small.rlim_cur = 200000;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        EXPECT_FALSE(Convert(input, input, c.encoder)) << c.text.toStdString();
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
        ASSERT_EQ(ui->messages.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(ui->messages[0].text, c.text);
        EXPECT_EQ(ui->messages[0].caption, "Error");
        // No output file exists afterwards: a file that was started has been removed, as the
        // message says.
        EXPECT_FALSE(QFile::exists(c.output)) << c.text.toStdString();
    }
    // SIGXFSZ goes back to its default once the lowered limit can no longer be hit.
    std::signal(SIGXFSZ, SIG_DFL);
}

TEST_F(BassEngineConvert, EveryRefusalHasItsMessage)
{
    const QString wav = WriteToneWav("same.wav", 0.2);
    const QString six = WriteToneWav("six.wav", 0.2, 6);
    CdImageFixture image;
    ASSERT_GE(bass::cd::RegisterImage(QFile::encodeName(image.CuePath()).toStdString()), 0);
    const QString track = image.CuePath() + "/Track01.CDA";
    struct Case {
        QString input;
        bool useDest;
        int encoder;
        bool playing;
        QString text;
        MessageIcon icon;
    };
    // The cases in order: output beside an input of the same name, the ACM encoder, a six-channel
    // file, a CD track while the player is playing, and an encoder whose program cannot start. The
    // last is the only refusal shown without an icon.
    const Case cases[] = {
        {wav, false, 1, false, "INPUT filename can't be\rthe same as OUTPUT.", MessageIcon::Error},
        {wav, true, 0, false, "Converting Operations can't\rbe used with ACM Manager.\rChange Encoder and try again",
         MessageIcon::Error},
        {six, true, 1, false, "Converting Operations can't\rbe used with Multi Channel Files", MessageIcon::Error},
        {track, true, 1, true,
         "You can't encode CD Tracks when\rthe player is playing a CD Track.\rPlease STOP CD Track playback first!!!",
         MessageIcon::Error},
        {wav, true, 4, false,
         "Couldn't start encoding.\rPossible reasons are:\r1. You haven't donwloaded the encoder files.\r2. You "
         "haven't installed these files to the same path with bass.dll.\r3. The command line string you have "
         "created for encoder is wrong.",
         MessageIcon::None},
    };
    for (const Case& c : cases) {
        ui->messages.clear();
        // The player state matters only for the CD track case. It is set for every case, so no
        // case inherits the state of the one before.
        MORVEX_AUDIOVIDEO_API_PlayerState =
            c.playing ? MORVEX_AUDIOVIDEO_API_psPlaying : MORVEX_AUDIOVIDEO_API_psStopped;
        EXPECT_FALSE(Convert(c.input, c.input, c.encoder, c.useDest)) << c.text.toStdString();
        ASSERT_EQ(ui->messages.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(ui->messages[0].text, c.text);
        EXPECT_EQ(ui->messages[0].caption, "Error");
        EXPECT_EQ(ui->messages[0].icon, c.icon);
    }
    MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psStopped;
    // No output claims success: the missing encoder left no file behind.
    EXPECT_FALSE(QFile::exists(out + "same.ogg"));
}

TEST_F(BassEngineConvert, WavOutputStopsWholeAtTheFormatLimit)
{
    // Sizes above 2 GB are described right up to the format's limit.
    const std::vector<uint8_t> big = bass::WavHeader({44100, 2, bass::SampleType::S16}, 3'000'000'000ull);
    uint32_t riff = 0, data = 0;
    std::memcpy(&riff, big.data() + 4, 4);
    std::memcpy(&data, big.data() + 40, 4);
    EXPECT_EQ(riff, 3'000'000'036u);
    EXPECT_EQ(data, 3'000'000'000u);

    // A conversion that would pass the limit (lowered here) stops at it with a plain message.
    bass::EncoderSession::SetWavFileDataLimit(40000);
    const QString input = WriteToneWav("over.wav", 1.0);
    EXPECT_FALSE(Convert(input, input, 1));
    const QByteArray wav = ReadAll(out + "over.wav");
    ExpectConsistentWav(wav, 44);
    EXPECT_LE(wav.size(), 44 + 40000);
    // The data ends at most 8192 bytes short of the limit and never past it, and the header stays
    // consistent.
    EXPECT_GT(wav.size(), 44 + 40000 - 8192);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("The converted file reached the 4 GB limit"));
}

TEST_F(BassEngineConvert, RecordingTwoSecondsThroughTheWavWriter)
{
    // Recording takes this encoder entry rather than an index; the output is out + rec with the
    // .wav extension.
    BASSAPI_Encoder = {"WAV Writer", "%outputfile%", out + "rec", ".wav", "16"};
    MORVEX_AUDIOVIDEO_API_RecordingInfo = {44100, 2};
    StartRecording();
    ASSERT_NE(BASSAPI_RecordHandle.load(), 0u);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_RecordingState, MORVEX_AUDIOVIDEO_API_rsRecording);
    // 200 steps of 441 frames give 88200 frames, which is 2 s at 44100 Hz.
    for (int i = 0; i < 200; ++i)
        bass::capture::AdvanceNullClock(441);
    StopRecording();
    EXPECT_EQ(BASSAPI_RecordHandle.load(), 0u);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_RecordingState, MORVEX_AUDIOVIDEO_API_rsRecordingStopped);
    const QByteArray wav = ReadAll(out + "rec.wav");
    ExpectConsistentWav(wav, 44);
    // 2 s of 16-bit stereo is 2 * 44100 * 4 = 352800 data bytes, with nothing lost or added.
    EXPECT_EQ(wav.size(), 44 + 2 * 44100 * 4);
    // Offset 24 holds the sample rate field.
    EXPECT_EQ(Le32(wav, 24), 44100u);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(BassEngineConvert, RecordingWithAMissingEncoderStopsWithItsMessage)
{
    BASSAPI_Encoder = {"LAME", "lame.exe --alt-preset standard - %outputfile%", out + "rec", ".mp3", "24"};
    MORVEX_AUDIOVIDEO_API_RecordingInfo = {44100, 2};
    // lame.exe cannot start, so recording never begins: there is no handle, the state is stopped,
    // one message is shown and no file is written.
    StartRecording();
    EXPECT_EQ(BASSAPI_RecordHandle.load(), 0u);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_RecordingState, MORVEX_AUDIOVIDEO_API_rsRecordingStopped);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("Couldn't start encoding with : LAME\rPossible reasons are:\r1. "));
    EXPECT_FALSE(QFile::exists(out + "rec.mp3"));
}

TEST(EncoderArguments, FlagsTextsAndOutputNames)
{
    struct Bits {
        const char* name;
        const char* bits;
        uint32_t flags;
    };
    // The flags follow the name and the bit count. The WAV writer adds 0x40 plus 4 for 16 bits or
    // 2 for 8. LAME at 24 adds 6. A count of 32, or one that cannot be read, leaves only 0x40000.
    for (const Bits& b :
         {Bits{"WAV Writer", "16", 0x40000u | 0x40 | 4}, Bits{"wav writer", "8", 0x40000u | 0x40 | 2},
          Bits{"LAME", "24", 0x40000u | 6}, Bits{"LAME", "32", 0x40000u}, Bits{"LAME", "many", 0x40000u}})
        EXPECT_EQ(EncodeFlags({b.name, "", "", "", b.bits}), b.flags) << b.name << b.bits;
    // Control bytes, DEL and line breaks are removed from tag text.
    EXPECT_EQ(EncoderTagText("a\x01"
                             "b\x7f"
                             "c\r\nd"),
              "abcd");
    // A relative name that starts with a dash gets ./ in front, so it is not read as an option. A
    // path that already starts with / is left alone.
    EXPECT_EQ(EncoderOutputArgument("-rf.ogg"), "./-rf.ogg");
    EXPECT_EQ(EncoderOutputArgument("/m/-rf.ogg"), "/m/-rf.ogg");
}

} // namespace
} // namespace morvex::test
