// Writes the generated disc image.
#include "cd_image_fixture.h"

#include <QFile>

#include <vector>

namespace morvex::test {

// Sample index byte/2 times 37, mod 30011, minus 15000 gives values from -15000 to 15010. For
// example byte 4 is index 2, so 74 - 15000 = -14926.
int16_t CdImageFixture::SampleAt(int64_t byte)
{
    return static_cast<int16_t>((byte / 2 * 37) % 30011 - 15000);
}

CdImageFixture::CdImageFixture()
{
    // One bin holds all three tracks: audio at 0 s and 2 s, and data at 5 s.
    QFile cue(CuePath());
    if (cue.open(QIODevice::WriteOnly)) {
        cue.write(
            "FILE \"disc.bin\" BINARY\r\n"
            "  TRACK 01 AUDIO\r\n    INDEX 01 00:00:00\r\n"
            "  TRACK 02 AUDIO\r\n    INDEX 01 00:02:00\r\n"
            "  TRACK 03 MODE1/2352\r\n    INDEX 01 00:05:00\r\n");
    }
    // 450 sectors of 2352 bytes; the data track's bytes follow the same sample pattern.
    const int64_t bytes = int64_t(kSectors[0] + kSectors[1] + kSectors[2]) * 2352;
    std::vector<int16_t> samples(static_cast<size_t>(bytes / 2));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = SampleAt(static_cast<int64_t>(i) * 2);
    QFile bin(m_dir.filePath("disc.bin"));
    if (bin.open(QIODevice::WriteOnly))
        bin.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

} // namespace morvex::test
