// Seed inputs; see fuzz_seeds.h.
#include "fuzz/fuzz_seeds.h"

#include "fuzz/fuzz_skin_bundle.h"
#include "fuzz/fuzz_target.h"

#include "cddb/freedb_server_list.h"
#include "core/length_prefixed_strings.h"
#include "core/settings_store.h"
#include "engine/encoder_list.h"
#include "library/library_file.h"
#include "playlist/playlist_stream.h"
#include "playlist/url_favourites.h"
#include "plugins/control_protocol.h"
#include "tests/platform/bass/audio_fixtures.h"
#include "tests/platform/bass/cd_image_fixture.h"
#include "tests/skin/skin_fixtures.h"
#include "windows/equalizer_presets.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <array>
#include <climits>
#include <functional>
#include <map>

namespace morvex::fuzz {
namespace {

// A missing or unreadable file gives an empty array, so a generator that wrote nothing yields an
// empty seed and the seed program does not stop.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Bytes(const std::vector<unsigned char>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Texts joined as a tag block would hold them (without the final empty text).
QByteArray Joined(std::initializer_list<const char*> texts)
{
    QByteArray block;
    // Each text is followed by one NUL, so {"a", "b"} gives a, NUL, b, NUL.
    for (const char* t : texts)
        block.append(t).append('\0');
    return block;
}

Seeds AudioSeeds()
{
    const QString folder = ScratchFolder(QStringLiteral("seeds"));
    Seeds seeds;
    // Each WAV is written to the scratch folder, because the fixture writer takes a path. It is
    // then read back as the seed's bytes.
    auto wav = [&](const char* name, uint32_t rate, uint32_t channels, uint64_t frames, bool asFloat) {
        const QString path = folder + QLatin1String(name);
        test::WriteWav(path.toStdString(), rate, channels, frames, test::Sine(440, rate, 0.5), asFloat);
        seeds.emplace_back(name, FileBytes(path));
    };
    // The frame counts keep the files short. 2205 frames at 44100 Hz and 1100 at 22050 Hz both
    // last 0.05 s, and 480 frames at 48000 Hz last 0.01 s.
    wav("stereo16.wav", 44100, 2, 2205, false);
    wav("monofloat.wav", 22050, 1, 1100, true);
    wav("six.wav", 48000, 6, 480, false);
    wav("hires.wav", 384000, 2, 960, true);
    // A picture of a few bytes, as the body of a FLAC PICTURE block: a front cover, "image/png",
    // no description or sizes, four bytes of picture.
    const QByteArray picture = QByteArray::fromHex(
                                   "00000003"
                                   "00000009")
                               + "image/png"
                               + QByteArray::fromHex(
                                   "00000000"
                                   "00000000"
                                   "00000000"
                                   "00000000"
                                   "00000000"
                                   "00000004")
                               + "\x89PNG";
    // Each entry gives a file name, the encoder name passed to the fixture writer, and its tags.
    // cover.ogg carries the picture as a base64 METADATA_BLOCK_PICTURE comment.
    const struct {
        const char* name;
        const char* encoder;
        std::vector<std::pair<std::string, std::string>> tags;
    } encoded[] = {
        {"short.mp3", "libmp3lame", {}},
        {"short.ogg", "libvorbis", {}},
        {"cover.ogg", "libvorbis", {{"TITLE", "cover"}, {"METADATA_BLOCK_PICTURE", picture.toBase64().toStdString()}}},
        {"short.flac", "flac", {{"TITLE", "cover"}}},
    };
    for (const auto& e : encoded) {
        const QString path = folder + QLatin1String(e.name);
        // A file the encoder could not write is left out of the seeds instead of being added
        // empty.
        if (!test::WriteEncoded(path.toStdString(), e.encoder, 44100, 2, 4410, test::Sine(440, 44100, 0.5), e.tags))
            continue;
        QByteArray bytes = FileBytes(path);
        // The FLAC gets the picture as a PICTURE block after its stream information.
        if (bytes.startsWith("fLaC"))
            bytes.insert(4 + 4 + 34, QByteArray::fromHex("06") + QByteArray::fromHex("00002d") + picture);
        seeds.emplace_back(e.name, bytes);
    }
    // The tags that taggers append to an MP3 file, one after the other.
    const std::string tagged = (folder + QStringLiteral("tagged.mp3")).toStdString();
    // The tags are appended in this order, so the file ends with the ID3v1 tag after the APE tag
    // and the Lyrics3v2 block. A failed encode leaves this seed out.
    if (test::WriteEncoded(tagged, "libmp3lame", 44100, 2, 4410, test::Sine(440, 44100, 0.5))) {
        test::AppendLyrics3v2(tagged, "words");
        test::AppendApeTag(tagged, "tagged", 16);
        test::AppendId3v1Tag(tagged, "tagged");
        seeds.emplace_back("tagged.mp3", FileBytes(QString::fromStdString(tagged)));
    }
    return seeds;
}

Seeds ModuleSeeds()
{
    // The module fixtures are built in memory and need no scratch file.
    return {{"song.mod", Bytes(test::MakeMod("seed", 4))},
            {"song.xm", Bytes(test::MakeXm("seed", {"bass", "lead"}))},
            {"song.it", Bytes(test::MakeIt("seed", "a song message"))}};
}

Seeds SettingsSeeds()
{
    // The defaults must be set before the defaults file is saved. That file is then read back
    // under SettingsFileName.
    SetDefaultSettings();
    SaveDefaultSettingsFile();
    // The second seed mixes a comment, CRLF ends, blanks around a value, a value written with $, a
    // value holding '=', and a line with no key.
    return {{"settings.ini", FileBytes(SettingsFileName())},
            {"dialect.ini",
             "; comment\r\n[Settings]\r\nVolume = 80 \r\nHex=$1F\r\n\r\n[Search]\r\nKey=a=b\r\nforeign line\r\n"}};
}

Seeds TextIniSeeds()
{
    Seeds seeds;
    // Only fixture skin files whose names end in _Text.ini, in any case, are taken. styles.ini
    // adds a hand-written TEXT section on top.
    for (const auto& [name, bytes] : test::FixtureSkinContents())
        if (name.endsWith(QLatin1String("_Text.ini"), Qt::CaseInsensitive))
            seeds.emplace_back(name.toStdString(), bytes);
    seeds.emplace_back("styles.ini",
                       "[TEXT]\nNormal=#12AB34\nFontHeight=-9\nFontStyle=fsBold fsunderline\nItemHeight=18\n");
    return seeds;
}

Seeds SkinBundleSeeds()
{
    std::vector<std::pair<QString, QByteArray>> inis, pictures;
    // Every fixture .ini goes into both bundles. MakeSkinBundle silently drops any file whose name
    // is not among SkinBundleFileNames.
    for (const auto& [name, bytes] : test::FixtureSkinContents())
        if (name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
            inis.emplace_back(name, bytes);
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(qRgb(10, 200, 30));
    // At most four .bmp names get the same 8×8 picture, which keeps the pictures bundle small.
    for (const QString& name : SkinBundleFileNames())
        if (name.endsWith(QLatin1String(".bmp")) && pictures.size() < 4)
            pictures.emplace_back(name, test::BmpBytes(small));
    auto withPictures = inis;
    withPictures.insert(withPictures.end(), pictures.begin(), pictures.end());
    return {{"inis.bundle", MakeSkinBundle(inis)}, {"pictures.bundle", MakeSkinBundle(withPictures)}};
}

Seeds LengthPrefixedSeeds()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An empty string, an ASCII one and one with non-ASCII letters are written back to back
    // through the same buffer.
    for (const QString& s : {QString(), QStringLiteral("abc"), QStringLiteral("\u00fcn\u00efc\u00f6d\u00e9")})
        WriteStreamString(buffer, s);
    // The explicit length 3 is needed: the text starts with a NUL, which would end a plain C
    // string at once and give an empty block.
    WriteStreamBytes(buffer, QByteArray("\x00\x01\xff", 3));
    return {{"strings.bin", bytes}};
}

Seeds StreamTagSeeds()
{
    // Each seed is a different shape of stream tag. They are a metadata line, comment lines with
    // mixed-case keys, and NUL-separated blocks built by Joined.
    return {{"meta.txt", "StreamTitle='Artist - Song';StreamUrl='';"},
            {"comments.txt", "title=Song\nartist=Band\nGENRE=Pop"},
            {"icy.blk", Joined({"ICY 200 OK", "icy-name: Radio One", "icy-br:128", "icy-pub:1", "icy-metaint:8192"})},
            {"http.blk",
             Joined({"HTTP/1.0 200 OK", "Server: Example Server", "ice-audio-info: bitrate=128", "icy-br:128"})},
            {"wma.blk", Joined({"author=Singer", "title=Tune", "Bitrate=128000"})}};
}

Seeds IcySeeds()
{
    // icy-metaint:16 means 16 audio bytes come before each metadata block.
    QByteArray stream = "ICY 200 OK\r\nicy-name:Loop\r\nicy-metaint:16\r\n\r\n";
    const QByteArray meta = "StreamTitle='A';";
    for (int round = 0; round < 3; ++round) {
        stream.append(QByteArray(16, char('a' + round)));
        // The length byte counts 16-byte units. The 15-byte StreamTitle='A'; gives (15 + 15) / 16
        // = 1, and the text is padded with NULs to 16 bytes. The three rounds use audio bytes of
        // a, b and c.
        stream.append(char((meta.size() + 15) / 16));
        stream.append(meta.leftJustified((meta.size() + 15) / 16 * 16, '\0'));
    }
    return {{"icy.stream", stream},
            {"http.stream", "HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nServer: test\r\n\r\nbody bytes"}};
}

Seeds CueSeeds()
{
    // The cue bytes are read inside the return statement, while the fixture object still exists.
    const test::CdImageFixture image;
    return {{"disc.cue", FileBytes(image.CuePath())}};
}

// Playlist records: a tagged song, a song inside an archive, an address, a CD track.
QByteArray PlaylistRecords(const QStringList& paths)
{
    QByteArray bytes;
    int n = 0;
    for (const QString& path : paths) {
        TPlayListBoxItem item;
        item.FullPathAndFilename = path;
        item.ArtistName = QStringLiteral("Art\u00efst %1").arg(n);
        item.TitleName = QStringLiteral("Title");
        item.AlbumName = QStringLiteral("Album");
        item.TitleAlbumYear = QStringLiteral("1999");
        // n is increased here, after the artist name has used it. So the first record is Artïst 0
        // with 61 seconds and TagsRead 1, and the second is Artïst 1 with 122 seconds and TagsRead
        // 0.
        item.FilePlaybackLength = 61 * ++n;
        item.FileSize = 4000000;
        item.TagsRead = n % 2;
        // Records are appended back to back with nothing between them.
        WritePlaylistItem(bytes, item);
    }
    return bytes;
}

Seeds PlaylistSeeds()
{
    // The addresses cover an ordinary path, a member inside an archive, an http address and a CD
    // track. empty.VXL gives the loader a file of no bytes.
    return {{"list.VXL", PlaylistRecords({"/music/rock/band/song.mp3", "/m/a.zip/d/b.ogg",
                                          "http://radio.example/live.mp3", "/dev/sr0/Track01.cda"})},
            {"empty.VXL", QByteArray()}};
}

Seeds NestedPlaylistSeeds()
{
    // Playlist 0 lists a song and playlist 1; playlist 1 lists playlist 0 again and a song.
    return {{"nested.fzl", PlaylistRecords({"/music/a.mp3", "/lists/1.fzl"}) + "\n@@\n"
                               + PlaylistRecords({"/lists/0.fzl", "/music/b.mp3"})},
            {"plain.fzl", PlaylistRecords({"/music/a.mp3", "/music/b.ogg"})}};
}

Seeds LibrarySeeds()
{
    // Each item fills different fields and leaves the rest at their defaults. The third has
    // nothing but a path inside an archive.
    std::vector<TLibraryForSongsItem> items(3);
    items[0].ArtistName = QStringLiteral("Band");
    items[0].TitleName = QStringLiteral("Song");
    items[0].FullPathAndFilename = QStringLiteral("/music/band/song.mp3");
    items[0].FilePlaybackLength = 185;
    items[0].TitleRating = 4;
    items[1].AlbumName = QStringLiteral("D\u00efsc");
    items[1].CDDB_ID = QStringLiteral("0d000603");
    items[1].TitleCDIndex = 2;
    items[1].FullPathAndFilename = QStringLiteral("Track02.cda");
    items[2].FullPathAndFilename = QStringLiteral("/m/a.zip/b.ogg");
    return {{"library.SDB", WriteLibraryRecords(items)}, {"empty.SDB", QByteArray()}};
}

Seeds PresetSeeds()
{
    EQPresetsStructure presets;
    SetDefaultEQPresets(presets);
    // The defaults are written one per line with LF ends and a final LF.
    const QByteArray defaults = (WriteEQPresetsToList(presets).join(u'\n') + u'\n').toUtf8();
    // Editing index 11 relies on the structure holding at least twelve presets. mine.eqp is also
    // the CRLF variant.
    presets.Presets[11].PresetName = QStringLiteral("M\u00efne");
    presets.Presets[11].PresetInUse = true;
    presets.Presets[11].BandValues[3] = 80;
    return {{"defaults.eqp", defaults},
            {"mine.eqp", (WriteEQPresetsToList(presets).join(QStringLiteral("\r\n")) + u'\n').toUtf8()}};
}

// A disc's xmcd lines as the local database stores them.
QByteArray XmcdEntryText()
{
    // The entry holds a backslash escape in TTITLE2, an EXTD split over two lines, an empty EXTT1
    // and an empty PLAYORDER. Its DISCID is the one the freedb_reply target queries.
    return "# xmcd\n#\n# Track frame offsets:\n#\t150\n# 300\n# 525\n#\n# Disc length: 8 Seconds\n#\n"
           "# Revision: 2\n# Submitted via: Tool 1.0\n#\nDISCID=0d000603\nDTITLE=Band / Record\nDYEAR=1975\n"
           "DGENRE=Rock\nTTITLE0=One\nTTITLE1=Two\nTTITLE2=Thr\\nee\nEXTD=Notes\nEXTD= more\nEXTT0=first\n"
           "EXTT1=\nEXTT2=third\nPLAYORDER=\n";
}

Seeds LocalCddbSeeds()
{
    // The file name is the disc ID. The latin1 seed holds bytes that are not valid UTF-8.
    return {{"0d000603", XmcdEntryText()},
            {"latin1", QByteArray("# xmcd\n#\n# Track frame offsets:\n# 150\n#\n# Disc length: 2\nDISCID=0d000603\n"
                                  "DTITLE=Caf\xe9 / \xc4pfel\nTTITLE0=\xdf\n")}};
}

Seeds FreedbReplySeeds()
{
    // A 210 read reply wraps the xmcd text and is closed by a line holding a single dot.
    const QByteArray entry =
        "210 rock 0d000603 CD database entry follows (until terminating `.')\n" + XmcdEntryText() + ".\n";
    // The pieces between @@ lines answer the freedb_reply target's requests in turn. exact.txt
    // answers the query, the read, sites and motd. matches.txt offers two matches, and that
    // target's callback picks index 0. unknown.txt reports no match and then accepts the
    // submission.
    return {{"exact.txt", "200 rock 0d000603 Band / Record\n@@\n" + entry
                              + "@@\n210 OK, site list follows\n"
                                "freedb.example http 80 /~cddb/cddb.cgi N000.00 W000.00 Somewhere\n.\n@@\n"
                                "210 Last modified: 01/01/2000\nHello\n.\n"},
            {"matches.txt",
             "211 close matches found\nrock 0d000603 Band / Record\nmisc 0d000603 Other / One\n.\n@@\n" + entry},
            {"unknown.txt", "202 No match found\n@@\n200 OK, submission has been sent.\n"}};
}

Seeds InputPluginStreamSeeds()
{
    const QByteArray records = PlaylistRecords({"song.mp3", "d/b.ogg", "../c.wav"});
    // char + QByteArray prepends exactly one byte, so honest.bin really starts with a NUL. The
    // three seeds differ only in that first byte.
    return {{"honest.bin", '\0' + records}, {"lying.bin", '\x05' + records}, {"failing.bin", '\x0a' + records}};
}

// The first byte chooses the format: 0 M3U, 1 M3U8, 2 PLS.
Seeds PlaylistTextSeeds()
{
    // QByteArray(1, '\0') is needed here, since '\0' plus a string literal would be pointer
    // arithmetic, not concatenation. mix.m3u carries a BOM, CRLF ends, a quoted comma in #EXTINF
    // attributes, file URLs with percent escapes and with local and remote hosts, a -1 duration
    // and a Latin-1 byte.
    return {{"mix.m3u", QByteArray(1, '\0')
                            + "\xEF\xBB\xBF#EXTM3U\r\n#EXTINF:215.5 tvg-name=\"a, b\",Band - Song\r\n"
                              "../music/song one.mp3\r\n# comment\r\n/abs/x-y.ogg\r\n"
                              "file:///a%20b/c%0A.mp3\r\nfile://localhost/x.mp3\r\nfile://host/y.mp3\r\n"
                              "#EXTINF:-1,Radio\r\nhttp://radio.example:8000/live\r\ncaf\xE9.mp3\r\n"},
            {"utf8.m3u8", QByteArray(1, '\1') + "#EXTM3U\n#EXTINF:3,Caf\xC3\xA9 - \xE9t\xE9\n./a/../b.flac\n"},
            {"radio.pls", QByteArray(1, '\2')
                              + "[playlist]\nFile2=b.mp3\nTitle2=B - Two\nfile1=http://a.example/\n"
                                "Length1=-1\nLength3=4\nNumberOfEntries=2\nVersion=2\n"}};
}

// The first byte chooses the archive format: 0 ZIP, 1 tar, 2 7z; then one member a line.
Seeds ArchiveMemberSeeds()
{
    // The names include dot segments that climb out of the folder, absolute paths, a backslash
    // form, a directory entry, a link-like name and a wildcard.
    const QByteArray names =
        "Band - One.mp3\ncd2/two.ogg\n../escape.mp3\n/tmp/absolute.mp3\ncd2/../../up.mp3\n"
        "cd2/..\n.\nlink.mp3->/etc/passwd\n..\\win.mp3\ncd2/\n*\n";
    // All three formats get the same name list, so the formats can be compared on equal input.
    return {{"hostile.zip", QByteArray(1, '\0') + names},
            {"hostile.tar", QByteArray(1, '\1') + names},
            {"hostile.7z", QByteArray(1, '\2') + names}};
}

QByteArray LinesOf(const QStringList& lines, const char* lineEnd = "\n")
{
    // A line end follows every line, including the last. {"a", "b"} with "\r\n" gives a, CRLF, b,
    // CRLF, and an empty list gives one line end alone.
    return (lines.join(QString::fromLatin1(lineEnd)) + QString::fromLatin1(lineEnd)).toUtf8();
}

Seeds URLFavouriteSeeds()
{
    const QStringList lines{
        URLFavouriteLine({QStringLiteral("http://radio.example:8000/live"), QStringLiteral("R\u00e4dio")}),
        URLFavouriteLine({QStringLiteral("https://b.example/s.m3u"), QString()}),
        QStringLiteral("URLLink=http://c.example/;")};
    // CR line ends, and bytes that are not UTF-8 (Latin-1).
    const QByteArray latin1 =
        "URLLink=http://caf\xe9.example/;URLDescription=R\xe9"
        "dio;\rURLLink=http://d.example/;\r";
    // The CR literal is split after \xe9 because the following 'd' is a hex digit and would
    // otherwise be taken into the escape.
    return {{"favourites.ini", LinesOf(lines)}, {"crlf.ini", LinesOf(lines, "\r\n")}, {"cr-latin1.ini", latin1}};
}

Seeds EncoderListSeeds()
{
    QStringList edited = DefaultEncoderLines();
    // A full entry with a non-ASCII name is added, then a line that sets only the name and the
    // command line.
    edited << EncoderLine({QStringLiteral("M\u00efne"), QStringLiteral("enc -q \"%01\" %outputfile%"),
                           QStringLiteral(".x"), QStringLiteral("16")})
           << QStringLiteral("EncName=Half;EncCmdLine=cut");
    // The last seed starts with a Latin-1 line holding an 0xff byte and uses CR ends throughout.
    return {{"defaults.ini", LinesOf(DefaultEncoderLines())},
            {"edited.ini", LinesOf(edited, "\r\n")},
            {"cr-latin1.ini",
             "EncName=Caf\xe9;EncCmdLine=enc \xff -;EncOutputFileExt=.x;EncInputBits=16;\r" + LinesOf(edited, "\r")}};
}

Seeds FreedbServerListSeeds()
{
    freedbServerStructure cddbp;
    cddbp.ServerName = QStringLiteral("cddbp.example");
    cddbp.ServerType = TServerType1::CDDBP;
    cddbp.Port = QStringLiteral("8880");
    // A - in place of a CGI path and a description with two blanks in a row must both survive the
    // save and reload checked by the freedb_server_list target.
    cddbp.CGIPath = QStringLiteral("-");
    cddbp.Latitude = QStringLiteral("N000.00");
    cddbp.Longitude = QStringLiteral("E000.00");
    cddbp.Description = QStringLiteral("Two  blanks, one place");
    const QStringList lines = DefaultServerLines() << ServerLine(cddbp);
    // The reply mixes three default lines, a host with a double dot, a port above 65535 and a
    // CDDBP line. That target aborts if any line it accepts is not a valid HTTP server line.
    const QByteArray sites = "210 OK, site list follows\n" + LinesOf(DefaultServerLines().mid(0, 3))
                             + "evil..example http 80 /x N0 W0 Loop\nbad.example http 99999 /x N0 W0 Port\n"
                             + LinesOf({ServerLine(cddbp)}) + ".\n";
    // cr-latin1.ini starts with a Latin-1 line and uses CR ends throughout.
    return {{"servers.ini", LinesOf(lines)},
            {"sites.txt", sites},
            {"cr-latin1.ini", "z.example http 80 /c N1 E1 Z\xfcrich\r" + LinesOf(lines, "\r")}};
}

// Requests as the client sends them, after the first byte that sets the size of the pieces (and
// with its high bit, that the time of a request left unfinished runs out).
Seeds ControlRequestSeeds()
{
    // Each request is three int32 values in little-endian order, 12 bytes. So messages is 48 bytes
    // and some is 60.
    const auto requests = [](std::initializer_list<std::array<int32_t, 3>> list) {
        QByteArray bytes;
        for (const auto& r : list)
            for (const int32_t v : r) {
                char le[4];
                qToLittleEndian<int32_t>(v, le);
                bytes.append(le, 4);
            }
        return bytes;
    };
    const auto handOver = [](const std::vector<std::string>& files) {
        const std::string bytes = EncodeHandOver(files);
        return QByteArray(bytes.data(), qsizetype(bytes.size()));
    };
    const QByteArray messages = requests({{6121, 0, 0}, {6214, 0, 0}, {6215, 0, 50}, {6220, 1, -1}});
    const QByteArray some = messages + requests({{42, 0, 0}});
    // The first bytes 0x83 and 0x81 carry the high bit named above. Three trailing bytes are less
    // than one 12-byte request, and chopped(3) cuts the last three bytes off an encoded hand-over.
    return {{"whole.bin", '\0' + some},
            {"pieces.bin", '\x05' + some},
            {"half-at-end.bin", '\x0c' + some + QByteArray("\x2d\x18\0", 3)},
            {"unfinished-client-goes.bin", '\x05' + messages + QByteArray("\x2d\x18\0", 3)},
            {"unfinished-times-out.bin", '\x83' + messages + QByteArray("\x2d\x18\0", 3)},
            {"hand-over-cut-times-out.bin", '\x81' + handOver({"/m/a.mp3", "/m/b.mp3"}).chopped(3)},
            {"bytewise.bin", '\x01' + requests({{6130, 7, 100}, {INT32_MIN, INT32_MAX, 0}})},
            {"hand-over.bin", '\x07' + requests({{6125, 0, 0}}) + handOver({"/m/a b.mp3", "http://radio.example/s"})
                                  + requests({{6127, 0, 0}}) + handOver({})},
            {"hand-over-cut.bin", '\x0d' + handOver({"/m/a.mp3", "/m/b.mp3"}).chopped(3)},
            {"hand-over-miscounted.bin",
             '\0' + requests({{HandOverFilesMessage, 4, 2}}) + QByteArray("abc\0", 4) + requests({{6125, 0, 0}})}};
}

Seeds TextSeeds(std::initializer_list<const char*> texts)
{
    Seeds seeds;
    int n = 0;
    // The files are named seed0.txt, seed1.txt and so on, in list order.
    for (const char* t : texts)
        seeds.emplace_back("seed" + std::to_string(n++) + ".txt", QByteArray(t));
    return seeds;
}

} // namespace

Seeds SeedsFor(const std::string& target)
{
    // The map is built once, and settings_ini and settings_store share one maker. Each SeedsFor
    // call runs its maker again, so generated seeds rewrite their scratch files.
    static const std::map<std::string, std::function<Seeds()>> makers = {
        {"audio_file", AudioSeeds},
        {"playlist_text", PlaylistTextSeeds},
        {"archive_members", ArchiveMemberSeeds},
        {"module", ModuleSeeds},
        {"settings_ini", SettingsSeeds},
        {"settings_store", SettingsSeeds},
        {"skin_description",
         [] {
             return Seeds{{"morvexskin.ini", test::DefaultSkinIniBytes()}};
         }},
        {"skin_text_ini", TextIniSeeds},
        {"skin_loader", SkinBundleSeeds},
        {"length_prefixed_strings", LengthPrefixedSeeds},
        {"stream_tags", StreamTagSeeds},
        {"icy", IcySeeds},
        {"cue", CueSeeds},
        {"cd_track_path",
         [] {
             return TextSeeds({"/dev/sr0/Track05.CDA", "/tmp/disc.cue/Track12.cda", "Track00.CDA"});
         }},
        {"encoder_command_line",
         [] {
             return TextSeeds({"lame --preset standard - \"%o\"\nout file.mp3",
                               "oggenc -q 5 -o '%OUTPUT%' \\\"-\\\\ -\n$(touch x) \"q\"",
                               "flac.exe C:\\enc\\ \"\" -o %o\n"});
         }},
        {"playlist_file", PlaylistSeeds},
        {"playlist_plugins", NestedPlaylistSeeds},
        {"library_file", LibrarySeeds},
        {"eq_presets", PresetSeeds},
        {"local_cddb", LocalCddbSeeds},
        {"freedb_reply", FreedbReplySeeds},
        {"input_plugin_stream", InputPluginStreamSeeds},
        {"url_favourites", URLFavouriteSeeds},
        {"encoder_list", EncoderListSeeds},
        {"freedb_server_list", FreedbServerListSeeds},
        {"control_requests", ControlRequestSeeds},
        {"media_type",
         [] {
             return TextSeeds({"/m/a.zip/d/b.mp3", "http://radio.example/stream.mp3", "/m/A.ZIP", "/m/a.zip3/b.zip",
                               "/music/song.mp3.TEMP", "/dev/sr0/Track01.CDA", "/m/song.xm"});
         }},
    };
    const auto found = makers.find(target);
    // An unknown target gets an empty list rather than an error.
    return found == makers.end() ? Seeds() : found->second();
}

} // namespace morvex::fuzz
