// CD tracks through the interface slots, on a generated disc image registered as a drive: the
// digital stream, the track list and disc identifier, analog playback through a fake drive,
// and the drive report.
#include "tests/engine/bass_engine_fixture.h"

#include "engine/bass_engine_state.h"
#include "platform/bass/bass.h"
#include "platform/bass/cd_drives.h"
#include "tests/platform/bass/cd_image_fixture.h"

#include <QFile>
#include <QRegularExpression>

namespace morvex::test {
namespace {

// The drive's own audio commands, scripted: it records what it is asked and answers what the
// test sets.
struct FakeAnalogDrive : bass::CdAnalogDrive {
    // One Play request as the engine made it: the zero-based track index and the frame to start
    // from.
    struct PlayCall {
        int track;
        uint32_t frame;
    };
    // The four pointers lead into the fixture's own members, so the test can read the calls and
    // set the answers after the fake itself has been moved into the drive.
    std::vector<PlayCall>* plays;
    uint32_t* state;
    bool* positionKnown;
    uint32_t* frames;

    // Records the request and marks the drive as playing, so Status answers BASS_ACTIVE_PLAYING
    // until Stop runs or the test changes the state.
    bool Play(const bass::CdToc&, int track, uint32_t frame) override
    {
        plays->push_back({track, frame});
        *state = BASS_ACTIVE_PLAYING;
        return true;
    }
    bool Stop() override
    {
        *state = BASS_ACTIVE_STOPPED;
        return true;
    }
    uint32_t Status() override { return *state; }
    // Packs the last requested track into the high 16 bits and the frame count into the low bits,
    // using track 0 when nothing was played yet. For example, track 0 at 90 frames gives 90. The
    // return value, not the packed word, tells whether the position is known.
    bool Position(const bass::CdToc&, uint32_t& packed) override
    {
        packed = (uint32_t(plays->empty() ? 0 : plays->back().track) << 16) | *frames;
        return *positionKnown;
    }
};

class BassEngineCD : public BassEngineTest {
protected:
    // Loads the engine and drops the messages that loading left. It then registers the generated
    // cue image as a drive and keeps its number, to compare with the engine's choice and to swap
    // in the fake.
    void SetUp() override
    {
        BassEngineTest::SetUp();
        ASSERT_TRUE(Load());
        ui->messages.clear();
        m_drive = bass::cd::RegisterImage(QFile::encodeName(image.CuePath()).toStdString());
        ASSERT_GE(m_drive, 0);
    }

    // The file name the engine takes for a track on this drive: Track(2) gives the cue path
    // followed by /Track02.CDA, with the number padded to two digits with zeros.
    QString Track(int number) const
    {
        return image.CuePath() + QStringLiteral("/Track%1.CDA").arg(number, 2, 10, QLatin1Char('0'));
    }

    // Wires a new fake to the fixture's members and hands its ownership to the registered drive,
    // which replaces that drive's analog commands.
    void UseFakeAnalogDrive()
    {
        auto fake = std::make_unique<FakeAnalogDrive>();
        fake->plays = &plays;
        fake->state = &status;
        fake->positionKnown = &positionKnown;
        fake->frames = &frames;
        bass::cd::ReplaceAnalog(m_drive, std::move(fake));
    }

    CdImageFixture image;
    int m_drive = -1;
    std::vector<FakeAnalogDrive::PlayCall> plays;
    // The drive starts stopped. Play sets it to playing, and the test sets it back to stopped to
    // mark the track's end.
    uint32_t status = BASS_ACTIVE_STOPPED;
    bool positionKnown = true;
    uint32_t frames = 0;
};

TEST_F(BassEngineCD, DigitalTrackPlaysPausesSeeksAndEnds)
{
    MORVEX_AUDIOVIDEO_API_CurrentFileName = Track(2); // 3 s
    ASSERT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MediaType, MORVEX_AUDIOVIDEO_API_mtCDTrack);
    EXPECT_EQ(BASSAPI_AnalogCDDrive, m_drive);
    // The analog track index is zero-based, so the second track file maps to index 1.
    EXPECT_EQ(BASSAPI_AnalogCDTrack, 1);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Length, 3);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Bitrate, 128);
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_UseTempoStream);
    MORVEX_AUDIOVIDEO_API_Play();
    Advance(1.0);
    MORVEX_AUDIOVIDEO_API_GetPosition();
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Position, 1);
    MORVEX_AUDIOVIDEO_API_Pause();
    Advance(0.5);
    MORVEX_AUDIOVIDEO_API_Resume();
    MORVEX_AUDIOVIDEO_API_GetPosition();
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Position, 1);
    MORVEX_AUDIOVIDEO_API_PositionValue = 67; // 3 * 67 div 100 = 2 s
    MORVEX_AUDIOVIDEO_API_SetPosition();
    Advance(0.2);
    MORVEX_AUDIOVIDEO_API_GetPosition();
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Position, 2);
    // Playback resumes from 2 s of a 3 s track, so about 1 s remains; the window allows for the
    // 100 ms steps of PlayUntilEnd.
    const double played = PlayUntilEnd(5);
    EXPECT_GE(played, 0.5);
    EXPECT_LE(played, 1.6);
    MORVEX_AUDIOVIDEO_API_Stop();
    MORVEX_AUDIOVIDEO_API_CloseFile();
    // Closing frees the digital stream; the length of a track can still be asked for by its name
    // afterwards.
    EXPECT_EQ(BASSAPI_CDStreamHandle, 0u);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_GetFileLength(Track(1)), 2);
}

TEST_F(BassEngineCD, TrackListLeavesOutTheDataTrackAndDiscIdIsTheFirstWord)
{
    MORVEX_AUDIOVIDEO_API_CDPath = image.CuePath() + "/Track00.CDA";
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_GetCDTrackList()); // the data track has no audio length
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_CDTrackList, QStringList({Track(1), Track(2)}));

    MORVEX_AUDIOVIDEO_API_CDTrackFileName = Track(1);
    MORVEX_AUDIOVIDEO_API_GetCDDiscID();
    // The query begins with the identifier followed by 3, while the list above holds only the two
    // audio tracks.
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_CDDBQuery.startsWith(MORVEX_AUDIOVIDEO_API_CDDiscID + " 3 "))
        << MORVEX_AUDIOVIDEO_API_CDDBQuery.toStdString();
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}$").match(MORVEX_AUDIOVIDEO_API_CDDiscID).hasMatch());

    // A path on no drive: an empty list and no identifier.
    MORVEX_AUDIOVIDEO_API_CDPath = "/no/such/drive/Track00.CDA";
    EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_GetCDTrackList());
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_CDTrackList.isEmpty());
    MORVEX_AUDIOVIDEO_API_CDTrackFileName = "/no/such/drive/Track01.CDA";
    MORVEX_AUDIOVIDEO_API_GetCDDiscID();
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_CDDBQuery.isEmpty());
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_CDDiscID.isEmpty());
}

TEST_F(BassEngineCD, AnalogTrackPausesAndResumesAtTheSavedFrame)
{
    UseFakeAnalogDrive();
    // Method 1 picks analog playback, as the media type checked below confirms.
    MORVEX_AUDIOVIDEO_API_CDPlaybackMethod = 1;
    MORVEX_AUDIOVIDEO_API_CurrentFileName = Track(1);
    ASSERT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MediaType, MORVEX_AUDIOVIDEO_API_mtCDAnalogTrack);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Length, 2); // 150 sectors of 2352 bytes at 176400 a second
    const MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord info = MORVEX_AUDIOVIDEO_API_ChannelsInfo;
    EXPECT_EQ(info.Frequency, 44100u);
    EXPECT_EQ(info.Channels, 2);
    EXPECT_EQ(info.Bits, 16);
    EXPECT_EQ(info.BytesPerSample, 2);

    MORVEX_AUDIOVIDEO_API_Play();
    ASSERT_EQ(plays.size(), 1u);
    // The first track file is played as drive track 0, from its first frame.
    EXPECT_EQ(plays[0].track, 0);
    EXPECT_EQ(plays[0].frame, 0u);
    EXPECT_TRUE(BASSAPI_AnalogCDPlaying);

    frames = 90; // 1.2 s
    MORVEX_AUDIOVIDEO_API_GetPosition();
    // The position is kept in whole seconds, so 1.2 s reads as 1.
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Position, 1);
    MORVEX_AUDIOVIDEO_API_Pause();
    // Pausing an analog track stops the drive itself.
    EXPECT_EQ(status, uint32_t(BASS_ACTIVE_STOPPED));
    MORVEX_AUDIOVIDEO_API_Resume();
    ASSERT_EQ(plays.size(), 2u);
    // Resuming plays again from the frame saved at the pause, 90 here.
    EXPECT_EQ(plays[1].frame, 90u);

    // A position the drive cannot tell resumes from the start, not from frame 65535.
    positionKnown = false;
    MORVEX_AUDIOVIDEO_API_Pause();
    MORVEX_AUDIOVIDEO_API_Resume();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[2].frame, 0u);

    MORVEX_AUDIOVIDEO_API_PositionValue = 50;
    // Seeking restarts the drive at the new frame.
    MORVEX_AUDIOVIDEO_API_SetPosition();
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_EQ(plays[3].frame, 75u); // 2 * 50 div 100 = 1 s

    // The fake still reports playing after the seek, so no end is seen yet.
    MORVEX_AUDIOVIDEO_API_CheckPlaybackEnd();
    EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_SongEnded);
    status = BASS_ACTIVE_STOPPED; // the drive reached the track's end
    MORVEX_AUDIOVIDEO_API_CheckPlaybackEnd();
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_SongEnded);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psEndOfAudioFile);

    // Stopped analog playback is over: pausing and resuming a file later leaves the drive alone.
    MORVEX_AUDIOVIDEO_API_Stop();
    EXPECT_FALSE(BASSAPI_AnalogCDPlaying);
    MORVEX_AUDIOVIDEO_API_Pause();
    MORVEX_AUDIOVIDEO_API_Resume();
    // The count stays at four: no Play reached the drive after the stop.
    EXPECT_EQ(plays.size(), 4u);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_GetFileLength(Track(1)), 2);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(BassEngineCD, DriveReportShowsOneBoxPerDrive)
{
    // Each drive gets its own box with the same caption. The last box's text equals the whole
    // report, which begins with the drive count; with two boxes it begins "CD/DVD Drive 2"
    // followed by a carriage return.
    MORVEX_AUDIOVIDEO_API_GetCDDriveReport();
    ASSERT_GE(ui->messages.size(), 1u);
    for (const auto& message : ui->messages)
        EXPECT_EQ(message.caption, "BASS CD Drives INFO");
    EXPECT_EQ(ui->messages.back().text, MORVEX_AUDIOVIDEO_API_CDDriveReport);
    EXPECT_TRUE(
        MORVEX_AUDIOVIDEO_API_CDDriveReport.startsWith(QStringLiteral("CD/DVD Drive %1\r").arg(ui->messages.size())));
}

} // namespace
} // namespace morvex::test
