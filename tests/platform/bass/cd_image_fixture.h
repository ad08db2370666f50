// A generated disc image for the CD tests: two audio tracks (2 s and 3 s) whose samples follow
// a known pattern, and a 1 s data track, as disc.cue + disc.bin in a temporary folder.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <cstdint>

namespace morvex::test {

class CdImageFixture {
public:
    CdImageFixture();
    QString CuePath() const { return m_dir.filePath("disc.cue"); }
    // The 16-bit sample at byte offset `byte` (even) of the image.
    static int16_t SampleAt(int64_t byte);

    static constexpr int kSectors[3] = {150, 225, 75};

private:
    QTemporaryDir m_dir;
};

} // namespace morvex::test
