// Formats beyond WAV: modules with their texts, MP3 and Ogg Vorbis made by FFmpeg's encoders,
// tags read back through TAGS_Read, and add-ons.
#include "bass_test_support.h"

#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>

#include <QFile>
#include <QFileInfo>

#include "platform/bass/addon_abi.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace morvex::test;

using BassFormats = NullDeviceTest;

// Eight rows at 0.12 s a row last 0.96 s; after 22050 and then 44100 frames at 44100 Hz, 1.5 s in
// all, a module played once must have stopped.
TEST_F(BassFormats, ModulePlaysOnceAndEnds)
{
    WriteFile(Path("song.mod"), MakeMod("little song", 8)); // 8 rows: 0.96 s
    HMUSIC h =
        BASS_MusicLoad(false, Path("song.mod").c_str(), 0, 0, uint32_t(BASS_SAMPLE_FLOAT) | BASS_MUSIC_PRESCAN, 0);
    ASSERT_NE(h, 0u) << BASS_ErrorGetCode();
    double seconds = BASS_ChannelBytes2Seconds(h, BASS_ChannelGetLength(h, BASS_POS_BYTE));
    EXPECT_NEAR(seconds, 0.96, 0.03);
    // The module's name and its first sample's name come back as they were written into the file.
    EXPECT_STREQ(BASS_ChannelGetTags(h, BASS_TAG_MUSIC_NAME), "little song");
    EXPECT_STREQ(BASS_ChannelGetTags(h, BASS_TAG_MUSIC_SAMPLE), "square");
    EXPECT_TRUE(BASS_ChannelSetAttribute(h, BASS_ATTRIB_MUSIC_PANSEP, 50));
    EXPECT_FALSE(BASS_ChannelSetAttribute(h, BASS_ATTRIB_TEMPO, 10)); // needs a tempo stream
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLTYPE);

    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    std::vector<float> out = Advance(22050);
    EXPECT_NE(*std::max_element(out.begin(), out.end()), 0.0f); // it sounds
    EXPECT_EQ(BASS_ChannelIsActive(h), uint32_t(BASS_ACTIVE_PLAYING));
    Advance(44100);
    EXPECT_EQ(BASS_ChannelIsActive(h), uint32_t(BASS_ACTIVE_STOPPED));
    EXPECT_TRUE(BASS_MusicFree(h));
}

TEST_F(BassFormats, ModuleSeekReportsThePositionItResumesFrom)
{
    // Modules resume at a row start (0.12 s a row here): the position must be that row's, so
    // that the position plus what is still to come is the length.
    WriteFile(Path("song.mod"), MakeMod("rows", 16));
    // Sixteen rows make 1.92 s; a seek to 0.5 s or 0.55 s falls inside the row from 0.48 s to 0.60
    // s, so the position is expected at 0.48 s, and 1.3 s falls in the row that starts at 1.2 s.
    for (double seconds : {0.5, 0.55, 1.3}) {
        SCOPED_TRACE(seconds);
        HMUSIC h = BASS_MusicLoad(false, Path("song.mod").c_str(), 0, 0, BASS_STREAM_DECODE | BASS_SAMPLE_FLOAT, 0);
        ASSERT_NE(h, 0u);
        ASSERT_TRUE(BASS_ChannelSetPosition(h, BASS_ChannelSeconds2Bytes(h, seconds), BASS_POS_BYTE));
        const uint64_t position = BASS_ChannelGetPosition(h, BASS_POS_BYTE);
        uint64_t rest = 0;
        std::vector<float> block(2048);
        // GetData returns 0xffffffff once the module has ended, so the loop sums every byte still
        // to come after the seek.
        for (uint32_t got; (got = BASS_ChannelGetData(h, block.data(), 8192)) != 0xffffffffu;)
            rest += got;
        EXPECT_EQ(position + rest, BASS_ChannelGetLength(h, BASS_POS_BYTE));
        BASS_MusicFree(h);
    }
}

TEST_F(BassFormats, XmGivesInstrumentAndSampleNames)
{
    WriteFile(Path("song.xm"), MakeXm("xm title", {"lead", "bass", "drums"}));
    HMUSIC h = BASS_MusicLoad(false, Path("song.xm").c_str(), 0, 0, BASS_STREAM_DECODE, 0);
    ASSERT_NE(h, 0u) << BASS_ErrorGetCode();
    EXPECT_STREQ(BASS_ChannelGetTags(h, BASS_TAG_MUSIC_NAME), "xm title");
    EXPECT_STREQ(BASS_ChannelGetTags(h, BASS_TAG_MUSIC_INST + 0), "lead");
    EXPECT_STREQ(BASS_ChannelGetTags(h, BASS_TAG_MUSIC_INST + 2), "drums");
    // Only three instruments were written, so index 3 gives null and sets BASS_ERROR_NOTAVAIL.
    EXPECT_EQ(BASS_ChannelGetTags(h, BASS_TAG_MUSIC_INST + 3), nullptr);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_NOTAVAIL);
    EXPECT_STREQ(BASS_ChannelGetTags(h, BASS_TAG_MUSIC_SAMPLE + 1), "bass smp");
    BASS_CHANNELINFO info{};
    BASS_ChannelGetInfo(h, &info);
    EXPECT_EQ(info.ctype, uint32_t(BASS_CTYPE_MUSIC_XM));
    EXPECT_EQ(info.freq, 44100u);
    BASS_MusicFree(h);
}

TEST_F(BassFormats, ModuleLoadErrors)
{
    // A missing file fails at opening; below, 300 bytes of text open but match no module format.
    EXPECT_EQ(BASS_MusicLoad(false, Path("none.xm").c_str(), 0, 0, 0, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FILEOPEN);
    WriteFile(Path("text.xm"), std::vector<unsigned char>(300, 'x'));
    EXPECT_EQ(BASS_MusicLoad(false, Path("text.xm").c_str(), 0, 0, 0, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FILEFORM);
}

TEST_F(BassFormats, EncodedFilesDecodeToTheirLengthAndPitch)
{
    struct Case {
        const char* name;
        const char* encoder;
        uint32_t ctype;
    } cases[] = {{"tone.mp3", "libmp3lame", BASS_CTYPE_STREAM_MP3}, {"tone.ogg", "libvorbis", BASS_CTYPE_STREAM_OGG}};
    // Each file is one second of a 1000 Hz tone; its length may stray by up to 0.06 s from one
    // second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A missing encoder fails only its own case; the loop goes on to the next.
        if (!WriteEncoded(Path(c.name), c.encoder, 44100, 2, 44100, Sine(1000, 44100, 0.5))) {
            ADD_FAILURE() << c.encoder << " is not available";
            continue;
        }
        HSTREAM h = BASS_StreamCreateFile(false, Path(c.name).c_str(), 0, 0, BASS_SAMPLE_FLOAT | BASS_STREAM_PRESCAN);
        ASSERT_NE(h, 0u) << BASS_ErrorGetCode();
        BASS_CHANNELINFO info{};
        BASS_ChannelGetInfo(h, &info);
        EXPECT_EQ(info.ctype, c.ctype);
        EXPECT_NEAR(BASS_ChannelBytes2Seconds(h, BASS_ChannelGetLength(h, BASS_POS_BYTE)), 1.0, 0.06);
        ASSERT_TRUE(BASS_ChannelPlay(h, false));
        Advance(22050);
        std::vector<float> bins(512);
        ASSERT_NE(BASS_ChannelGetData(h, bins.data(), BASS_DATA_FFT1024), 0xffffffffu);
        // FFT1024 gives 512 bins of 44100 / 1024 ≈ 43.07 Hz each; 1000 Hz / 43.07 ≈ 23.2, so the
        // loudest bin is 23.
        EXPECT_EQ(std::max_element(bins.begin(), bins.end()) - bins.begin(), 23);
        // 22050 + 30000 = 52050 frames pass the one-second file's end, so it has stopped.
        Advance(30000);
        EXPECT_EQ(BASS_ChannelIsActive(h), uint32_t(BASS_ACTIVE_STOPPED));
        BASS_StreamFree(h);
    }
}

TEST_F(BassFormats, ComputingTheLengthLeavesTheDecodedSamplesAlone)
{
    // The decoder drops the encoder's delay at the start and its padding at the end; a stream
    // made with BASS_STREAM_PRESCAN must give exactly the samples of one made without.
    auto decodeAll = [&](const std::string& file, uint32_t flags) {
        // GetData returns bytes: got / 4 turns them into floats, and a request of 16384 bytes
        // fills at most the 4096-float block.
        std::vector<float> all, block(4096);
        HSTREAM h = BASS_StreamCreateFile(false, file.c_str(), 0, 0, BASS_STREAM_DECODE | BASS_SAMPLE_FLOAT | flags);
        EXPECT_NE(h, 0u) << BASS_ErrorGetCode();
        for (uint32_t got; (got = BASS_ChannelGetData(h, block.data(), 16384)) != 0xffffffffu;)
            all.insert(all.end(), block.begin(), block.begin() + got / 4);
        BASS_StreamFree(h);
        return all;
    };
    struct Case {
        const char* name;
        const char* encoder;
        uint32_t rate, channels;
    } cases[] = {{"low.mp3", "libmp3lame", 22050, 1}, {"tone.ogg", "libvorbis", 44100, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteEncoded(Path(c.name), c.encoder, c.rate, c.channels, c.rate, Sine(440, c.rate, 0.5)));
        std::vector<float> plain = decodeAll(Path(c.name), 0);
        std::vector<float> scanned = decodeAll(Path(c.name), BASS_STREAM_PRESCAN);
        EXPECT_EQ(scanned.size(), plain.size());
        EXPECT_TRUE(scanned == plain);
    }
}

TEST_F(BassFormats, TagsWrittenByTagLibReadBack)
{
    ASSERT_TRUE(WriteEncoded(Path("tagged.mp3"), "libmp3lame", 44100, 2, 4410, Sine(500, 44100, 0.3)));
    {
        TagLib::FileRef file(Path("tagged.mp3").c_str());
        ASSERT_FALSE(file.isNull());
        TagLib::PropertyMap map;
        // The title ends in a two-byte UTF-8 character, which must come back byte for byte.
        map["TITLE"] = TagLib::StringList(TagLib::String("Song \xc3\xa9", TagLib::String::UTF8));
        map["ARTIST"] = TagLib::StringList("Band");
        map["ALBUM"] = TagLib::StringList("Record");
        map["DATE"] = TagLib::StringList("1999");
        map["TRACKNUMBER"] = TagLib::StringList("7");
        map["ALBUMARTIST"] = TagLib::StringList("Various");
        file.file()->setProperties(map);
        ASSERT_TRUE(file.save());
    }
    HSTREAM h = BASS_StreamCreateFile(false, Path("tagged.mp3").c_str(), 0, 0, BASS_STREAM_DECODE);
    ASSERT_NE(h, 0u);
    // Fields that were never written read as empty strings, not null; text around fields passes
    // through, and %% gives a single %.
    struct Expect {
        const char* fmt;
        const char* value;
    } fields[] = {{"%TITL", "Song \xc3\xa9"},
                  {"%ARTI", "Band"},
                  {"%ALBM", "Record"},
                  {"%YEAR", "1999"},
                  {"%TRCK", "7"},
                  {"%AART", "Various"},
                  {"%GNRE", ""},
                  {"%CMNT", ""},
                  {"%COMP", ""},
                  {"%COPY", ""},
                  {"%SUBT", ""},
                  {"%DISC", ""},
                  {"[%ARTI - %TITL] 100%%", "[Band - Song \xc3\xa9] 100%"}};
    for (const Expect& f : fields)
        EXPECT_STREQ(TAGS_Read(h, f.fmt), f.value) << f.fmt;
    BASS_StreamFree(h);
    // After the stream is freed, reading through its old handle gives an empty string.
    EXPECT_STREQ(TAGS_Read(h, "%TITL"), "");
}

TEST_F(BassFormats, AddOnRoundTrip)
{
    // The add-on is copied into the program folder and loaded by its bare name, since loads are
    // taken only from there; loading the same name again is refused with BASS_ERROR_ALREADY.
    ASSERT_TRUE(QFile::copy(MORVEX_TEST_TONE_ADDON, m_folder.File("libbass_testtone.so")));
    HPLUGIN plugin = BASS_PluginLoad("libbass_testtone.so", 0);
    ASSERT_NE(plugin, 0u) << BASS_ErrorGetCode();
    EXPECT_EQ(BASS_PluginLoad("libbass_testtone.so", 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ALREADY);

    const BASS_PLUGININFO* info = BASS_PluginGetInfo(plugin);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->version, 0x01020304u);
    ASSERT_EQ(info->formatc, 2u);
    EXPECT_STREQ(info->formats[0].name, "Test tones");
    EXPECT_STREQ(info->formats[0].exts, "*.tone;*.tn");

    WriteFile(Path("a.tone"),
              {'T', 'O', 'N', 'E', ' ', '8', '0', '0', '0', ' ', '1', ' ', '4', '0', '0', '0', ' ', '5', '0', '0'});
    // The add-on reports 8000 Hz and a length of 4000 samples of four bytes for this file.
    HSTREAM h = BASS_StreamCreateFile(false, Path("a.tone").c_str(), 0, 0, BASS_SAMPLE_FLOAT);
    ASSERT_NE(h, 0u) << BASS_ErrorGetCode();
    BASS_CHANNELINFO ci{};
    BASS_ChannelGetInfo(h, &ci);
    EXPECT_EQ(ci.plugin, plugin);
    EXPECT_EQ(ci.freq, 8000u);
    EXPECT_EQ(BASS_ChannelGetLength(h, BASS_POS_BYTE), 4000u * 4);
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    // Freeing the add-on keeps its library until its streams are gone.
    EXPECT_TRUE(BASS_PluginFree(plugin));
    EXPECT_EQ(BASS_PluginGetInfo(plugin), nullptr);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
    // 4000 samples at 8000 Hz last 0.5 s, so two seconds of output bring the stream, playing on
    // after its add-on was freed, to its end.
    Advance(44100 * 2);
    EXPECT_EQ(BASS_ChannelIsActive(h), uint32_t(BASS_ACTIVE_STOPPED));
    BASS_StreamFree(h);
}

TEST_F(BassFormats, AddOnsTheLayerCannotUseAreRefused)
{
    const struct {
        const char* built;
        int error;
    } groups[] = {
        // An add-on that neither decodes nor leaves decoding to the layer would be called
        // through null functions; one of a later interface may have fields this layer cannot
        // read.
        {MORVEX_TEST_BROKEN_ADDONS, BASS_ERROR_VERSION},
        // A format count beyond its table (up to 0xFFFFFFFF), a text or list over the
        // interface's bounds, a table outside the library: the layer would read past what the
        // add-on holds. Refused before a table is read, as no add-on.
        {MORVEX_TEST_UNRULY_ADDONS, BASS_ERROR_FILEFORM},
    };
    for (const auto& group : groups) {
        // A group's built value lists several libraries separated by '|'; each is copied into the
        // program folder so that the refusal comes from the add-on itself, not from where it lies.
        for (const QString& built : QString(group.built).split(u'|')) {
            SCOPED_TRACE(built.toStdString());
            const QString name = QFileInfo(built).fileName();
            ASSERT_TRUE(QFile::copy(built, m_folder.File(name)));
            EXPECT_EQ(BASS_PluginLoad(QFile::encodeName(name).constData(), 0), 0u);
            EXPECT_EQ(BASS_ErrorGetCode(), group.error);
        }
    }
}

TEST_F(BassFormats, AnAddOnAtEveryBoundIsTakenWhole)
{
    const QString name = QFileInfo(MORVEX_TEST_ADDON_AT_BOUNDS).fileName();
    ASSERT_TRUE(QFile::copy(MORVEX_TEST_ADDON_AT_BOUNDS, m_folder.File(name)));
    HPLUGIN plugin = BASS_PluginLoad(QFile::encodeName(name).constData(), 0);
    ASSERT_NE(plugin, 0u) << BASS_ErrorGetCode();
    const BASS_PLUGININFO* info = BASS_PluginGetInfo(plugin);
    ASSERT_NE(info, nullptr);
    // This add-on fills every limit exactly: the most formats, a name of the longest text, and the
    // most list entries, counted as semicolons plus one.
    ASSERT_EQ(info->formatc, MORVEX_ADDON_MAX_FORMATS);
    const BASS_PLUGINFORM& last = info->formats[MORVEX_ADDON_MAX_FORMATS - 1];
    EXPECT_EQ(std::strlen(last.name), MORVEX_ADDON_MAX_TEXT);
    EXPECT_EQ(std::count(last.exts, last.exts + std::strlen(last.exts), ';') + 1, MORVEX_ADDON_MAX_LIST_ENTRIES);
    EXPECT_TRUE(BASS_PluginFree(plugin));
}

TEST_F(BassFormats, AddOnsAreOnlyTakenFromTheProgramFolder)
{
    // Outside the program folder, or not one of our add-ons: refused.
    EXPECT_EQ(BASS_PluginLoad(MORVEX_TEST_TONE_ADDON, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FILEOPEN);
    // A relative path that leaves the program folder is refused like an absolute path outside it.
    EXPECT_EQ(BASS_PluginLoad("../libbass_testtone.so", 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FILEOPEN);
    // A name in the program folder with no file behind it.
    EXPECT_EQ(BASS_PluginLoad("libbass_missing.so", 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FILEOPEN);
    // A file with an add-on's name but 64 zero bytes opens yet is no library, hence
    // BASS_ERROR_FILEFORM rather than BASS_ERROR_FILEOPEN.
    WriteFile(Path("libbass_fx.so"), std::vector<unsigned char>(64, 0));
    EXPECT_EQ(BASS_PluginLoad("libbass_fx.so", 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FILEFORM);
    // A real add-on cut to half its size: the loader would map segments the file no longer
    // holds and the process would die of SIGBUS.
    QFile built(MORVEX_TEST_TONE_ADDON);
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    // The first half of the built library, written under an add-on's name into the program folder.
    const QByteArray half = built.read(built.size() / 2);
    WriteFile(Path("libbass_cut.so"), std::vector<unsigned char>(half.begin(), half.end()));
    EXPECT_EQ(BASS_PluginLoad("libbass_cut.so", 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FILEFORM);
}
