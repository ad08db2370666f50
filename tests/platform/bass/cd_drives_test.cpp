// CD access on a generated disc image registered as a drive: table of contents, the freedb
// id, the samples of a track, and analog playback through a fake drive.
#include "cd_image_fixture.h"
#include "platform/bass/cd_disc_id.h"
#include "platform/bass/cd_drives.h"
#include "platform/bass/cd_track_reader.h"

#include <gtest/gtest.h>

namespace morvex::bass {
namespace {

using test::CdImageFixture;

TEST(CdDiscId, FollowsTheFreedbFormula)
{
    // A known disc: 3 tracks at 150, 300 and 525 frames, lead-out at 600 (8 s). Digit sums of
    // the start seconds 2, 4 and 7 give 13; playing time 8 - 2 = 6 s.
    EXPECT_EQ(FreedbQueryText({150, 300, 525}, 600), "0d000603 3 150 300 525 8");
    // Digit sums above 255 wrap by mod 255; seconds with several digits are summed digit-wise.
    std::vector<int32_t> offsets;
    uint32_t sum = 0;
    for (int i = 0; i < 40; ++i) {
        offsets.push_back(150 + i * 75 * 599);  // start seconds 2, 601, 1200, ...
        for (int s = (150 + i * 75 * 599) / 75; s > 0; s /= 10)
            sum += static_cast<uint32_t>(s % 10);
    }
    const int32_t leadout = offsets.back() + 75 * 300;
    const uint32_t seconds = static_cast<uint32_t>(leadout / 75 - 2);
    EXPECT_EQ(FreedbDiscId(offsets, leadout), (sum % 255) << 24 | seconds << 8 | 40u);
}

TEST(CdDrives, ImageGivesTocAndSamples)
{
    CdImageFixture image;
    const std::string cue = image.cuePath().toStdString();
    const int drive = cd::RegisterImage(cue);
    ASSERT_GE(drive, 0);
    EXPECT_EQ(cd::RegisterImage(cue), drive);
    EXPECT_EQ(cd::DriveForFolder(cue + "/"), drive);
    EXPECT_EQ(cd::DrivePath(drive), cue);
    EXPECT_EQ(cd::RegisterImage(cue + ".missing"), -1);

    int error = -1;
    CdioPtr cdio = cd::Open(drive, error);
    ASSERT_TRUE(cdio);
    EXPECT_EQ(error, 0);
    CdToc toc;
    ASSERT_TRUE(cd::ReadToc(cdio.get(), toc));
    ASSERT_EQ(toc.tracks.size(), 3u);
    const int32_t lsns[3] = {0, 150, 375};
    const bool audio[3] = {true, true, false};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(toc.tracks[i].lsn, lsns[i]) << i;
        EXPECT_EQ(toc.tracks[i].sectors, CdImageFixture::kSectors[i]) << i;
        EXPECT_EQ(toc.tracks[i].audio, audio[i]) << i;
    }
    EXPECT_EQ(toc.leadoutLsn, 450);

    // Track 2 from an odd place in a sector, across sector boundaries.
    CdTrackReader reader(std::move(cdio), toc.tracks[1]);
    EXPECT_EQ(reader.length(), 225 * 2352);
    reader.seek(2352 * 10 + 100);
    std::vector<uint8_t> bytes(2352 * 20);
    ASSERT_EQ(reader.read(bytes.data(), bytes.size()), bytes.size());
    const int64_t base = 150 * 2352 + 2352 * 10 + 100;
    for (size_t i = 0; i < bytes.size(); i += 2) {
        const int16_t v = static_cast<int16_t>(bytes[i] | bytes[i + 1] << 8);
        ASSERT_EQ(v, CdImageFixture::SampleAt(base + static_cast<int64_t>(i))) << i;
    }
    reader.seek(reader.length() - 10);
    EXPECT_EQ(reader.read(bytes.data(), bytes.size()), 10u);
    EXPECT_EQ(reader.read(bytes.data(), bytes.size()), 0u);

    EXPECT_EQ(cd::Open(cd::DriveCount(), error), nullptr);
    EXPECT_EQ(error, 23);
}

} // namespace
} // namespace morvex::bass
