// CD access on a generated disc image registered as a drive: table of contents, the freedb
// id, the samples of a track, and analog playback through a fake drive.
#include "cd_image_fixture.h"
#include "platform/bass/bass.h"
#include "platform/bass/cd_disc_id.h"
#include "platform/bass/cd_drives.h"
#include "platform/bass/cd_source.h"
#include "platform/bass/cd_track_reader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace morvex::bass {
namespace {

using test::CdImageFixture;

// The disc id packs three fields: the digit sum mod 255 in the top byte, the playing seconds in
// the middle 16 bits and the track count in the low byte. So "0d000603" reads as 13, 6 and 3, and
// the query text follows it with the count, the offsets and the lead-out second 600 / 75 = 8.
TEST(CdDiscId, FollowsTheFreedbFormula)
{
    // A known disc: 3 tracks at 150, 300 and 525 frames, lead-out at 600 (8 s). Digit sums of
    // the start seconds 2, 4 and 7 give 13; playing time 8 - 2 = 6 s.
    EXPECT_EQ(FreedbQueryText({150, 300, 525}, 600), "0d000603 3 150 300 525 8");
    // Digit sums above 255 wrap by mod 255; seconds with several digits are summed digit-wise.
    std::vector<int32_t> offsets;
    uint32_t sum = 0;
    for (int i = 0; i < 40; ++i) {
        offsets.push_back(150 + i * 75 * 599); // start seconds 2, 601, 1200, ...
        // Sums the decimal digits of each start second, counted with the 150-frame lead-in
        // included; for example 45075 / 75 = 601 adds 6 + 0 + 1 = 7.
        for (int s = (150 + i * 75 * 599) / 75; s > 0; s /= 10)
            sum += static_cast<uint32_t>(s % 10);
    }
    // The last start is 150 + 39 * 44925 = 1752225; adding 300 s gives a lead-out of 1774725,
    // which is second 23663.
    const int32_t leadout = offsets.back() + 75 * 300;
    // Subtracting the 2 s lead-in leaves 23661 s of playing time, which still fits the 16-bit
    // field.
    const uint32_t seconds = static_cast<uint32_t>(leadout / 75 - 2);
    // Builds the expected id from the same three fields, with 40 tracks in the low byte.
    EXPECT_EQ(FreedbDiscId(offsets, leadout), (sum % 255) << 24 | seconds << 8 | 40u);
}

TEST(CdDrives, ImageGivesTocAndSamples)
{
    CdImageFixture image;
    const std::string cue = image.CuePath().toStdString();
    const int drive = cd::RegisterImage(cue);
    ASSERT_GE(drive, 0);
    // Registering the same cue again returns the index it already has rather than adding a second
    // drive.
    EXPECT_EQ(cd::RegisterImage(cue), drive);
    // A path inside the cue, taken as a folder, maps back to its drive.
    EXPECT_EQ(cd::DriveForFolder(cue + "/"), drive);
    EXPECT_EQ(cd::DrivePath(drive), cue);
    // A cue that does not exist is refused with -1.
    EXPECT_EQ(cd::RegisterImage(cue + ".missing"), -1);

    int error = -1;
    // Open reports its outcome through `error`, which is 0 on success.
    CdioPtr cdio = cd::Open(drive, error);
    ASSERT_TRUE(cdio);
    EXPECT_EQ(error, 0);
    CdToc toc;
    ASSERT_TRUE(cd::ReadToc(cdio.get(), toc));
    ASSERT_EQ(toc.tracks.size(), 3u);
    // The LSNs are the cue's INDEX times at 75 sectors a second without the lead-in: 00:02:00
    // gives 150 and 00:05:00 gives 375. The MODE1 track is the one that is not audio.
    const int32_t lsns[3] = {0, 150, 375};
    const bool audio[3] = {true, true, false};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(toc.tracks[i].lsn, lsns[i]) << i;
        EXPECT_EQ(toc.tracks[i].sectors, CdImageFixture::kSectors[i]) << i;
        EXPECT_EQ(toc.tracks[i].audio, audio[i]) << i;
    }
    // The lead-out is 375 + 75 = 450, the end of the last track.
    EXPECT_EQ(toc.leadoutLsn, 450);

    // Track 2 from an odd place in a sector, across sector boundaries, read directly and
    // through paranoia's verified reads (which physical drives use).
    for (bool verified : {false, true}) {
        SCOPED_TRACE(verified);
        CdTrackReader reader(cd::Open(drive, error), toc.tracks[1], verified);
        // The length is in bytes: 225 sectors of 2352 bytes each.
        EXPECT_EQ(reader.Length(), 225 * 2352);
        // The seek lands 100 bytes into sector 10 on an even offset, so the 16-bit samples still
        // line up.
        reader.Seek(2352 * 10 + 100);
        std::vector<uint8_t> bytes(2352 * 20);
        ASSERT_EQ(reader.Read(bytes.data(), bytes.size()), bytes.size());
        // The absolute byte in disc.bin where the read starts; track 2 begins 150 sectors into the
        // file.
        const int64_t base = 150 * 2352 + 2352 * 10 + 100;
        for (size_t i = 0; i < bytes.size(); i += 2) {
            // The samples are little-endian 16-bit values.
            const int16_t v = static_cast<int16_t>(bytes[i] | bytes[i + 1] << 8);
            ASSERT_EQ(v, CdImageFixture::SampleAt(base + static_cast<int64_t>(i))) << i;
        }
        reader.Seek(reader.Length() - 10);
        // Only the 10 bytes before the end are left, so the read comes up short; the next read
        // gives 0.
        EXPECT_EQ(reader.Read(bytes.data(), bytes.size()), 10u);
        EXPECT_EQ(reader.Read(bytes.data(), bytes.size()), 0u);
    }
    cdio.reset();

    // DriveCount() is one past the last drive index, so opening it fails and sets error 23.
    EXPECT_EQ(cd::Open(cd::DriveCount(), error), nullptr);
    EXPECT_EQ(error, 23);
}

} // namespace
} // namespace morvex::bass

namespace morvex::bass {
namespace {

using test::CdImageFixture;

// Records a play request and reports it back, with no audio behind it. Status is 1 while playing
// and 0 otherwise.
class FakeAnalogDrive : public CdAnalogDrive {
public:
    bool Play(const CdToc& toc, int track, uint32_t frame) override
    {
        m_track = track;
        m_frame = frame;
        m_playing = true;
        return true;
    }
    bool Stop() override
    {
        m_playing = false;
        return true;
    }
    uint32_t Status() override { return m_playing ? 1 : 0; }
    bool Position(const CdToc&, uint32_t& packed) override
    {
        // Packs the track into the high 16 bits and the frame into the low 16. It adds 75 frames,
        // one second at 75 frames a second, so a play from frame 100 reports 175.
        packed = static_cast<uint32_t>(m_track) << 16 | (m_frame + 75); // a second later
        return true;
    }

private:
    int m_track = -1;
    uint32_t m_frame = 0;
    bool m_playing = false;
};

TEST(CdApi, ImageDriveThroughTheLayerFunctions)
{
    CdImageFixture image;
    const std::string cue = image.CuePath().toStdString();
    // A track path of the form cue + "/Track02.CDA" resolves to the image's drive.
    const int drive = cd::DriveForTrackPath(cue + "/Track02.CDA");
    ASSERT_GE(drive, 0);
    const auto d = static_cast<uint32_t>(drive);

    BASS_CD_INFO info{};
    ASSERT_TRUE(BASS_CD_GetInfo(d, &info));
    // An image has no drive letter, so the letter is -1.
    EXPECT_EQ(info.letter, -1);
    EXPECT_TRUE(info.rwflags & BASS_CD_RWFLAG_READCDDA);
    EXPECT_TRUE(BASS_CD_IsReady(d));
    EXPECT_EQ(BASS_CD_GetTracks(d), 3u);
    // Track indices are zero-based here: track 0 has 150 sectors and track 1 has 225.
    EXPECT_EQ(BASS_CD_GetTrackLength(d, 0), 150u * 2352);
    EXPECT_EQ(BASS_CD_GetTrackLength(d, 1), 225u * 2352);
    // The data track has no audio length; it gives 0xFFFFFFFF with NOTAUDIO, while index 3, past
    // the last track, sets CDTRACK instead.
    EXPECT_EQ(BASS_CD_GetTrackLength(d, 2), 0xFFFFFFFFu);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_NOTAUDIO);
    EXPECT_EQ(BASS_CD_GetTrackLength(d, 3), 0xFFFFFFFFu);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_CDTRACK);
    EXPECT_EQ(BASS_CD_StreamCreate(d, 2, BASS_STREAM_DECODE), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_NOTAUDIO);

    // Offsets 150, 300 and 525 frames with the lead-in, lead-out at 600 frames (8 s).
    ASSERT_TRUE(BASS_CD_GetID(d, BASS_CDID_CDDB));
    // This is the id of the formula test, since track starts 0, 150 and 375 plus the 150-frame
    // lead-in give 150, 300 and 525.
    EXPECT_STREQ(BASS_CD_GetID(d, BASS_CDID_CDDB), "0d000603 3 150 300 525 8");

    // One past the last registered drive, so every call on it fails.
    const auto none = static_cast<uint32_t>(cd::DriveCount());
    EXPECT_FALSE(BASS_CD_IsReady(none));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_DEVICE);
    EXPECT_FALSE(BASS_CD_GetInfo(none, &info));
    EXPECT_EQ(BASS_CD_GetTracks(none), 0xFFFFFFFFu);

    // The image has no audio output of its own; a fake drive stands in for the commands.
    EXPECT_FALSE(BASS_CD_Analog_Play(d, 0, 0));
    cd::ReplaceAnalog(drive, std::make_unique<FakeAnalogDrive>());
    EXPECT_EQ(BASS_CD_Analog_IsActive(d), BASS_ACTIVE_STOPPED);
    // Track 2 is the data track, so play refuses it.
    EXPECT_FALSE(BASS_CD_Analog_Play(d, 2, 0));   // the data track
    // Track 1 has 225 sectors, so frame 225 is one past its end.
    EXPECT_FALSE(BASS_CD_Analog_Play(d, 1, 225)); // past the track's end
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_POSITION);
    ASSERT_TRUE(BASS_CD_Analog_Play(d, 1, 100));
    EXPECT_EQ(BASS_CD_Analog_IsActive(d), BASS_ACTIVE_PLAYING);
    // The fake reports track 1 in the high half and 100 + 75 = 175 in the low half.
    EXPECT_EQ(BASS_CD_Analog_GetPosition(d), (1u << 16) | 175u);
    EXPECT_TRUE(BASS_CD_Analog_Stop(d));
    EXPECT_EQ(BASS_CD_Analog_IsActive(d), BASS_ACTIVE_STOPPED);
}

TEST(CdApi, CdSourceGivesTheTrackAsFloats)
{
    CdImageFixture image;
    const int drive = cd::RegisterImage(image.CuePath().toStdString());
    int error = 0;
    CdioPtr cdio = cd::Open(drive, error);
    ASSERT_TRUE(cdio);
    CdToc toc;
    ASSERT_TRUE(cd::ReadToc(cdio.get(), toc));
    CdSource source(CdTrackReader(std::move(cdio), toc.tracks[0]));
    // Each sector of 2352 bytes holds 588 stereo 16-bit frames, so 150 sectors give 88200 frames.
    EXPECT_EQ(source.LengthFrames(), 150 * 588);
    EXPECT_EQ(source.Format().rate, 44100u);
    // Track 0 starts at byte 0, so frame 1000 is byte 4000 of the image.
    ASSERT_TRUE(source.Seek(1000, error));
    std::vector<float> frames(2 * 3000);
    ASSERT_EQ(source.Read(frames.data(), 3000), 3000u);
    for (size_t i = 0; i < frames.size(); ++i)
        ASSERT_EQ(frames[i], CdImageFixture::SampleAt(4000 + static_cast<int64_t>(i) * 2) / 32768.0f) << i;
    // After the read the position is 1000 + 3000 = 4000 frames.
    EXPECT_EQ(source.PositionFrames(), 4000);
    // Seeking one frame past the track's end fails with BASS_ERROR_POSITION.
    EXPECT_FALSE(source.Seek(150 * 588 + 1, error));
    EXPECT_EQ(error, BASS_ERROR_POSITION);
    ASSERT_TRUE(source.Seek(150 * 588 - 10, error));
    // Only 10 frames remain, so the read returns 10 and the source reports that it has ended.
    EXPECT_EQ(source.Read(frames.data(), 3000), 10u);
    EXPECT_TRUE(source.Ended());
}

} // namespace
} // namespace morvex::bass

namespace morvex::bass {
namespace {

// The conversion path: a decoding CD stream pulled block by block into the layer's WAV writer.
TEST(CdApi, DecodingCdStreamConvertsThroughTheWavWriter)
{
    CdImageFixture image;
    const auto drive = static_cast<uint32_t>(cd::RegisterImage(image.CuePath().toStdString()));
    // Track index 1 is the second track, 225 sectors long.
    const HSTREAM stream = BASS_CD_StreamCreate(drive, 1, BASS_STREAM_DECODE);
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    EXPECT_EQ(BASS_ChannelGetLength(stream, BASS_POS_BYTE), 225u * 2352);
    BASS_CHANNELINFO info{};
    ASSERT_TRUE(BASS_ChannelGetInfo(stream, &info));
    EXPECT_EQ(info.freq, 44100u);
    EXPECT_EQ(info.chans, 2u);
    EXPECT_EQ(info.ctype, static_cast<uint32_t>(BASS_CTYPE_STREAM_CD));

    QTemporaryDir dir;
    const QString wav = dir.filePath("track.wav");
    // With AUTOFREE the encoder goes away with the stream; FP_16BIT makes it write 16-bit PCM.
    ASSERT_NE(BASS_Encode_Start(stream, wav.toUtf8().constData(),
                                BASS_ENCODE_PCM | BASS_ENCODE_AUTOFREE | BASS_ENCODE_FP_16BIT, nullptr, nullptr),
              0u);
    std::vector<uint8_t> pcm;
    std::vector<uint8_t> block(8192);
    // Pulls blocks until the stream stops. 0xFFFFFFFF marks the end or an error, and each block
    // decoded also passes through the encoder.
    while (BASS_ChannelIsActive(stream) != BASS_ACTIVE_STOPPED) {
        const uint32_t n = BASS_ChannelGetData(stream, block.data(), static_cast<uint32_t>(block.size()));
        if (n == 0xFFFFFFFFu)
            break;
        pcm.insert(pcm.end(), block.begin(), block.begin() + n);
        ASSERT_EQ(BASS_Encode_IsActive(stream), BASS_ENCODE_ACTIVE);
    }
    ASSERT_TRUE(BASS_StreamFree(stream)); // the encoder is freed with it

    ASSERT_EQ(pcm.size(), 225u * 2352);
    QFile file(wav);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The WAV file is a 44-byte header followed by exactly the bytes that were pulled.
    ASSERT_EQ(static_cast<size_t>(written.size()), 44 + pcm.size());
    EXPECT_EQ(std::memcmp(written.constData() + 44, pcm.data(), pcm.size()), 0);
    for (size_t i = 0; i < pcm.size(); i += 2) {
        const int16_t v = static_cast<int16_t>(pcm[i] | pcm[i + 1] << 8);
        // The track's bytes begin 150 sectors into the image, so they match the fixture's pattern
        // from there.
        ASSERT_EQ(v, CdImageFixture::SampleAt(150 * 2352 + static_cast<int64_t>(i))) << i;
    }
}

} // namespace
} // namespace morvex::bass
