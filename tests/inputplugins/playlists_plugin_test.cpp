// The shipped playlist plug-in, loaded by the player's input plug-in host from the program
// folder's "inputplugins": M3U, M3U8 and PLS lists that the tests write, read and written
// through the player's own playlist loading and saving.
#include "core/byte_strings.h"
#include "core/file_deletion.h"
#include "playlist/playlist_any_format.h"
#include "plugins/input_plugin_host.h"
#include "tests/playlist/playlist_fixtures.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"
#include "tests/support/test_input_plugins.h"
#include "windows/playlist_file_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <limits>

using namespace morvex;
using namespace morvex::test;

namespace {

struct Row {
    QString path, artist, title;
    int32_t seconds;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << row.path.toStdString() << " | " << row.artist.toStdString() << " | " << row.title.toStdString()
               << " | " << row.seconds;
}

std::vector<Row> Rows(const PlaylistModel& list)
{
    std::vector<Row> rows;
    for (int i = 0; i < list.Count(); ++i) {
        const TPlayListBoxItem& item = list.Item(i);
        rows.push_back({item.FullPathAndFilename, item.ArtistName, item.TitleName, item.FilePlaybackLength});
    }
    return rows;
}

class PlaylistsPlugin : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(plugins.Loaded()); }

    // A file of the program folder with the folders it needs.
    QString Write(const QString& relative, const QByteArray& bytes)
    {
        const QString path = program.File(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        WriteAll(path, bytes);
        return path;
    }

    TempProgramFolder program;
    UiRecorder ui;
    TestInputPlugins plugins{{"playlists"}, InputPluginSource::Shipped};
    PlaylistModel list;
};

} // namespace

TEST_F(PlaylistsPlugin, M3UEntriesNameFilesAroundTheListAndAddresses)
{
    const QString music = program.File("music/");
    Write("music/two.ogg", "x");
    Write("music/three four.wav", "x");
    Write("lists/song one.mp3", "x");
    const QString m3u = Write("lists/mix.m3u",
                              "\xEF\xBB\xBF#EXTM3U\r\n"
                              "#EXTINF:215,The Band - First Song\r\n"
                              "  song one.mp3  \r\n"
                              "\r\n"
                              "# a comment line\r\n"
                              "../music/two.ogg\r\n"
                              "#EXTINF:61.5 tvg-name=\"a, b\",Solo\r\n"
                              + (music + "three four.wav").toUtf8() + "\r\n"
                              "file://" + (music + "three%20four.wav").toUtf8() + "\r\n"
                              "file://localhost" + (music + "two.ogg").toUtf8() + "\r\n"
                              "#EXTINF:-1,Radio One\r\n"
                              "http://radio.example:8000/stream\r\n"
                              "file://elsewhere/share/x.mp3\r\n"
                              "not here - at all.mp3\r\n"
                              "#EXTINF:99,A line without an entry after it\r\n");
    list.Append(Item("kept", 5));

    EXPECT_EQ(LoadPlaylistAny(list, m3u, false), 1);

    const QString lists = program.File("lists/");
    EXPECT_EQ(Rows(list), (std::vector<Row>{
                              {"kept", "", "", 5},
                              {lists + "song one.mp3", "The Band", "First Song", 215},
                              {music + "two.ogg", "Unknown Artist", "Two", 0},
                              {music + "three four.wav", "Unknown Artist", "Solo", 62},
                              {music + "three four.wav", "Unknown Artist", "Three four", 0},
                              {music + "two.ogg", "Unknown Artist", "Two", 0},
                              {"http://radio.example:8000/stream", "Unknown Artist", "Radio One", 0},
                              {"file://elsewhere/share/x.mp3", "Unknown Artist", "X", 0},
                              // A missing file is a row like any other; it fails when it is played.
                              {lists + "not here - at all.mp3", "Not here", "At all", 0},
                          }));
    EXPECT_EQ(list.TotalSeconds(), 5 + 215 + 62);
    // Rows start as new rows do: neutral sliders, tags still to be read.
    const TPlayListBoxItem& row = list.Item(1);
    EXPECT_EQ(row.PitchValue, 50);
    EXPECT_EQ(row.TempoValue, 50);
    EXPECT_EQ(row.SampleRateValue, 50);
    EXPECT_EQ(row.PreAmpValue, 50);
    EXPECT_EQ(row.EQBandValues, (std::array<int32_t, 10>{50, 50, 50, 50, 50, 50, 50, 50, 50, 50}));
    EXPECT_FALSE(row.TagsRead);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(PlaylistsPlugin, PlsEntriesComeInTheOrderOfTheirNumbers)
{
    const QString pls = Write("lists/radio.PLS",
                              "[playlist]\n"
                              "NumberOfEntries=4\n"
                              "File10=ten.mp3\n"
                              "Title10=Ten - Last\n"
                              "file2 = /music/two.mp3\n"
                              "LENGTH2=182\n"
                              "Title3=A title without a file\n"
                              "File1=http://radio.example/live\n"
                              "Title1=Live Radio\n"
                              "Length1=-1\n"
                              "; a comment\n"
                              "Version=2\n");

    EXPECT_EQ(LoadPlaylistAny(list, pls, true), 1);

    EXPECT_EQ(Rows(list), (std::vector<Row>{
                              {"http://radio.example/live", "Unknown Artist", "Live Radio", 0},
                              {"/music/two.mp3", "Unknown Artist", "Two", 182},
                              {program.File("lists/ten.mp3"), "Ten", "Last", 0},
                          }));
}

TEST_F(PlaylistsPlugin, ListEncodings)
{
    const QString folder = program.File("lists/");
    const struct {
        const char* file;
        QByteArray text;
        QByteArray entry; // the row's path after the folder, as bytes
    } cases[] = {
        {"utf8.m3u8",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9.mp3\n",
         "caf\xC3\xA9.mp3"},
        {"utf8.m3u", "caf\xC3\xA9.mp3\n", "caf\xC3\xA9.mp3"},
        // Not UTF-8: an M3U or PLS list from Windows, in its Latin code page.
        {"latin.m3u", "caf\xE9 \x80.mp3\n", "caf\xC3\xA9 \xE2\x82\xAC.mp3"},
        {"latin.pls", "File1=\xC9t\xE9.mp3\n", "\xC3\x89t\xC3\xA9.mp3"},
        // M3U8 is UTF-8 by definition: bytes that are not keep their values (a file so named).
        {"bytes.m3u8", "caf\xE9.mp3\n", "caf\xE9.mp3"},
        // The list's own name in Latin-1.
        {"\xE9t\xE9.m3u", "a.mp3\n", "a.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = Write(QStringLiteral("lists/") + StringFromBytes(c.file), c.text);
        ASSERT_EQ(LoadPlaylistAny(list, path, true), 1);
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(BytesFromString(list.Text(0)), BytesFromString(folder) + c.entry);
        DeleteFileIfExists(path); // the toolkit's removal of the folder would not find a name that is not UTF-8
    }
}

TEST_F(PlaylistsPlugin, HostileEntriesNameNoOtherFile)
{
    const QByteArray longName(100000, 'x');
    const QString m3u =
        Write("lists/odd.m3u8", QByteArray("/music/cut\0.mp3.evil\n", 21) + "file:///music/zero%00.mp3\n"
                                    + "file:///music/%2e%2e/%2E%2E/etc/passwd\n" + "sub/../../../../../../x.mp3\n"
                                    + "#EXTINF:99999999999999,Huge\n" + longName + ".mp3\n");

    ASSERT_EQ(LoadPlaylistAny(list, m3u, true), 1);

    // A zero byte would cut the name short once it is passed on: such an entry is left out,
    // and "%00" stays as written. Climbing out of the folder names a path like any other.
    EXPECT_EQ(RowTexts(list), (QStringList{"/music/zero%00.mp3", "/etc/passwd", "/x.mp3",
                                           program.File("lists/") + QString::fromLatin1(longName) + ".mp3"}));
    EXPECT_EQ(list.Item(3).FilePlaybackLength, std::numeric_limits<int32_t>::max());
}

TEST_F(PlaylistsPlugin, ListsNamingThemselvesOrEachOtherEnd)
{
    Write("lists/song.mp3", "x");
    const QString self = Write("lists/self.m3u", "self.m3u\n./self.m3u\n../lists/self.m3u\nsong.mp3\n");
    const QString one = Write("lists/one.m3u", "song.mp3\nsub/../two.pls\n");
    Write("lists/two.pls", "File1=one.m3u\nFile2=" + program.File("lists/two.pls").toUtf8() + "\n");

    // A list's rows that are lists replace it (the first one that loads); one that is on the
    // way down already is not loaded again.
    EXPECT_EQ(LoadPlaylistAny(list, self, true), 1);
    EXPECT_EQ(RowTexts(list), (QStringList{program.File("lists/self.m3u"), program.File("lists/self.m3u"),
                                           program.File("lists/self.m3u"), program.File("lists/song.mp3")}));
    EXPECT_EQ(LoadPlaylistAny(list, one, true), 2);
    EXPECT_EQ(RowTexts(list), (QStringList{program.File("lists/one.m3u"), program.File("lists/two.pls")}));
}

TEST_F(PlaylistsPlugin, ListsInsideAnAddedListJoinTheRowsOnceAndLeaveTheRowsThere)
{
    const QString ping = Write("lists/ping.m3u", "a.mp3\npong.m3u\n");
    Write("lists/pong.m3u", "b.mp3\nping.m3u\n");
    Write("lists/old.m3u", "old.mp3\n");
    const QString other = Write("lists/other.pls", "File1=e.mp3\nFile2=pong.m3u\n");
    const QString lists = program.File("lists/");
    // The user's rows, one of them a list added as a row earlier.
    for (const QString& path : {QString("/music/c.mp3"), lists + "old.m3u", QString("/music/d.mp3")})
        list.Append(Item(path, 1));

    // Each list inside gives its entries in its place, once; a list already loaded gives none.
    EXPECT_EQ(LoadPlaylistAny(list, ping, false), 2);
    const QStringList kept{"/music/c.mp3", lists + "old.m3u", "/music/d.mp3"};
    EXPECT_EQ(RowTexts(list), kept + QStringList({lists + "a.mp3", lists + "b.mp3"}));
    EXPECT_EQ(list.TotalSeconds(), 3);

    // A later list adds its own entries and loads no earlier row again.
    EXPECT_EQ(LoadPlaylistAny(list, other, false), 2);
    EXPECT_EQ(RowTexts(list),
              kept
                  + QStringList({lists + "a.mp3", lists + "b.mp3", lists + "e.mp3", lists + "b.mp3", lists + "a.mp3"}));
}

TEST_F(PlaylistsPlugin, TheLoadDialogStillReplacesTheRowsWithTheLastListReached)
{
    const QString ping = Write("lists/ping.m3u", "a.mp3\npong.m3u\n");
    Write("lists/pong.m3u", "b.mp3\nping.m3u\n");
    const QString lists = program.File("lists/");
    const auto rowsBefore = [&] {
        list.Clear();
        list.Append(Item("/music/c.mp3"));
        list.Append(Item(lists + "pong.m3u"));
    };

    rowsBefore();
    ui->fileAnswers.push_back(FileDialogResult{{ping}, 1});
    LoadPlaylistWithDialog(list);
    EXPECT_EQ(RowTexts(list), (QStringList{lists + "b.mp3", lists + "ping.m3u"}));

    // A list that cannot be read leaves the rows as they are: none of them is loaded instead.
    rowsBefore();
    ui->fileAnswers.push_back(FileDialogResult{{lists + "missing.m3u"}, 1});
    LoadPlaylistWithDialog(list);
    EXPECT_EQ(RowTexts(list), (QStringList{"/music/c.mp3", lists + "pong.m3u"}));
}

TEST_F(PlaylistsPlugin, EntriesTooLongForARowAreLeftOutAndTheRestKept)
{
    constexpr qsizetype limit = vxinput_ItemRecordMaxStringBytes;
    const QString lists = program.File("lists/");
    const QByteArray longest = "/" + QByteArray(limit - 1, 'l'); // a record holds it just
    const QByteArray relative(limit - 4, 'r');                   // too long once in its folder
    const QByteArray title(limit + 1, 't');
    const struct {
        const char* file;
        QByteArray text;
        QStringList rows;
        QString firstTitle;
    } cases[] = {
        {"edge.m3u",
         longest + "\n" + relative + "\nafter.mp3\n",
         {QString::fromLatin1(longest), lists + "after.mp3"},
         "L" + QString(limit - 2, u'l')},
        {"title.m3u", "#EXTINF:7,Band - " + title + "\nsong.mp3\n", {lists + "song.mp3"}, "Song"},
        {"long.pls", "File1=" + relative + "\nTitle2=" + title + "\nFile2=after.mp3\n", {lists + "after.mp3"}, "After"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(LoadPlaylistAny(list, Write(QStringLiteral("lists/") + c.file, c.text), true), 1);
        EXPECT_EQ(RowTexts(list), c.rows);
        EXPECT_EQ(list.Item(0).TitleName, c.firstTitle);
    }

    // An entry of 50 MB, written a piece at a time, between two that are kept.
    const QString huge = lists + "huge.m3u";
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#EXTINF:9,Before\nbefore.mp3\n#EXTINF:10,Huge\n");
    const QByteArray piece(1 << 20, 'h');
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(file.write(piece), piece.size());
    file.write(".mp3\nafter.mp3\n");
    file.close();
    ASSERT_EQ(LoadPlaylistAny(list, huge, true), 1);
    EXPECT_EQ(Rows(list), (std::vector<Row>{{lists + "before.mp3", "Unknown Artist", "Before", 9},
                                            {lists + "after.mp3", "Unknown Artist", "After", 0}}));
}

TEST_F(PlaylistsPlugin, SavedListsLoadBackTheSameRows)
{
    const std::vector<Row> rows{
        {"/music/The Band - First.mp3", "The Band", "First, Part 1", 215},
        {"/music/odd\nname .ogg", "Someone", "Line\nbreak", 0},
        {"/music/no title.wav", "Unknown Artist", "Just - a title", 3},
        {"http://radio.example:8000/stream", "Unknown Artist", "Radio One", 0},
        {"/music/caf\xC3\xA9 100%.mp3", "Caf\xC3\xA9", "Song", 61},
    };
    for (const Row& row : rows) {
        TPlayListBoxItem item = Item(row.path, row.seconds);
        item.ArtistName = row.artist;
        item.TitleName = row.title;
        list.Append(std::move(item));
    }
    // A list line holds no line break: that title is made from the file name again.
    std::vector<Row> expected = rows;
    expected[1].artist = "Unknown Artist";
    expected[1].title = "Odd\nname";

    for (const char* name : {"saved.m3u", "saved.m3u8", "saved.pls"}) {
        SCOPED_TRACE(name);
        const QString path = program.File(QStringLiteral("lists/") + name);
        QDir().mkpath(program.File("lists"));
        WriteAll(path, "old");
        const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        ASSERT_TRUE(QFile::setPermissions(path, ownerOnly));
        EXPECT_TRUE(SavePlaylistAny(list, path));
        EXPECT_TRUE(ui->messages.empty());
        // Replaced whole, keeping its permissions, with no temporary file left beside it.
        const QFileDevice::Permissions user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
        EXPECT_EQ(QFile::permissions(path) & ~user, ownerOnly);
        EXPECT_EQ(QDir(program.File("lists")).entryList(QDir::Files | QDir::Hidden).size(), 1);

        PlaylistModel loaded;
        EXPECT_EQ(LoadPlaylistAny(loaded, path, true), 1);
        EXPECT_EQ(Rows(loaded), expected);
        QFile::remove(path);
    }

    const QString m3u8 = program.File("lists/exact.m3u8");
    ASSERT_TRUE(SavePlaylistAny(list, m3u8));
    EXPECT_EQ(ReadAll(m3u8),
              "#EXTM3U\n"
              "#EXTINF:215,The Band - First, Part 1\n"
              "/music/The Band - First.mp3\n"
              "#EXTINF:-1,\n"
              "file:///music/odd%0Aname%20.ogg\n"
              "#EXTINF:3,Unknown Artist - Just - a title\n"
              "/music/no title.wav\n"
              "#EXTINF:-1,Radio One\n"
              "http://radio.example:8000/stream\n"
              "#EXTINF:61,Caf\xC3\xA9 - Song\n"
              "/music/caf\xC3\xA9 100%.mp3\n");
}

TEST_F(PlaylistsPlugin, ListsThatCannotBeReadLeaveThePlaylistAlone)
{
    QDir().mkpath(program.File("lists/folder.m3u"));
    Write("lists/other.txt", "/music/a.mp3\n");
    list.Append(Item("kept", 5));
    for (const char* name : {"lists/missing.m3u", "lists/folder.m3u"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LoadPlaylistAny(list, program.File(name), true), 1);
        EXPECT_EQ(RowTexts(list), QStringList{"kept"});
    }
    // Asked directly for a file of no list format, the plug-in refuses it.
    InputPluginSession session(plugins.Plugin("playlists"));
    EXPECT_NE(session.Open(program.File("lists/other.txt")), 0);
    EXPECT_NE(session.Save(program.File("lists/other.txt"), QString()), 0);
    EXPECT_EQ(ReadAll(program.File("lists/other.txt")), "/music/a.mp3\n");
    EXPECT_TRUE(ui->messages.empty());
}
