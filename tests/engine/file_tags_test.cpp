// File tags and module texts through the engine: a tagged WAV file fills all twelve fields, an
// untagged one only the name, a module gives no tags but its name, message, instruments and
// samples; other files change nothing.
#include "engine/bass_engine_file_tags.h"
#include "tests/engine/bass_engine_fixture.h"
#include "tests/platform/bass/audio_fixtures.h"

#include <QFile>
#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>
#include <taglib/wavfile.h>

using namespace morvex;

namespace {

// Each test gets a loaded engine and a folder for its files; SilentWav writes into that folder.
class FileTags : public test::BassEngineTest {
protected:
    void SetUp() override
    {
        BassEngineTest::SetUp();
        // Load must succeed before any test body calls into the engine; a failed assertion here
        // stops the test.
        ASSERT_TRUE(Load());
    }

    QString SilentWav(const QString& name)
    {
        const QString path = folder.File(name);
        // Writes 0.1 s of silent 44.1 kHz stereo with no tags.
        test::WriteWav(path.toStdString(), 44100, 2, 4410, [](uint64_t, uint32_t) { return 0.0; });
        return path;
    }
};

} // namespace

TEST_F(FileTags, TaggedFileFillsAllTwelveFields)
{
    const QString path = SilentWav("tagged.wav");
    {
        // The block scope closes the TagLib file after saving, before the engine reads it.
        TagLib::RIFF::WAV::File file(QFile::encodeName(path).constData());
        TagLib::PropertyMap map;
        // There is one value per field. DATE, TRACKNUMBER and DISCNUMBER land in Year, Track and
        // Disc, and the title's UTF-8 é checks non-ASCII decoding.
        const std::pair<const char*, const char*> values[] = {
            {"TITLE", "Song \xc3\xa9"}, {"ARTIST", "Band"},   {"ALBUM", "Record"},        {"GENRE", "Jazz"},
            {"DATE", "1999"},           {"COMMENT", "Nice"},  {"TRACKNUMBER", "7"},       {"COMPOSER", "Writer"},
            {"COPYRIGHT", "Label"},     {"SUBTITLE", "Live"}, {"ALBUMARTIST", "Various"}, {"DISCNUMBER", "2"},
        };
        for (const auto& [key, value] : values)
            map.insert(key, TagLib::StringList(TagLib::String(value, TagLib::String::UTF8)));
        // The properties go into the WAV's ID3v2 tag.
        file.ID3v2Tag()->setProperties(map);
        ASSERT_TRUE(file.save());
    }
    TMORVEX_AUDIOVIDEO_API_AudioFileTags tags;
    // A stale value shows that the call overwrites fields rather than skipping them.
    tags.Album = "stale";
    MORVEX_AUDIOVIDEO_API_ReadFileTags(path, tags);
    // FileName is filled with the path exactly as given.
    EXPECT_EQ(tags.FileName, path);
    EXPECT_EQ(tags.Title, QString::fromUtf8("Song \xc3\xa9"));
    EXPECT_EQ(tags.Artist, "Band");
    EXPECT_EQ(tags.Album, "Record");
    EXPECT_EQ(tags.Genre, "Jazz");
    EXPECT_EQ(tags.Year, "1999");
    EXPECT_EQ(tags.Comment, "Nice");
    EXPECT_EQ(tags.Track, "7");
    EXPECT_EQ(tags.Composer, "Writer");
    EXPECT_EQ(tags.Copyright, "Label");
    EXPECT_EQ(tags.Subtitle, "Live");
    EXPECT_EQ(tags.AlbumArtist, "Various");
    EXPECT_EQ(tags.Disc, "2");
}

TEST_F(FileTags, UntaggedModulesAndUnknownFilesGiveOnlyTheName)
{
    const QString xm = folder.File("song.xm");
    test::WriteFile(xm.toStdString(), test::MakeXm("Tune", {"Lead"}));
    const QString unknown = folder.File("notes.txt");
    {
        QFile f(unknown);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not audio");
    }
    // The inputs are an untagged WAV, a module, a text file and a missing path. Each must clear
    // the stale title and fill only FileName.
    for (const QString& path : {SilentWav("plain.wav"), xm, unknown, folder.File("missing.wav")}) {
        TMORVEX_AUDIOVIDEO_API_AudioFileTags tags;
        tags.Title = "stale";
        MORVEX_AUDIOVIDEO_API_ReadFileTags(path, tags);
        TMORVEX_AUDIOVIDEO_API_AudioFileTags expected;
        expected.FileName = path;
        EXPECT_EQ(tags.FileName, expected.FileName);
        for (const QString& field :
             {tags.Title, tags.Artist, tags.Album, tags.Genre, tags.Year, tags.Comment, tags.Track, tags.Composer,
              tags.Copyright, tags.Subtitle, tags.AlbumArtist, tags.Disc})
            EXPECT_TRUE(field.isEmpty()) << path.toStdString() << ": " << field.toStdString();
    }
}

TEST_F(FileTags, ModuleInfoListsNumberedInstrumentsAndSamples)
{
    const QString xm = folder.File("song.xm");
    test::WriteFile(xm.toStdString(), test::MakeXm("Test Song", {"Piano", "Bass", "Drums"}));
    // Name and message start as "old" to show they are replaced. Instruments start with "kept" to
    // show that new entries are appended after it.
    QString name = "old", message = "old";
    QStringList instruments = {"kept"}, samples;
    MORVEX_AUDIOVIDEO_API_GetModuleInfo(xm, name, message, instruments, samples);
    EXPECT_EQ(name, "Test Song");
    EXPECT_EQ(message, ""); // an XM has no song message, and the names are not one
    // Entries are numbered from 1 in the form "number name".
    EXPECT_EQ(instruments, (QStringList{"kept", "1 Piano", "2 Bass", "3 Drums"}));
    EXPECT_EQ(samples, (QStringList{"1 Piano smp", "2 Bass smp", "3 Drums smp"}));

    // The song message is the module's own text; a module without one gives none.
    for (const std::string text : {"Made for the tests", ""}) {
        const QString it = folder.File("song.it");
        // Both IT files share one path, so each pass overwrites the previous file.
        test::WriteFile(it.toStdString(), test::MakeIt("Impulse", text));
        QString n, m = "old";
        QStringList i, s;
        MORVEX_AUDIOVIDEO_API_GetModuleInfo(it, n, m, i, s);
        EXPECT_EQ(n, "Impulse");
        // An empty message replaces "old" with an empty text.
        EXPECT_EQ(m, QString::fromStdString(text));
    }

    // Not a module, or a module that does not load: nothing changes.
    const QString broken = folder.File("broken.xm");
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The XM signature text alone does not make a loadable module.
        f.write("Extended Module: broken");
    }
    for (const QString& path : {SilentWav("plain.wav"), broken}) {
        QString n = "same", m = "same";
        QStringList i, s;
        // The outputs come back exactly as they were passed in.
        MORVEX_AUDIOVIDEO_API_GetModuleInfo(path, n, m, i, s);
        EXPECT_EQ(n, "same");
        EXPECT_EQ(m, "same");
        EXPECT_TRUE(i.isEmpty());
        EXPECT_TRUE(s.isEmpty());
    }
}
