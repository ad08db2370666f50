// The playlist file: a file built byte by byte from the record layout, round trips, damaged
// files, failing loads and saves, and the default playlist.
#include "playlist/playlist_file.h"
#include "playlist/playlist_operations.h"
#include "playlist/playlist_state.h"
#include "playlist/playlist_stream.h"
#include "tests/playlist/playlist_fixtures.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

namespace {

// Little-endian integers and length-prefixed strings, written out by hand.
void PutLE(QByteArray& out, uint64_t value, int bytes)
{
    // Writes the lowest `bytes` bytes of value, least significant first: 0x0102 with bytes 4 gives
    // 02 01 00 00. Any higher bytes are dropped, so uint32_t(-1) with 4 gives four 0xFF bytes.
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// A string is a 4-byte little-endian byte count followed by the raw bytes, with no terminator. An
// empty string is therefore just four zero bytes.
void PutString(QByteArray& out, const QByteArray& s)
{
    PutLE(out, uint32_t(s.size()), 4);
    out.append(s);
}

// One record; `boundaries` receives the offset after every field.
QByteArray HandBuiltRecord(const QByteArray& path, int seed, std::vector<int>* boundaries = nullptr, int base = 0)
{
    // Builds one record in the field order the loader reads. It is kept separate from the file so
    // that concatenating two records gives a two-row file.
    QByteArray r;
    // `base` shifts each offset from record-relative to file-relative. For the second record, base
    // is first.size(), so its boundaries index into the concatenated file.
    auto mark = [&] {
        if (boundaries)
            boundaries->push_back(base + int(r.size()));
    };
    // Six strings in this order: path, artist, title, album (empty), genre and year. Their six
    // length prefixes are the 6 * 4 bytes counted in EmptyStringsAndEmptyPlaylist.
    for (const QByteArray& s : {path, QByteArray("Art\xc3\xadst"), QByteArray("Title"), QByteArray(""),
                                QByteArray("Genre"), QByteArray("1999")}) {
        PutString(r, s);
        mark();
    }
    PutLE(r, 7, 4); // CD index
    mark();
    PutLE(r, 12, 4); // start
    mark();
    PutLE(r, 200, 4); // end
    mark();
    PutLE(r, uint32_t(-1), 4); // length unknown
    mark();
    // 3000000000 is above INT32_MAX, so the size only survives if it is read and written as 64
    // bits. The seed keeps the two records' sizes apart.
    PutLE(r, 3000000000ULL + seed, 8); // size above 2^31
    mark();
    PutLE(r, uint32_t(-1), 4); // date: missing file
    mark();
    // The seed is added to each value, so a field taken from the wrong record fails
    // ExpectHandBuiltItem.
    for (int v : {51, 52, 53, 54}) { // pitch, tempo, sample rate, pre-amp
        PutLE(r, uint32_t(v + seed), 4);
        mark();
    }
    for (int band = 0; band < 10; ++band) {
        PutLE(r, uint32_t(band * 10), 4);
        mark();
    }
    // The fixed tail after the strings is 4 * 4 + 8 + 4 + 4 * 4 + 10 * 4 + 1 = 85 bytes.
    r.append(char(1)); // tags read
    mark();
    return r;
}

// Checks every field written by HandBuiltRecord with the same seed. The -1 expectations show that
// the 0xFFFFFFFF length and date come back as signed -1.
void ExpectHandBuiltItem(const TPlayListBoxItem& item, const QString& path, int seed)
{
    EXPECT_EQ(item.FullPathAndFilename, path);
    EXPECT_EQ(item.ArtistName, QString::fromUtf8("Art\xc3\xadst"));
    EXPECT_EQ(item.TitleName, "Title");
    EXPECT_EQ(item.AlbumName, "");
    EXPECT_EQ(item.TitleAlbumGenre, "Genre");
    EXPECT_EQ(item.TitleAlbumYear, "1999");
    EXPECT_EQ(item.TitleCDIndex, 7);
    EXPECT_EQ(item.PlaybackStartPos, 12);
    EXPECT_EQ(item.PlaybackEndPos, 200);
    EXPECT_EQ(item.FilePlaybackLength, -1);
    EXPECT_EQ(item.FileSize, 3000000000LL + seed);
    EXPECT_EQ(item.FileDate, -1);
    EXPECT_EQ(item.PitchValue, 51 + seed);
    EXPECT_EQ(item.TempoValue, 52 + seed);
    EXPECT_EQ(item.SampleRateValue, 53 + seed);
    EXPECT_EQ(item.PreAmpValue, 54 + seed);
    for (int band = 0; band < 10; ++band)
        EXPECT_EQ(item.EQBandValues[size_t(band)], band * 10);
    EXPECT_TRUE(item.TagsRead);
}

} // namespace

TEST(PlaylistFile, HandBuiltFileLoadsFieldForFieldAndSavesByteIdentical)
{
    TempProgramFolder folder;
    UiRecorder ui;
    const QByteArray bytes = HandBuiltRecord("/music/a.mp3", 0) + HandBuiltRecord("http://radio/x", 1);
    WriteAll(folder.File("hand.vxl"), bytes);

    // The list already holds one row, and loading with true must replace it. A count of 2 rather
    // than 3 proves it was cleared first.
    PlaylistModel list;
    list.Append(Item("old", 5));
    EXPECT_EQ(LoadPlaylistFile(list, folder.File("hand.vxl"), true), PlaylistFileLoad::Loaded);
    ASSERT_EQ(list.Count(), 2);
    ExpectHandBuiltItem(list.Item(0), "/music/a.mp3", 0);
    ExpectHandBuiltItem(list.Item(1), "http://radio/x", 1);
    EXPECT_EQ(list.TotalSeconds(), 0); // unknown lengths count nothing

    // Saving to another name with an upper-case extension must give exactly the bytes that were
    // loaded. This proves the writer emits the same layout field for field.
    ASSERT_TRUE(SavePlaylistFile(list, folder.File("again.VXL")));
    EXPECT_EQ(ReadAll(folder.File("again.VXL")), bytes);
    // A successful load and save show no message at all.
    EXPECT_TRUE(ui->messages.empty());
}

TEST(PlaylistFile, NamesThatAreNotUtf8KeepTheirBytes)
{
    TempProgramFolder folder;
    UiRecorder ui;
    // Latin-1, a cut sequence, an encoded surrogate and an overlong form, beside valid UTF-8.
    const QByteArray bytes = HandBuiltRecord("/music/Caf\xe9.mp3", 0)
                             + HandBuiltRecord("/m/\xc3 \xed\xa0\x80 \xc0\xaf \xf0\x9f\x8e\xb5.ogg", 1);
    WriteAll(folder.File("latin.VXL"), bytes);
    PlaylistModel list;
    // The paths are not valid UTF-8, yet the load still succeeds. Only the readable prefix is
    // checked, because the decoded rest is not pinned down.
    ASSERT_EQ(LoadPlaylistFile(list, folder.File("latin.VXL"), true), PlaylistFileLoad::Loaded);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.Item(0).FullPathAndFilename.startsWith("/music/Caf"));
    // Saves over the very file it was loaded from. Byte equality then shows that every original
    // byte of both names was kept.
    ASSERT_TRUE(SavePlaylistFile(list, folder.File("latin.VXL")));
    EXPECT_EQ(ReadAll(folder.File("latin.VXL")), bytes);
}

TEST(PlaylistFile, EmptyStringsAndEmptyPlaylist)
{
    PlaylistModel list;
    list.Append(TPlayListBoxItem{});
    // A default item holds six empty strings (6 * 4 bytes of prefixes) plus the 85-byte fixed
    // tail. An empty playlist writes no bytes at all.
    EXPECT_EQ(PlaylistToBytes(list).size(), 6 * 4 + 85);
    EXPECT_EQ(PlaylistToBytes(PlaylistModel()).size(), 0);
    PlaylistModel loaded;
    // Empty input counts as a clean file with no rows, not as damage.
    EXPECT_FALSE(ReadPlaylistFromStream(loaded, QByteArray(), false).damaged);
    EXPECT_EQ(loaded.Count(), 0);
}

TEST(PlaylistFile, CutAtEveryFieldBoundaryLoadsTheWholeRecords)
{
    std::vector<int> boundaries;
    const QByteArray first = HandBuiltRecord("/a", 0, &boundaries);
    const QByteArray file = first + HandBuiltRecord("/b", 1, &boundaries, int(first.size()));
    // Every cut inside the second record, on each field boundary and one byte past it.
    for (int end : boundaries) {
        for (int cut : {end, end + 1}) {
            // One byte past the last boundary lies outside the file, so that cut is skipped.
            if (cut > file.size())
                continue;
            PlaylistModel list;
            const PlaylistStreamResult result = ReadPlaylistFromStream(list, file.left(cut), false);
            // Only whole records are kept. A cut exactly at first.size() gives 1 row and no
            // damage, while first.size() + 1 gives 1 row and damage. Any cut before first.size()
            // gives 0 rows.
            const int whole = cut >= file.size() ? 2 : (cut >= first.size() ? 1 : 0);
            EXPECT_EQ(list.Count(), whole) << cut;
            EXPECT_EQ(result.damaged, cut != first.size() && cut != file.size()) << cut;
            if (whole >= 1)
                ExpectHandBuiltItem(list.Item(0), "/a", 0);
        }
    }
}

TEST(PlaylistFile, HostileLengthsEndTheReadWithoutAllocating)
{
    const QByteArray good = HandBuiltRecord("/ok", 0);
    // Each length claims far more than the three bytes that follow. 0x80000000 and 0xFFFFFFFF are
    // negative as int32, 0x7FFFFFFF is huge, and 1000 is merely too long.
    for (uint32_t length : {0x80000000u, 0xFFFFFFFFu, 0x7FFFFFFFu, 1000u}) {
        QByteArray bad = good;
        PutLE(bad, length, 4); // the path length of a second record
        bad.append("abc");
        PlaylistModel list;
        const PlaylistStreamResult result = ReadPlaylistFromStream(list, bad, false);
        EXPECT_TRUE(result.damaged) << length;
        // The whole first record must survive the bad second one.
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(list.Text(0), "/ok");
    }
}

TEST(PlaylistFile, FailedLoadKeepsThePlaylistAndSaysSo)
{
    TempProgramFolder folder;
    UiRecorder ui;
    PlaylistModel list;
    list.Append(Item("keep", 3));
    list.SetCurrentIndex(0);
    // A missing file fails without touching the rows or the current index, and it shows exactly
    // one message.
    EXPECT_EQ(LoadPlaylistFile(list, folder.File("missing.VXL"), true), PlaylistFileLoad::Failed);
    EXPECT_EQ(RowTexts(list), QStringList{"keep"});
    EXPECT_EQ(list.CurrentIndex(), 0);
    EXPECT_EQ(ui->MessageTexts(), QStringList{"Loading Playlist Failed..."});

    // Without clearing, a damaged file appends what is whole and shows nothing.
    WriteAll(folder.File("cut.VXL"), HandBuiltRecord("/x", 0) + QByteArray("\x02\x00", 2));
    EXPECT_EQ(LoadPlaylistFile(list, folder.File("cut.VXL"), false), PlaylistFileLoad::Damaged);
    EXPECT_EQ(RowTexts(list), (QStringList{"keep", "/x"}));
    // Still only the first message: a damaged load that is not the default playlist adds none.
    EXPECT_EQ(ui->messages.size(), 1u);
}

TEST(PlaylistFile, DamagedDefaultPlaylistIsKeptBeforeTheCloseWritesOverIt)
{
    TempProgramFolder folder;
    UiRecorder ui;
    ClearPlaylist(PlayListBox());
    const QByteArray first = HandBuiltRecord("/a", 0);
    // chopped(1) drops the last byte, the tags-read flag, so the second record is incomplete.
    const QByteArray cut = first + HandBuiltRecord("/b", 1).chopped(1); // cut in its last record
    WriteAll(DefaultPlaylistFileName(), cut);
    LoadDefaultPlaylistAtStart();
    EXPECT_EQ(RowTexts(PlayListBox()), QStringList{"/a"});
    const QString copy = DefaultPlaylistFileName() + ".damaged";
    // The damaged file is copied to the default name plus ".damaged" before anything overwrites
    // it.
    EXPECT_EQ(ui->MessageTexts(), QStringList{"Loading Playlist Failed...\nThe damaged file was kept as " + copy});
    SaveDefaultPlaylistAtClose();
    // The save at close writes only the row that loaded whole, while the copy keeps the full
    // damaged bytes.
    EXPECT_EQ(ReadAll(DefaultPlaylistFileName()), first);
    EXPECT_EQ(ReadAll(copy), cut);

    // The next damage finds that name taken and gets a number.
    WriteAll(DefaultPlaylistFileName(), cut.left(3));
    ui->messages.clear();
    LoadDefaultPlaylistAtStart();
    EXPECT_EQ(ui->MessageTexts(),
              QStringList{"Loading Playlist Failed...\nThe damaged file was kept as " + copy + ".1"});
    EXPECT_EQ(ReadAll(copy + ".1"), cut.left(3));
    EXPECT_EQ(ReadAll(copy), cut);
    // PlayListBox is shared by tests, so it is emptied again here.
    ClearPlaylist(PlayListBox());
}

TEST(PlaylistFile, FailedSaveSaysSoAndLeavesWhatWasThere)
{
    TempProgramFolder folder;
    UiRecorder ui;
    PlaylistModel list;
    FillRows(list, 3);
    // A target that cannot be replaced (a folder of that name), and one in a missing folder.
    ASSERT_TRUE(QDir().mkpath(folder.File("taken.VXL/inside")));
    // A folder holds the target name, so replacing it fails and reports a message.
    EXPECT_FALSE(SavePlaylistFile(list, folder.File("taken.VXL")));
    EXPECT_FALSE(SavePlaylistFile(list, folder.File("missing/list.VXL")));
    EXPECT_EQ(ui->MessageTexts(), QStringList({"Saving Playlist Failed...", "Saving Playlist Failed..."}));
    // The folder and its contents are still there after the failed save.
    EXPECT_TRUE(QDir(folder.File("taken.VXL/inside")).exists());
    // No temporary file is left behind.
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList{});
}

TEST(PlaylistFile, DefaultPlaylistAtStartAndClose)
{
    TempProgramFolder folder;
    UiRecorder ui;
    ClearPlaylist(PlayListBox());
    // The default playlist lives in the program folder under this fixed name.
    ASSERT_EQ(DefaultPlaylistFileName(), folder.File("morvex4.VXL"));
    // There is no file yet, so the load reports a failure and leaves the list empty.
    LoadDefaultPlaylistAtStart(); // the very first start
    EXPECT_EQ(ui->MessageTexts(), QStringList{"Loading Playlist Failed..."});
    EXPECT_EQ(PlayListBox().Count(), 0);

    TPlayListBoxItem big = Item("/big.flac", 60);
    // The size does not fit in 32 bits and must round-trip through the default save and load.
    big.FileSize = 3000000000LL;
    PlayListBox().Append(big);
    SaveDefaultPlaylistAtClose();
    ClearPlaylist(PlayListBox());
    LoadDefaultPlaylistAtStart();
    ASSERT_EQ(PlayListBox().Count(), 1);
    EXPECT_EQ(PlayListBox().Item(0), big);
    EXPECT_EQ(TotalPlaylistSeconds(), 60);
    // The count is still 1: the second start, which loaded successfully, added no message.
    EXPECT_EQ(ui->messages.size(), 1u);
    ClearPlaylist(PlayListBox());
}
