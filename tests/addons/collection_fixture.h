// The engine with the shipped add-ons beside it: they are copied from the build's program
// folder into the test's own before the scan. Also the files of a music collection, one per
// format, encoded by FFmpeg and tagged through TagLib.
#pragma once

#include "tests/engine/bass_engine_fixture.h"
#include "tests/platform/bass/audio_fixtures.h"
#include "tests/playlist/tagged_files.h"

#include <QDir>
#include <QFile>

namespace morvex::test {

// One file of a collection: what encodes it, and what the player makes of it.
struct CollectionFile {
    const char* name;
    const char* encoder;
    uint32_t rate;
    uint32_t ctype; // what its channel reports
    bool taggable;  // TagLib writes tags into this kind of file
};

// Two seconds of a 1 kHz tone in each format that an encoder here can make.
inline const std::vector<CollectionFile>& CollectionFiles()
{
    static const std::vector<CollectionFile> files = {
        {"flac song.flac", "flac", 44100, 0x1f400, true},
        {"opus song.opus", "libopus", 48000, 0x1f410, true},
        {"aac song.m4a", "aac", 44100, 0x1f421, true},
        {"alac song.m4a", "alac", 44100, 0x1f422, true},
        {"adts song.aac", "aac", 44100, 0x1f420, false},
        {"wma song.wma", "wmav2", 44100, 0x1f430, true},
        {"wavpack song.wv", "wavpack", 44100, 0x1f440, true},
        {"aiff song.aiff", "pcm_s16be", 44100, 0x1f470, true},
        {"ogg flac song.oga", "flac", 44100, 0x1f401, true},
        {"tta song.tta", "tta", 44100, 0x1f480, true},
        {"ac3 song.ac3", "ac3", 44100, 0x1f490, false},
        {"eac3 song.eac3", "eac3", 44100, 0x1f491, false},
        // Matroska holds other formats' codecs: FLAC here, reported as FLAC.
        {"matroska song.mka", "flac", 44100, 0x1f400, false},
    };
    return files;
}

inline const Tags kCollectionTags = {"Some Artist", "Some Title", "Some Album", "2019", "Jazz", "7"};

class CollectionEngineTest : public BassEngineTest {
protected:
    void SetUp() override
    {
        const QDir built(QStringLiteral(MORVEX_ADDON_FOLDER));
        const QStringList addOns = built.entryList({QStringLiteral("libbass*.so")}, QDir::Files);
        ASSERT_FALSE(addOns.isEmpty()) << "no add-on was built into " << MORVEX_ADDON_FOLDER;
        for (const QString& name : addOns)
            ASSERT_TRUE(QFile::copy(built.filePath(name), folder.File(name)));
        BassEngineTest::SetUp();
    }

    // Encodes `file` into the program folder (tagged when its kind takes tags); its path.
    QString Make(const CollectionFile& file, double seconds = 2.0)
    {
        const QString path = folder.File(QString::fromUtf8(file.name));
        const uint64_t frames = uint64_t(seconds * file.rate);
        if (!WriteEncoded(path.toStdString(), file.encoder, file.rate, 2, frames, Sine(1000, file.rate, 0.5))) {
            ADD_FAILURE() << "the encoder " << file.encoder << " is not available";
            return {};
        }
        if (file.taggable) {
            EXPECT_TRUE(WriteTags(path, kCollectionTags)) << file.name;
        }
        return path;
    }
};

} // namespace morvex::test
