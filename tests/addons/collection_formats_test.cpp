// The shipped add-ons in the file-type table and the dialogs' filters, and each format of a
// collection read as the playlist reads it (type, length, tags) and decoded through the layer.
#include "collection_fixture.h"

#include "engine/bass_engine_file_tags.h"
#include "engine/encoder_list.h"
#include "engine/file_type_filters.h"
#include "engine/media_type.h"
#include "engine/supported_file_types.h"
#include "platform/bass/bass.h"

#include <taglib/apetag.h>
#include <taglib/flacfile.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/wavpackfile.h>
#include <taglib/xiphcomment.h>

#include <algorithm>

namespace morvex::test {
namespace {

using CollectionFormats = CollectionEngineTest;

// Checks the shipped add-ons' rows in the supported-file-type table and the open-dialog filter,
// then reads and decodes one generated file per collection format. RowOf and RowIndexOf search the
// global table MORVEX_AUDIOVIDEO_API_SupportedFileTypes by exact extension and skip empty rows,
// and RowOf also fails the test when one extension has two rows. The tests that decode or convert
// call Load first so the add-ons copied in by the fixture are loaded, and Make writes each file
// into the program folder before it is opened. Decoding compares what the channel reports with
// each CollectionFile's rate, type and length, and the last test checks which tag kind wins when a
// file holds two.
const TSupportedFileTypeStructure* RowOf(const QString& extension)
{
    const TSupportedFileTypeStructure* found = nullptr;
    for (const auto& row : MORVEX_AUDIOVIDEO_API_SupportedFileTypes) {
        if (row && row->Extension == extension) {
            EXPECT_EQ(found, nullptr) << "two rows for " << extension.toStdString();
            found = row.get();
        }
    }
    return found;
}

// Position of the first row whose extension matches exactly, or -1 when none does; the test uses
// positions to check where the scan put the add-on rows.
int RowIndexOf(const QString& extension)
{
    const auto& table = MORVEX_AUDIOVIDEO_API_SupportedFileTypes;
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i] && table[i]->Extension == extension)
            return int(i);
    return -1;
}

TEST_F(CollectionFormats, EveryShippedFormatIsOneRowOfItsAddOn)
{
    struct Case {
        const char* extension;
        const char* library;
    } cases[] = {
        {".flac", "libbassflac.so"}, {".oga", "libbassflac.so"},  {".opus", "libbassopus.so"},
        {".aac", "libbassaac.so"},   {".m4a", "libbassaac.so"},   {".m4b", "libbassaac.so"},
        {".mp4", "libbassaac.so"},   {".wma", "libbasswma.so"},   {".asf", "libbasswma.so"},
        {".wv", "libbasswv.so"},     {".ape", "libbassape.so"},   {".mpc", "libbassmpc.so"},
        {".aif", "libbassaiff.so"},  {".aiff", "libbassaiff.so"}, {".tta", "libbasstta.so"},
        {".ac3", "libbassac3.so"},   {".dts", "libbassac3.so"},   {".mka", "libbassmka.so"},
    };
    // The ".wav" and ".xm" rows bound the add-on rows: each add-on extension must sit after the
    // last built-in row and before the first module row.
    const int lastBuiltIn = RowIndexOf(".wav"), firstModule = RowIndexOf(".xm");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        const TSupportedFileTypeStructure* row = RowOf(c.extension);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->MediaType, MORVEX_AUDIOVIDEO_API_mtStream);
        EXPECT_EQ(row->Library, c.library);
        EXPECT_EQ(row->Version, "4.0.0.0");
        EXPECT_TRUE(row->Description.endsWith(QStringLiteral(" (*") + c.extension + ")"))
            << row->Description.toStdString();
        // Between the library's own formats and the module rows, as the scan orders them.
        EXPECT_GT(RowIndexOf(c.extension), lastBuiltIn);
        EXPECT_LT(RowIndexOf(c.extension), firstModule);
        // The extension is upper-cased here, e.g. "/music/Song.FLAC", so the type lookup must
        // match extensions regardless of case.
        EXPECT_EQ(GetMediaFileType(QStringLiteral("/music/Song") + QString(c.extension).toUpper()),
                  MORVEX_AUDIOVIDEO_API_mtStream);
    }
    // The MPEG-4 formats share their extensions: the first one's rows stand.
    EXPECT_EQ(RowOf(".m4a")->Description, "MPEG-4 Audio Files (*.m4a)");

    QString filter;
    BuildOpenDialogFilter(filter);
    // The filter is "|"-separated: parts[0] is the label of the all-formats entry and parts[1] its
    // pattern list, where each extension appears lower-case, then upper-case.
    const QStringList parts = filter.split(u'|');
    ASSERT_GE(parts.size(), 2);
    ASSERT_EQ(parts[0], "All supported files");
    // The trailing ";" makes each match a whole entry, so "*.aif;" cannot be met by the "*.aiff;"
    // entry.
    for (const Case& c : cases)
        EXPECT_TRUE(parts[1].contains(QStringLiteral("*") + c.extension + ";*" + QString(c.extension).toUpper() + ";"))
            << c.extension;
    EXPECT_TRUE(filter.contains("|FLAC Audio Files (*.flac)|*.flac;*.FLAC|"));
}

TEST_F(CollectionFormats, EachFormatHasItsLengthTagsAndSound)
{
    ASSERT_TRUE(Load());
    for (const CollectionFile& file : CollectionFiles()) {
        SCOPED_TRACE(file.name);
        const QString path = Make(file);
        ASSERT_FALSE(path.isEmpty());
        EXPECT_EQ(GetMediaFileType(path), MORVEX_AUDIOVIDEO_API_mtStream);
        // BASSAPI_GetFileLength gives whole seconds, and every file from Make here is two seconds
        // long.
        EXPECT_EQ(BASSAPI_GetFileLength(path), 2);

        TMORVEX_AUDIOVIDEO_API_AudioFileTags tags;
        BASSAPI_ReadFileTags(path, tags);
        // The kinds with taggable false (ADTS AAC, AC-3, E-AC-3, Matroska) got no tags from Make,
        // so only the others are compared.
        if (file.taggable) {
            EXPECT_EQ(tags.Artist, kCollectionTags.artist);
            EXPECT_EQ(tags.Title, kCollectionTags.title);
            EXPECT_EQ(tags.Album, kCollectionTags.album);
            EXPECT_EQ(tags.Year, kCollectionTags.year);
            EXPECT_EQ(tags.Genre, kCollectionTags.genre);
            EXPECT_EQ(tags.Track, kCollectionTags.track);
        }

        const QByteArray name = QFile::encodeName(path);
        // Opened as a float decoding channel, so its samples can be pulled with
        // BASS_ChannelGetData without any playback.
        HSTREAM h = BASS_StreamCreateFile(false, name.constData(), 0, 0, BASS_STREAM_DECODE | BASS_SAMPLE_FLOAT);
        ASSERT_NE(h, 0u) << BASS_ErrorGetCode();
        BASS_CHANNELINFO info{};
        ASSERT_TRUE(BASS_ChannelGetInfo(h, &info));
        EXPECT_EQ(info.ctype, file.ctype);
        EXPECT_NE(info.plugin, 0u); // the add-on loaded at start claims it
        EXPECT_EQ(info.freq, file.rate);
        EXPECT_EQ(info.chans, 2u);
        // The byte length turned back into seconds may differ from the two seconds written by up
        // to 0.06.
        EXPECT_NEAR(BASS_ChannelBytes2Seconds(h, BASS_ChannelGetLength(h, BASS_POS_BYTE)), 2.0, 0.06);

        // Seeking lands where asked, and the tone is there at its pitch.
        ASSERT_TRUE(BASS_ChannelSetPosition(h, BASS_ChannelSeconds2Bytes(h, 1.0), BASS_POS_BYTE));
        EXPECT_NEAR(BASS_ChannelBytes2Seconds(h, BASS_ChannelGetPosition(h, BASS_POS_BYTE)), 1.0, 0.01);
        std::vector<float> bins(512);
        // BASS_DATA_FFT1024 fills 512 magnitude bins, each rate/1024 Hz wide; 0xffffffff is the
        // error return.
        ASSERT_NE(BASS_ChannelGetData(h, bins.data(), BASS_DATA_FFT1024), 0xffffffffu);
        const long peak = std::max_element(bins.begin(), bins.end()) - bins.begin();
        // The tone's bin is 1000 Hz over the bin width: at 44100 Hz, 1000 * 1024 / 44100 = 23.2,
        // so bin 23; at 48000 Hz it is 21.3, so bin 21.
        EXPECT_EQ(peak, std::lround(1000.0 * 1024 / file.rate));
        BASS_StreamFree(h);
    }
}

TEST_F(CollectionFormats, StreamsDecodeTheSameWhetherAnAddOnClaimsThemOrNot)
{
    // The add-ons carry no decoder: without them loaded the layer gives the very same samples.
    ASSERT_TRUE(Load());
    const QString path = Make(CollectionFiles()[0]);
    const QByteArray name = QFile::encodeName(path);
    // Decodes the whole file into floats and reports through `plugin` which add-on claimed the
    // stream, 0 when none did.
    auto decode = [&](HPLUGIN& plugin) {
        std::vector<float> all, block(4096);
        HSTREAM h = BASS_StreamCreateFile(false, name.constData(), 0, 0, BASS_STREAM_DECODE | BASS_SAMPLE_FLOAT);
        EXPECT_NE(h, 0u);
        BASS_CHANNELINFO info{};
        BASS_ChannelGetInfo(h, &info);
        plugin = info.plugin;
        // Each call returns bytes, at most 16384, the 4096 floats of `block`; got / 4 turns bytes
        // into floats, and 0xffffffff ends the loop at the stream's end or on error.
        for (uint32_t got; (got = BASS_ChannelGetData(h, block.data(), 16384)) != 0xffffffffu;)
            all.insert(all.end(), block.begin(), block.begin() + got / 4);
        BASS_StreamFree(h);
        return all;
    };
    HPLUGIN claimed = 0, unclaimed = 0;
    const std::vector<float> withAddOn = decode(claimed);
    // Handle 0 frees every loaded add-on, so the second decode opens the same FLAC file with none
    // of them.
    BASS_PluginFree(0);
    const std::vector<float> without = decode(unclaimed);
    EXPECT_NE(claimed, 0u);
    EXPECT_EQ(unclaimed, 0u);
    // Two seconds of stereo at 44100 Hz: 2 * 44100 * 2 = 176400 floats.
    EXPECT_EQ(withAddOn.size(), size_t(2 * 44100 * 2));
    EXPECT_TRUE(withAddOn == without);
}

TEST_F(CollectionFormats, ConversionThroughTheWavWriterTakesEverySample)
{
    ASSERT_TRUE(Load());
    ParseEncoderLines({EncoderLine({"ACM (Internal)", "%outputfile%", ".wav", "32"}),
                       EncoderLine({"wav writer", "%outputfile%", ".wav", "32"})});
    // The FLAC, Opus and ALAC files, at 44100, 48000 and 44100 Hz.
    for (const CollectionFile& file : {CollectionFiles()[0], CollectionFiles()[1], CollectionFiles()[3]}) {
        SCOPED_TRACE(file.name);
        const QString input = Make(file, 1.0);
        // One output folder per input, so exactly one written file can be expected in each.
        const QString out = folder.File(QStringLiteral("out %1/").arg(file.name));
        QDir().mkpath(out);
        TMORVEX_AUDIOVIDEO_API_AudioFileTags tags;
        bool cancel = false;
        ASSERT_TRUE(MORVEX_AUDIOVIDEO_API_ConvertFile(input, input, out, true, 1, nullptr, false, tags, cancel));
        const QFileInfoList written = QDir(out).entryInfoList(QDir::Files);
        ASSERT_EQ(written.size(), 1);
        // A float WAV (58 bytes of header) of exactly what the layer decodes.
        HSTREAM h = BASS_StreamCreateFile(false, QFile::encodeName(input).constData(), 0, 0,
                                          BASS_STREAM_DECODE | BASS_SAMPLE_FLOAT);
        ASSERT_NE(h, 0u);
        uint64_t decoded = 0;
        std::vector<float> block(4096);
        for (uint32_t got; (got = BASS_ChannelGetData(h, block.data(), 16384)) != 0xffffffffu;)
            decoded += got;
        BASS_StreamFree(h);
        // For one second of 44100 Hz stereo float, 44100 * 2 * 4 = 352800 decoded bytes, so the
        // file must be 352858 bytes.
        EXPECT_EQ(uint64_t(written[0].size()), 58 + decoded);
        // For the Opus file this is 48000 * 2 * 4 = 384000 bytes.
        EXPECT_EQ(decoded, uint64_t(file.rate) * 2 * sizeof(float));
    }
}

TEST_F(CollectionFormats, FilesWithSeveralTagKindsGiveTheFieldsTaggersShow)
{
    // FLAC: the Vorbis comment before an ID3v2 tag; WavPack: the APE tag before an ID3v1 tag.
    const QString flac = Make(CollectionFiles()[0]);
    {
        // Scoped so the TagLib file is saved and closed before BASSAPI_ReadFileTags reads it.
        TagLib::FLAC::File file(QFile::encodeName(flac).constData());
        ASSERT_TRUE(file.isValid());
        // Passing true creates the tag if the file has none; the Vorbis comment already holds
        // kCollectionTags from Make, and only its title changes here.
        file.xiphComment(true)->setTitle("comment title");
        file.ID3v2Tag(true)->setTitle("id3 title");
        file.ID3v2Tag(true)->setArtist("id3 artist");
        ASSERT_TRUE(file.save());
    }
    const QString wavPack = Make(CollectionFiles()[6]);
    {
        TagLib::WavPack::File file(QFile::encodeName(wavPack).constData());
        ASSERT_TRUE(file.isValid());
        file.APETag(true)->setTitle("ape title");
        file.ID3v1Tag(true)->setTitle("id3v1 title");
        ASSERT_TRUE(file.save());
    }
    // The expected artist is the one from Make because the winning tag (Vorbis comment, APE) still
    // holds it, even though the FLAC file's ID3v2 tag says "id3 artist".
    struct Case {
        QString path;
        const char* title;
        const char* artist;
    } cases[] = {{flac, "comment title", kCollectionTags.artist}, {wavPack, "ape title", kCollectionTags.artist}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        TMORVEX_AUDIOVIDEO_API_AudioFileTags tags;
        BASSAPI_ReadFileTags(c.path, tags);
        EXPECT_EQ(tags.Title, c.title);
        EXPECT_EQ(tags.Artist, c.artist);
    }
}

} // namespace
} // namespace morvex::test
