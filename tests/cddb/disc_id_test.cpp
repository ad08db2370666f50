// The disc id and query text the engine gives for generated .cue/.bin disc images, checked
// against the freedb disc-id algorithm computed here from the track start times.
#include "engine/audio_engine_interface.h"
#include "engine/bass_engine.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace morvex {
namespace {

constexpr int kFramesPerSecond = 75;
constexpr int kLeadIn = 150; // two seconds before the first track

struct Msf {
    int min, sec, frame;
};

Msf ToMsf(int frames)
{
    return {frames / (60 * kFramesPerSecond), frames / kFramesPerSecond % 60, frames % kFramesPerSecond};
}

std::string CueTime(int sectors)
{
    const Msf t = ToMsf(sectors);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.min, t.sec, t.frame);
    return text;
}

// The freedb disc id as the service defines it, on minutes and seconds of each track's start
// (lead-in included): the digit sums of the start seconds mod 255, the playing time from the
// first track to the lead-out, and the track count.
std::string FreedbQueryFor(const std::vector<int>& offsets, int leadout)
{
    auto digitSum = [](int n) {
        int sum = 0;
        for (; n > 0; n /= 10)
            sum += n % 10;
        return sum;
    };
    auto seconds = [](const Msf& t) { return t.min * 60 + t.sec; };
    int n = 0;
    for (int offset : offsets)
        n += digitSum(seconds(ToMsf(offset)));
    const int t = seconds(ToMsf(leadout)) - seconds(ToMsf(offsets.front()));
    const unsigned id = unsigned(n % 0xff) << 24 | unsigned(t) << 8 | unsigned(offsets.size());
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08x", id);
    std::string query = std::string(hex) + " " + std::to_string(offsets.size());
    for (int offset : offsets)
        query += " " + std::to_string(offset);
    return query + " " + std::to_string(leadout / kFramesPerSecond);
}

struct Track {
    bool audio;
    int start;       // sector of INDEX 01 in the image
    int pregap = -1; // sector of INDEX 00, when the track has one
};

struct Layout {
    const char* name;
    std::vector<Track> tracks;
    int sectors; // of the whole image
};

// Writes <name>.cue and a sparse <name>.bin; the cue file's path.
QString WriteImage(const QTemporaryDir& dir, const Layout& layout)
{
    const QString base = dir.filePath(layout.name);
    std::string cue = "FILE \"" + std::string(layout.name) + ".bin\" BINARY\r\n";
    for (size_t i = 0; i < layout.tracks.size(); ++i) {
        const Track& track = layout.tracks[i];
        char number[24];
        std::snprintf(number, sizeof number, "%02zu", i + 1);
        cue += "  TRACK " + std::string(number) + (track.audio ? " AUDIO\r\n" : " MODE1/2352\r\n");
        if (track.pregap >= 0)
            cue += "    INDEX 00 " + CueTime(track.pregap) + "\r\n";
        cue += "    INDEX 01 " + CueTime(track.start) + "\r\n";
    }
    QFile cueFile(base + ".cue");
    EXPECT_TRUE(cueFile.open(QIODevice::WriteOnly));
    cueFile.write(cue.data(), qint64(cue.size()));
    QFile bin(base + ".bin");
    EXPECT_TRUE(bin.open(QIODevice::WriteOnly));
    EXPECT_TRUE(bin.resize(qint64(layout.sectors) * 2352)); // sparse: nothing is read from it
    return base + ".cue";
}

std::vector<Layout> Layouts()
{
    std::vector<Layout> layouts = {
        {"single", {{true, 0}}, 300},
        {"frames", {{true, 0}, {true, 112}, {true, 230}, {true, 374}, {true, 526}}, 700},
        {"pregap_and_data", {{true, 0}, {true, 150, 120}, {false, 375}}, 500},
    };
    // Thirty tracks about a minute apart: the digit sums (about 400) pass 255 and wrap.
    Layout many{"many", {}, 0};
    for (int i = 0; i < 30; ++i)
        many.tracks.push_back({true, i * (59 * kFramesPerSecond + 17)});
    many.sectors = many.tracks.back().start + 61 * kFramesPerSecond + 3;
    layouts.push_back(many);
    return layouts;
}

TEST(DiscId, GeneratedImagesGiveTheFreedbId)
{
    QTemporaryDir dir;
    for (const Layout& layout : Layouts()) {
        SCOPED_TRACE(layout.name);
        std::vector<int> offsets;
        for (const Track& track : layout.tracks)
            offsets.push_back(track.start + kLeadIn);
        const std::string expected = FreedbQueryFor(offsets, layout.sectors + kLeadIn);

        MORVEX_AUDIOVIDEO_API_CDTrackFileName = WriteImage(dir, layout) + "/Track01.CDA";
        BASSAPI_GetCDDiscID();
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_CDDBQuery.toStdString(), expected);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_CDDiscID.toStdString(), expected.substr(0, 8));
    }
}

} // namespace
} // namespace morvex
