// Rows filled in after they are added, with the real engine on the null device: tags, length,
// size and date of generated MP3 and Ogg files (tags written here with TagLib) arriving once a
// row is drawn, rows deleted or moved while their tags are read, archive members unpacked by
// base name only, and the tracks of a disc image named from the local CD database.
#include "playlist/online_cd_lookup.h"
#include "playlist/playlist_adding.h"
#include "playlist/playlist_cd_lookup.h"
#include "playlist/playlist_operations.h"
#include "playlist/playlist_tag_reader.h"
#include "playlist/playlist_view.h"

#include "core/folder_listing.h"
#include "core/settings_records.h"
#include "engine/supported_file_types.h"
#include "platform/bass/cd_drives.h"
#include "skin/skin_text_settings.h"
#include "tests/engine/bass_engine_fixture.h"
#include "tests/platform/bass/audio_fixtures.h"
#include "tests/platform/bass/cd_image_fixture.h"
#include "tests/playlist/tagged_files.h"
#include "tests/support/test_files.h"
#include "tests/support/test_input_plugins.h"
#include "tests/support/zip_writer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QThread>

namespace morvex::test {
namespace {

class PlaylistTagReading : public BassEngineTest {
protected:
    void SetUp() override
    {
        BassEngineTest::SetUp();
        ASSERT_TRUE(Load());
        ui->messages.clear();
        PlaylistTextSettings.ItemHeight = 16;
    }

    // A one-second tone encoded with the encoder, tagged; "" when the encoder is missing.
    QString Song(const QString& name, const std::string& encoder, const Tags& tags)
    {
        const QString path = folder.File(name);
        if (!WriteEncoded(path.toStdString(), encoder, 44100, 2, 44100, Sine(440, 44100, 0.3)))
            return {};
        EXPECT_TRUE(WriteTags(path, tags)) << name.toStdString();
        return path;
    }
    QString Wav(const QString& name, double seconds = 1)
    {
        const QString path = folder.File(name);
        WriteWav(path.toStdString(), 44100, 2, uint64_t(44100 * seconds), Sine(440, 44100, 0.3));
        return path;
    }

    // Runs the event loop until the reader has handed back every row (bounded, never a timing).
    static void WaitFor(const PlaylistTagReader& reader)
    {
        QDeadlineTimer deadline(20000);
        while (reader.Pending() > 0 && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
        QCoreApplication::processEvents();
    }

    PlaylistModel list;
};

TEST_F(PlaylistTagReading, TagsLengthSizeAndDateArriveAfterTheRowIsFirstDrawn)
{
    const QString mp3 = Song("a.mp3", "libmp3lame", {"Mp3 Artist", "Mp3 Title", "Mp3 Album", "2001", "Jazz", "7"});
    const QString ogg = Song("b.ogg", "libvorbis", {"Ogg Artist", "Ogg Title", "Ogg Album", "1999", "Folk", "7/12"});
    if (mp3.isEmpty() || ogg.isEmpty())
        GTEST_SKIP() << "no MP3 or Vorbis encoder";
    const QString untagged = Song("The Band - The Song.mp3", "libmp3lame", {"", "", "", "", "", ""});
    const QString wav = Wav("Long - Tone.wav", 3);
    ProccessAddedFiles(list, {mp3, ogg, untagged, wav}, true);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Item(0).TitleName, "A"); // the display title until the tags are read
    EXPECT_EQ(list.TotalSeconds(), 0);

    PlaylistTagReader reader(list);
    PlaylistView view(list);
    view.resize(300, 200);
    int repaints = 0;
    const int subscription = list.Subscribe([&] { ++repaints; });
    QImage image(view.size(), QImage::Format_ARGB32);
    view.render(&image);
    EXPECT_FALSE(list.Item(0).TagsRead); // nothing is read inside the paint
    QCoreApplication::processEvents();   // the queue hands the drawn rows over
    WaitFor(reader);
    list.Unsubscribe(subscription);
    EXPECT_GE(repaints, 1);

    struct Expected {
        int row;
        const char* artist;
        const char* title;
        const char* album;
        const char* year;
        const char* genre;
        int track;
        int length;
        const QString* path;
    };
    const Expected expected[] = {
        {0, "Mp3 Artist", "Mp3 Title", "Mp3 Album", "2001", "Jazz", 7, 1, &mp3},
        {1, "Ogg Artist", "Ogg Title", "Ogg Album", "1999", "Folk", 0, 1, &ogg}, // "7/12" is no number
        {2, "The Band", "The Song", "", "", "", 0, 1, &untagged},
        {3, "Long", "Tone", "", "", "", 0, 3, &wav},
    };
    for (const Expected& e : expected) {
        const TPlayListBoxItem& item = list.Item(e.row);
        SCOPED_TRACE(e.row);
        EXPECT_TRUE(item.TagsRead);
        EXPECT_EQ(item.ArtistName, e.artist);
        EXPECT_EQ(item.TitleName, e.title);
        EXPECT_EQ(item.AlbumName, e.album);
        EXPECT_EQ(item.TitleAlbumYear, e.year);
        EXPECT_EQ(item.TitleAlbumGenre, e.genre);
        EXPECT_EQ(item.TitleCDIndex, e.track);
        EXPECT_EQ(item.FilePlaybackLength, e.length);
        EXPECT_EQ(item.FileSize, QFileInfo(*e.path).size());
        EXPECT_EQ(item.FileDate, GetFileDate(*e.path));
    }
    EXPECT_EQ(list.TotalSeconds(), 6);

    // Drawn again, read rows are not read again.
    view.render(&image);
    QCoreApplication::processEvents();
    EXPECT_EQ(reader.Pending(), 0);
}

TEST_F(PlaylistTagReading, RowsDeletedOrMovedWhileReadGetOnlyTheirOwnResults)
{
    const QStringList files = {Wav("One - A.wav", 1), Wav("Two - B.wav", 2), Wav("Three - C.wav", 3)};
    ProccessAddedFiles(list, files, true);
    PlaylistTagReader reader(list);
    for (int row = 0; row < 3; ++row)
        reader.Request(row);
    reader.Request(1); // asked twice, read once
    EXPECT_EQ(reader.Pending(), 3);

    DeletePlaylistItem(list, 0);
    list.MoveRow(1, 0); // "Three" first now
    TPlayListBoxItem edited = list.Item(1);
    edited.PitchValue = 80; // changed meanwhile: kept
    list.ReplaceItem(1, edited);
    WaitFor(reader);

    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(0).FullPathAndFilename, files[2]);
    EXPECT_EQ(list.Item(0).FilePlaybackLength, 3);
    EXPECT_EQ(list.Item(1).FullPathAndFilename, files[1]);
    EXPECT_EQ(list.Item(1).FilePlaybackLength, 2);
    EXPECT_EQ(list.Item(1).PitchValue, 80);
    EXPECT_EQ(list.TotalSeconds(), 5);
}

TEST_F(PlaylistTagReading, ArchiveMembersAreUnpackedByBaseNameAndRemoved)
{
    TestInputPlugins plugins({"testzip"});
    ASSERT_TRUE(plugins.Loaded());
    AddSupportedFileType(".zip", MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES, "libvxinput_testzip.so", "1",
                         "Zip archive (*.zip)");
    const QByteArray tone = ReadAll(Wav("tone.wav", 2));
    const QString zip = folder.File("music/set.zip");
    QDir().mkpath(folder.File("music"));
    ASSERT_TRUE(WriteZip(zip, {ZipFile("disc/Good - Tone.wav", tone), ZipFile("../evil.wav", tone),
                               ZipFile("/abs.wav", tone), ZipLink("link.wav", "/etc/passwd")}));
    for (const char* member : {"disc/Good - Tone.wav", "../evil.wav", "/abs.wav", "link.wav", "missing.wav"})
        list.Append(NewPlaylistItem(zip + "/" + member));

    for (int row = 0; row < list.Count(); ++row)
        ReadPlaylistItemTags(list, row);

    EXPECT_EQ(list.Item(0).FilePlaybackLength, 2);
    EXPECT_EQ(list.Item(0).ArtistName, "Good");
    EXPECT_EQ(list.Item(0).FileSize, tone.size());
    for (int row = 0; row < list.Count(); ++row) {
        EXPECT_TRUE(list.Item(row).TagsRead) << row;
        if (row > 0) {
            EXPECT_EQ(list.Item(row).FilePlaybackLength, 0) << row;
        }
    }
    // Nothing was written outside the unpacking folder, and nothing stays inside it.
    for (const char* stray : {"evil.wav", "tempunzipped/evil.wav", "music/evil.wav", "abs.wav"})
        EXPECT_FALSE(QFileInfo::exists(folder.File(stray))) << stray;
    EXPECT_TRUE(
        QDir(TagReadUnpackFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty());

    // The background reader unpacks the same way and removes the copy after reading.
    list.Append(NewPlaylistItem(zip + "/disc/Good - Tone.wav"));
    PlaylistTagReader reader(list);
    reader.Request(list.Count() - 1);
    WaitFor(reader);
    EXPECT_EQ(list.Item(list.Count() - 1).FilePlaybackLength, 2);
    EXPECT_TRUE(
        QDir(TagReadUnpackFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty());
}

TEST_F(PlaylistTagReading, DiscImageTracksAreAddedAndNamedFromTheLocalCDDatabase)
{
    CdImageFixture image;
    ASSERT_GE(bass::cd::RegisterImage(QFile::encodeName(image.CuePath()).toStdString()), 0);
    OnlineCDLookup = {};
    Options_UsefreedbSupportState.Value = true;
    QStringList names;
    AddCDTracksOfFolder(image.CuePath(), names);
    ASSERT_EQ(names, (QStringList{image.CuePath() + "/Track01.CDA", image.CuePath() + "/Track02.CDA"}));

    // Unknown disc: the tracks keep display titles, are marked read and count their lengths.
    int asked = 0;
    OnlineCDLookup = [&](TCDDBConnect&, TCDDBEntry&) {
        ++asked;
        return false;
    };
    ProccessAddedFiles(list, names, true);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(list.Item(0).TagsRead && list.Item(1).TagsRead);
    EXPECT_TRUE(list.Item(0).AlbumName.isEmpty());
    EXPECT_EQ(list.Item(1).TitleName, "Track02");
    EXPECT_EQ(list.Item(1).TitleCDIndex, 2);
    EXPECT_EQ(list.TotalSeconds(), 5);

    // Known in the local database: named from it without asking online.
    MORVEX_AUDIOVIDEO_API_CDTrackFileName = image.CuePath() + "/Track00.CDA";
    MORVEX_AUDIOVIDEO_API_GetCDDiscID();
    const QString discId = MORVEX_AUDIOVIDEO_API_CDDiscID;
    ASSERT_FALSE(discId.isEmpty());
    QDir().mkpath(folder.File("localcddatabase/rock"));
    WriteAll(folder.File("localcddatabase/rock/" + discId),
             ("# xmcd\n#\n# Track frame offsets:\n#\t150\n#\t300\n#\t525\n#\n# Disc length: 9 seconds\n#\n"
              "DISCID="
              + discId
              + "\nDTITLE=Image Artist / Image Album\nDYEAR=2004\nDGENRE=Rock\n"
                "TTITLE0=Opening\nTTITLE1=\nTTITLE2=Data\nEXTD=\nEXTT0=\nEXTT1=\nEXTT2=\nPLAYORDER=\n")
                 .toUtf8());
    list.Clear();
    ProccessAddedFiles(list, names, false);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(list.Item(0).ArtistName, "Image Artist");
    EXPECT_EQ(list.Item(0).TitleName, "Opening");
    EXPECT_EQ(list.Item(1).TitleName, "Track02"); // an empty track title: the display title
    EXPECT_EQ(list.Item(0).AlbumName, "Image Album");
    EXPECT_EQ(list.Item(0).TitleAlbumYear, "2004");
    EXPECT_EQ(list.Item(0).TitleAlbumGenre, "Rock");
    EXPECT_EQ(list.Item(0).FilePlaybackLength, 2);
    EXPECT_EQ(list.TotalSeconds(), 5);

    // A later addition leaves rows that are already named alone.
    list.ReplaceItem(0, [&] {
        auto item = list.Item(0);
        item.TitleName = "Renamed";
        return item;
    }());
    ProccessAddedFiles(list, {names[0]}, true);
    EXPECT_EQ(list.Item(0).TitleName, "Renamed");
    EXPECT_EQ(list.Item(2).TitleName, "Opening");
    OnlineCDLookup = RunFreedbSearch;
}

} // namespace
} // namespace morvex::test
