// Opening and playing items of every media type through the interface slots on the null device
// with the manual clock: position, pause, resume, seek, marks, the end of the song, attributes
// and their read-outs, analysis data.
#include "tests/engine/bass_engine_fixture.h"

#include "core/byte_strings.h"
#include "core/slider_value_texts.h"
#include "engine/bass_engine_state.h"
#include "platform/bass/bass.h"
#include "tests/platform/bass/audio_fixtures.h"

#include <QFile>
#include <thread>

namespace morvex::test {
namespace {

class BassEnginePlayback : public BassEngineTest {
protected:
    void SetUp() override
    {
        BassEngineTest::SetUp();
        ASSERT_TRUE(Load());
        ui->messages.clear();
    }

    QString Wav(const QString& name, double seconds, uint32_t channels = 2)
    {
        const QString path = folder.File(name);
        WriteWav(path.toStdString(), 44100, channels, static_cast<uint64_t>(seconds * 44100), Sine(440, 44100, 0.5));
        return path;
    }

    // Opens and starts an item the way the play routine does.
    void OpenAndPlay(const QString& path)
    {
        MORVEX_AUDIOVIDEO_API_CurrentFileName = path;
        ASSERT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile()) << path.toStdString();
        ASSERT_NE(MORVEX_AUDIOVIDEO_API_MediaType, MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE);
        MORVEX_AUDIOVIDEO_API_VolumeValue = 100;
        MORVEX_AUDIOVIDEO_API_SetVolume();
        MORVEX_AUDIOVIDEO_API_Play();
        ASSERT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psPlaying);
    }

    static int64_t Position()
    {
        MORVEX_AUDIOVIDEO_API_GetPosition();
        return MORVEX_AUDIOVIDEO_API_Position;
    }

    void CloseItem()
    {
        MORVEX_AUDIOVIDEO_API_Stop();
        MORVEX_AUDIOVIDEO_API_CloseFile();
        MORVEX_AUDIOVIDEO_API_SongEnded = false;
    }
};

TEST_F(BassEnginePlayback, EveryLocalMediaTypePlaysPausesSeeksAndEnds)
{
    const std::string mp3 = folder.File("tone.mp3").toStdString();
    const std::string ogg = folder.File("tone.ogg").toStdString();
    ASSERT_TRUE(WriteEncoded(mp3, "libmp3lame", 44100, 2, 4 * 44100, Sine(440, 44100, 0.5)));
    ASSERT_TRUE(WriteEncoded(ogg, "libvorbis", 44100, 2, 4 * 44100, Sine(440, 44100, 0.5)));
    WriteFile(folder.File("song.mod").toStdString(), MakeMod("song", 32)); // 32 rows of 0.12 s
    // Without a frame count, with an APE tag that holds a cover of 60 MB after the stream: the
    // length is reckoned from the stream's size, which the tag is not part of.
    const std::string tagged = folder.File("tagged.mp3").toStdString();
    WriteFile(tagged, WithoutInfoFrame(ReadFile(mp3)));
    AppendApeTag(tagged, "Cover", 60 << 20);
    struct Case {
        QString path;
        MORVEX_AUDIOVIDEO_API_MediaFileType type;
        int64_t length;
        double endsAfter; // seconds left after the seek to half the length and 0.3 s of playing
    } cases[] = {
        {Wav("tone.wav", 4), MORVEX_AUDIOVIDEO_API_mtStream, 4, 1.7},
        {QString::fromStdString(mp3), MORVEX_AUDIOVIDEO_API_mtStream, 4, 1.7},
        {QString::fromStdString(ogg), MORVEX_AUDIOVIDEO_API_mtStream, 4, 1.7},
        {QString::fromStdString(tagged), MORVEX_AUDIOVIDEO_API_mtStream, 4, 1.7},
        {folder.File("song.mod"), MORVEX_AUDIOVIDEO_API_mtMOD, 4, 1.54}, // 3.84 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ASSERT_NO_FATAL_FAILURE(OpenAndPlay(c.path));
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MediaType, c.type);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Length, c.length);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_GetFileLength(c.path), c.length); // as the playlist row shows it
        const MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord info = MORVEX_AUDIOVIDEO_API_ChannelsInfo;
        EXPECT_EQ(info.Frequency, 44100u);
        EXPECT_EQ(info.Channels, 2);
        EXPECT_EQ(info.Bits, 16);

        Advance(1.0);
        EXPECT_EQ(Position(), 1);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PositionValue, 100 / c.length);
        MORVEX_AUDIOVIDEO_API_Pause();
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psPaused);
        Advance(1.0);
        EXPECT_EQ(Position(), 1);
        MORVEX_AUDIOVIDEO_API_CheckPlaybackEnd(); // no end check while paused
        EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_SongEnded);
        MORVEX_AUDIOVIDEO_API_Resume();
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psPlaying);

        MORVEX_AUDIOVIDEO_API_PositionValue = 50;
        MORVEX_AUDIOVIDEO_API_SetPosition();
        Advance(0.3);
        EXPECT_EQ(Position(), c.length / 2);

        const double endedAfter = PlayUntilEnd(10);
        EXPECT_GE(endedAfter, c.endsAfter - 0.3);
        EXPECT_LE(endedAfter, c.endsAfter + 0.8);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psEndOfAudioFile);
        CloseItem();
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(BassEnginePlayback, FileWhoseNameIsNotUtf8Plays)
{
    // File names are bytes: a Latin-1 name reaches the engine in the player's byte-keeping text.
    const QByteArray bytes = LocalFileName(folder.Path()) + "Caf\xe9 \xff.wav";
    WriteWav(bytes.toStdString(), 44100, 2, 2 * 44100, Sine(440, 44100, 0.5));
    const QString path = FileNameFromLocal(bytes);
    ASSERT_NO_FATAL_FAILURE(OpenAndPlay(path));
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Length, 2);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Bitrate, 1411); // from the file's size
    CloseItem();
}

TEST_F(BassEnginePlayback, StartAndEndMarksFrameTheItem)
{
    const QString wav = Wav("marks.wav", 6);
    MORVEX_AUDIOVIDEO_API_StartPosition = 1;
    MORVEX_AUDIOVIDEO_API_EndPosition = 3;
    ASSERT_NO_FATAL_FAILURE(OpenAndPlay(wav));
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Length, 2);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Bitrate, 1411); // 16-bit stereo 44.1 kHz over the whole file
    Advance(0.3);
    EXPECT_EQ(Position(), 0); // 1.3 s into the file

    MORVEX_AUDIOVIDEO_API_PositionValue = 50;
    MORVEX_AUDIOVIDEO_API_SetPosition(); // 1 s after the start mark
    Advance(0.2);
    EXPECT_EQ(Position(), 1);
    // The end mark ends it once the position (rounded) reaches it: 2.5 s into the file.
    const double endedAfter = PlayUntilEnd(6);
    EXPECT_GE(endedAfter, 0.2);
    EXPECT_LE(endedAfter, 0.8);
    CloseItem();

    // Marks past the end of the file never give a length below 1.
    MORVEX_AUDIOVIDEO_API_StartPosition = 30;
    MORVEX_AUDIOVIDEO_API_EndPosition = 0;
    ASSERT_NO_FATAL_FAILURE(OpenAndPlay(wav));
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Length, 1);
    MORVEX_AUDIOVIDEO_API_StartPosition = 5;
    MORVEX_AUDIOVIDEO_API_EndPosition = 2;
    CloseItem();
    ASSERT_NO_FATAL_FAILURE(OpenAndPlay(wav));
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Length, 1);
    CloseItem();
}

// A file that fails to open leaves none of the figures of the song before: the main window
// shows them on every tick.
TEST_F(BassEnginePlayback, AFileThatFailsToOpenKeepsNoFiguresOfTheSongBefore)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndPlay(Wav("before.wav", 4)));
    Advance(2.2);
    EXPECT_EQ(Position(), 2);
    ASSERT_GT(MORVEX_AUDIOVIDEO_API_Bitrate, 0);
    CloseItem();

    const QString broken = folder.File("broken.wav");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF\x10\0\0\0WAVEnot a wave at all");
    file.close();
    for (const QString& path : {broken, folder.File("missing.wav")}) {
        MORVEX_AUDIOVIDEO_API_CurrentFileName = path;
        EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_OpenFile()
                     && MORVEX_AUDIOVIDEO_API_MediaType != MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE);
        MORVEX_AUDIOVIDEO_API_GetPosition();
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Length, 0) << path.toStdString();
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Bitrate, 0);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ChannelsInfo.load().Frequency, 0u);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ChannelsInfo.load().Channels, 0);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PositionMinutes * 60 + MORVEX_AUDIOVIDEO_API_PositionSeconds, 0);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PositionValue, 0);
        MORVEX_AUDIOVIDEO_API_CloseFile();
    }
    ui->messages.clear();
}

TEST_F(BassEnginePlayback, AttributesAndReadOutsThroughTheSlots)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndPlay(Wav("tempo.wav", 8)));
    ASSERT_TRUE(MORVEX_AUDIOVIDEO_API_UseTempoStream); // a stereo file is wrapped
    struct Case {
        int32_t* value;
        ProcedureType* slot;
        int32_t slider;
        int index;
        const char* text;
    } cases[] = {
        {&MORVEX_AUDIOVIDEO_API_VolumeValue, &MORVEX_AUDIOVIDEO_API_SetVolume, 78, svtVolume, "78%"},
        {&MORVEX_AUDIOVIDEO_API_BalanceValue, &MORVEX_AUDIOVIDEO_API_SetBalance, 0, svtBalance, "-100%"},
        {&MORVEX_AUDIOVIDEO_API_PitchValue, &MORVEX_AUDIOVIDEO_API_SetPitch, 100, svtPitch, "24 semitones"},
        {&MORVEX_AUDIOVIDEO_API_SampleRateValue, &MORVEX_AUDIOVIDEO_API_SetSampleRate, 49, svtSampleRate, "43659Hz"},
        {&MORVEX_AUDIOVIDEO_API_TempoValue, &MORVEX_AUDIOVIDEO_API_SetTempo, 100, svtTempo, "95%"},
    };
    for (const Case& c : cases) {
        *c.value = c.slider;
        (*c.slot)();
        EXPECT_EQ(SliderValueTexts[static_cast<size_t>(c.index)], c.text);
    }
    // Tempo +95 % reaches the channel: song time runs 1.95 times as fast (the rate at 49
    // slows it to 0.99 of that).
    Advance(2.0);
    EXPECT_EQ(Position(), 4);
    float volume = 0;
    ASSERT_TRUE(BASS_ChannelGetAttribute(BASSAPI_StreamHandle, BASS_ATTRIB_VOL, &volume));
    EXPECT_FLOAT_EQ(volume, 0.78f);
    CloseItem();
}

TEST_F(BassEnginePlayback, AnalysisDataFollowsThePlayerState)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndPlay(Wav("analysis.wav", 4)));
    Advance(0.5);
    MORVEX_AUDIOVIDEO_API_GetFFT();
    MORVEX_AUDIOVIDEO_API_GetWaveformMono();
    MORVEX_AUDIOVIDEO_API_GetLevel();
    const auto spectrum = MORVEX_AUDIOVIDEO_API_FFTData;
    EXPECT_GT(*std::max_element(spectrum.begin(), spectrum.end()), 0.05f);
    EXPECT_NE(MORVEX_AUDIOVIDEO_API_Level, 0u);
    for (size_t i = 0; i < 256; ++i) {
        const auto frame = MORVEX_AUDIOVIDEO_API_WaveformData[i];
        ASSERT_EQ(MORVEX_AUDIOVIDEO_API_WaveformMonoData[2 * i], (frame.Left + frame.Right) / 2);
        ASSERT_EQ(MORVEX_AUDIOVIDEO_API_WaveformMonoData[2 * i + 1], (frame.Left + frame.Right) / 2);
    }

    // Another thread calling the slots gets its own buffers; this thread's stay as they were.
    const auto waveform = MORVEX_AUDIOVIDEO_API_WaveformData;
    std::thread([] {
        MORVEX_AUDIOVIDEO_API_GetWaveformStereo();
        MORVEX_AUDIOVIDEO_API_GetFFTStereo();
    }).join();
    for (size_t i = 0; i < 256; ++i)
        ASSERT_EQ(MORVEX_AUDIOVIDEO_API_WaveformData[i].Left, waveform[i].Left);

    MORVEX_AUDIOVIDEO_API_Pause();
    MORVEX_AUDIOVIDEO_API_GetFFT();
    MORVEX_AUDIOVIDEO_API_GetFFTStereo();
    MORVEX_AUDIOVIDEO_API_GetWaveformStereo();
    MORVEX_AUDIOVIDEO_API_GetLevel();
    for (float v : MORVEX_AUDIOVIDEO_API_FFTData)
        ASSERT_EQ(v, 0.0f);
    for (float v : MORVEX_AUDIOVIDEO_API_FFTStereoData)
        ASSERT_EQ(v, 0.0f);
    for (const auto& frame : MORVEX_AUDIOVIDEO_API_WaveformData)
        ASSERT_EQ(frame.Left, 0.0f);
    EXPECT_NE(MORVEX_AUDIOVIDEO_API_Level, 0u); // the level still reflects the channel
    CloseItem();

    // Nothing open: no data and no level.
    MORVEX_AUDIOVIDEO_API_MediaType = MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE;
    MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psPlaying;
    MORVEX_AUDIOVIDEO_API_GetFFT();
    MORVEX_AUDIOVIDEO_API_GetLevel();
    EXPECT_EQ(*std::max_element(MORVEX_AUDIOVIDEO_API_FFTData.begin(), MORVEX_AUDIOVIDEO_API_FFTData.end()), 0.0f);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Level, 0u);
}

TEST_F(BassEnginePlayback, MultiChannelFileHasLevelsButNoSpectrumOrTempoStream)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndPlay(Wav("surround.wav", 2, 6)));
    EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_UseTempoStream);
    EXPECT_FALSE(CanUseTempoStream(folder.File("surround.wav")));
    EXPECT_TRUE(CanUseTempoStream(Wav("mono.wav", 1, 1)));
    Advance(0.5);
    MORVEX_AUDIOVIDEO_API_GetFFT();
    MORVEX_AUDIOVIDEO_API_GetWaveformStereo();
    MORVEX_AUDIOVIDEO_API_GetLevel();
    EXPECT_EQ(*std::max_element(MORVEX_AUDIOVIDEO_API_FFTData.begin(), MORVEX_AUDIOVIDEO_API_FFTData.end()), 0.0f);
    for (const auto& frame : MORVEX_AUDIOVIDEO_API_WaveformData)
        ASSERT_EQ(frame.Left, 0.0f);
    EXPECT_NE(MORVEX_AUDIOVIDEO_API_Level, 0u);
    CloseItem();
}

TEST_F(BassEnginePlayback, ModulePanSeparationFollowsTheSetting)
{
    WriteFile(folder.File("pan.mod").toStdString(), MakeMod("pan", 32));
    MORVEX_AUDIOVIDEO_API_MODPanSeparation = 30;
    ASSERT_NO_FATAL_FAILURE(OpenAndPlay(folder.File("pan.mod")));
    float separation = 0;
    ASSERT_TRUE(BASS_ChannelGetAttribute(BASSAPI_MusicHandle, BASS_ATTRIB_MUSIC_PANSEP, &separation));
    EXPECT_FLOAT_EQ(separation, 30.0f);
    MORVEX_AUDIOVIDEO_API_MODPanSeparation = 80;
    MORVEX_AUDIOVIDEO_API_SetMODPanSeparation();
    ASSERT_TRUE(BASS_ChannelGetAttribute(BASSAPI_MusicHandle, BASS_ATTRIB_MUSIC_PANSEP, &separation));
    EXPECT_FLOAT_EQ(separation, 80.0f);
    CloseItem();
    EXPECT_EQ(BASSAPI_MusicHandle, 0u);
    MORVEX_AUDIOVIDEO_API_SetMODPanSeparation(); // nothing open: nothing to do
}

TEST_F(BassEnginePlayback, FileLengthOfEveryKind)
{
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_GetFileLength(Wav("three.wav", 3)), 3);
    WriteFile(folder.File("song.mod").toStdString(), MakeMod("song", 32));
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_GetFileLength(folder.File("song.mod")), 4);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_GetFileLength(Wav("short.wav", 0.4)), 0); // under 1 s
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_GetFileLength(folder.File("missing.mp3")), 0);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_GetFileLength("http://127.0.0.1:1/stream"), 0);
    EXPECT_TRUE(ui->messages.empty());
}

} // namespace
} // namespace morvex::test
