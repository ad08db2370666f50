// Loading and saving playlists in any format: the own format by extension, playlist plug-ins,
// playlists given as internet addresses (a loopback server), nested and self-listing playlists.
#include "playlist/playlist_any_format.h"
#include "playlist/playlist_file.h"
#include "playlist/playlist_stream.h"
#include "tests/playlist/fake_playlist_plugin.h"
#include "tests/playlist/playlist_fixtures.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

// The own format is chosen by extension in any case: loading "a.vxl" with true replaces the list
// (the "old" row is gone) and returns 1. With no plug-in for ".m3u", the load returns 0 and leaves
// the two rows as they were.
TEST(PlaylistAnyFormat, OwnFormatByExtensionInAnyCase)
{
    TempProgramFolder folder;
    UiRecorder ui;
    PlaylistModel saved;
    FillRows(saved, 2);
    ASSERT_TRUE(SavePlaylistFile(saved, folder.File("a.vxl")));
    PlaylistModel list;
    list.Append(Item("old"));
    EXPECT_EQ(LoadPlaylistAny(list, folder.File("a.vxl"), true), 1);
    EXPECT_EQ(RowTexts(list), (QStringList{"r0", "r1"}));
    EXPECT_EQ(LoadPlaylistAny(list, folder.File("a.m3u"), true), 0); // no plug-in reads .M3U
    EXPECT_EQ(list.Count(), 2);
}

TEST(PlaylistAnyFormat, SaveWithoutAPluginWritesVxl)
{
    TempProgramFolder folder;
    UiRecorder ui;
    PlaylistModel list;
    FillRows(list, 2);
    // Saving still reports success with no plug-in for ".m3u": nothing is written under that name,
    // and the own format goes beside it with the extension swapped for ".VXL", byte for byte what
    // PlaylistToBytes gives.
    EXPECT_TRUE(SavePlaylistAny(list, folder.File("list.m3u")));
    EXPECT_FALSE(QFile::exists(folder.File("list.m3u")));
    EXPECT_EQ(ReadAll(folder.File("list.VXL")), PlaylistToBytes(list));
}

TEST(PlaylistAnyFormat, SaveThroughAPlugin)
{
    TempProgramFolder folder;
    UiRecorder ui;
    PlaylistModel list;
    FillRows(list, 2);
    {
        FakePlaylistPlugin plugin(".M3U");
        EXPECT_TRUE(SavePlaylistAny(list, folder.File("list.m3u")));
        EXPECT_EQ(plugin.saved, QStringList{folder.File("list.m3u")});
        EXPECT_EQ(plugin.written, PlaylistToBytes(list)); // the records reach its stream
        EXPECT_EQ(plugin.endedSessions, 1);
        // The save succeeds and the records reach the plug-in's stream, yet with the plug-in's
        // default saveResult a "Saving is not supported" message is shown once.
        EXPECT_EQ(ui->MessageTexts(), QStringList{" Saving is not supported for .M3U files"});
        // With saveResult 0 the save still returns true, and the message count staying at 1 shows
        // no second message.
        plugin.saveResult = 0;
        EXPECT_TRUE(SavePlaylistAny(list, folder.File("list.m3u")));
        EXPECT_EQ(ui->messages.size(), 1u);
    }
    // A plug-in of the archive kind is not offered the save: SavePlaylistAny returns false and no
    // session is started.
    FakePlaylistPlugin archive(".ZIP", vxinput_KindArchive);
    EXPECT_FALSE(SavePlaylistAny(list, folder.File("list.zip")));
    EXPECT_EQ(archive.sessions, 0);
}

TEST(PlaylistAnyFormat, LoadThroughAPluginReadsOnlyAfterASuccessfulOpen)
{
    TempProgramFolder folder;
    UiRecorder ui;
    WriteAll(folder.File("list.m3u"), "/music/a.mp3\n/music/b.mp3\n");
    FakePlaylistPlugin plugin(".M3U");
    PlaylistModel list;
    list.Append(Item("old", 4));
    // With false the loaded rows are appended after "old". The total stays at 4 seconds, so the
    // new rows add no length.
    EXPECT_EQ(LoadPlaylistAny(list, folder.File("list.m3u"), false), 1);
    EXPECT_EQ(RowTexts(list), (QStringList{"old", "/music/a.mp3", "/music/b.mp3"}));
    EXPECT_EQ(list.TotalSeconds(), 4);
    EXPECT_EQ(plugin.endedSessions, 1);

    // An open result of 3 counts as a failed open: the load still returns 1 and still ends the
    // session, but reads no rows.
    plugin.openResult = 3;
    EXPECT_EQ(LoadPlaylistAny(list, folder.File("list.m3u"), true), 1);
    EXPECT_EQ(list.Count(), 3); // a failed open reads nothing, so nothing is cleared either
    EXPECT_EQ(plugin.endedSessions, 2);
}

TEST(PlaylistAnyFormat, RowThatIsAPlaylistReplacesTheList)
{
    TempProgramFolder folder;
    UiRecorder ui;
    PlaylistModel inner;
    FillRows(inner, 3);
    ASSERT_TRUE(SavePlaylistFile(inner, folder.File("inner.VXL")));
    WriteAll(folder.File("outer.m3u"), ("/music/a.mp3\n" + folder.File("inner.VXL") + "\n").toUtf8());
    FakePlaylistPlugin plugin(".M3U");
    PlaylistModel list;
    // A row that names a VXL playlist makes that playlist's rows replace the list, so
    // "/music/a.mp3" is dropped and the result is 2.
    EXPECT_EQ(LoadPlaylistAny(list, folder.File("outer.m3u"), true), 2);
    EXPECT_EQ(RowTexts(list), (QStringList{"r0", "r1", "r2"}));
}

TEST(PlaylistAnyFormat, PlaylistsListingThemselvesOrEachOtherLoadOnce)
{
    TempProgramFolder folder;
    UiRecorder ui;
    WriteAll(folder.File("self.m3u"), (folder.File("self.m3u") + "\n/music/a.mp3\n").toUtf8());
    WriteAll(folder.File("one.m3u"), (folder.File("two.m3u") + "\n").toUtf8());
    WriteAll(folder.File("two.m3u"), ("/music/b.mp3\n" + folder.File("./one.m3u") + "\n").toUtf8());
    FakePlaylistPlugin plugin(".M3U");

    PlaylistModel list;
    // A playlist that lists itself is opened once, and its own path stays as an ordinary row.
    EXPECT_EQ(LoadPlaylistAny(list, folder.File("self.m3u"), true), 1);
    EXPECT_EQ(RowTexts(list), (QStringList{folder.File("self.m3u"), "/music/a.mp3"}));
    EXPECT_EQ(plugin.opened.size(), 1);

    plugin.opened.clear();
    // "one" lists "two", and "two" lists "./one.m3u". That spelling is still known as the already
    // opened "one", so it stays a row, and the rows of "two" fill the list with result 2.
    EXPECT_EQ(LoadPlaylistAny(list, folder.File("one.m3u"), true), 2);
    EXPECT_EQ(RowTexts(list), (QStringList{"/music/b.mp3", folder.File("./one.m3u")}));
    EXPECT_EQ(plugin.opened, (QStringList{folder.File("one.m3u"), folder.File("two.m3u")}));
}

TEST(PlaylistAnyFormat, RemotePlaylistIsDownloadedOnceEvenWhenItListsItself)
{
    TempProgramFolder folder;
    UiRecorder ui;
    // The download goes into "tempunzipped", so the folder is made before the load.
    QDir().mkpath(folder.File("tempunzipped"));
    LoopbackHttpServer server;
    ASSERT_TRUE(server.Listening());
    const QString self = server.Url("/radio.pls");
    server.Serve("/radio.pls", {200, (self + "\nhttp://127.0.0.1:1/stream\n").toUtf8(), {}});
    FakePlaylistPlugin plugin(".PLS");

    PlaylistModel list;
    // The remote file is saved as "tempurls" plus the upper-cased extension and opened from there.
    // Its own address inside it is not fetched again, so the server sees a single request and no
    // message is shown.
    EXPECT_EQ(LoadPlaylistAny(list, self, true), 1);
    EXPECT_EQ(RowTexts(list), (QStringList{self, "http://127.0.0.1:1/stream"}));
    EXPECT_EQ(server.RequestedPaths(), std::vector<QByteArray>{"/radio.pls"});
    EXPECT_EQ(plugin.opened, QStringList{folder.File("tempunzipped/tempurls.PLS")});
    EXPECT_TRUE(ui->messages.empty());
}

TEST(PlaylistAnyFormat, RemoteDownloadNameAndFailure)
{
    TempProgramFolder folder;
    UiRecorder ui;
    QDir().mkpath(folder.File("tempunzipped"));
    LoopbackHttpServer server;
    // An extension that is not letters and digits never becomes part of the local name.
    FakePlaylistPlugin plugin(".P$S");
    server.Serve("/x.p$s", {200, "/music/a.mp3\n", {}});
    PlaylistModel list;
    EXPECT_EQ(LoadPlaylistAny(list, server.Url("/x.p$s"), true), 1);
    // With the extension dropped, the local copy has no extension at all.
    EXPECT_EQ(plugin.opened, QStringList{folder.File("tempunzipped/tempurls")});
    EXPECT_EQ(RowTexts(list), QStringList{"/music/a.mp3"});

    // A failed download opens nothing and leaves the list.
    plugin.opened.clear();
    // The missing file still returns 1 and leaves the one row, but opens nothing and shows a
    // "Failed to get file" message.
    EXPECT_EQ(LoadPlaylistAny(list, server.Url("/missing.p$s"), false), 1);
    EXPECT_TRUE(plugin.opened.isEmpty());
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(ui->MessageTexts(), QStringList{"Failed to get file from " + server.Url("/missing.p$s")});
}

TEST(PlaylistAnyFormat, FilterExtension)
{
    // The filter alternates description and pattern, separated by "|", and index counts pairs from
    // 1. "*.vxl" gives ".vxl". The first pattern of "*.m3u;*.m3u8" gives ".m3u". A wildcard
    // extension ("*.p?s", "*"), index 0 and index 5 past the end all give "".
    const QString filter = "Playlist (*.vxl)|*.vxl|M3U (*.m3u;*.m3u8)|*.m3u;*.m3u8|Odd|*.p?s|All Files (*)|*|";
    struct {
        int index;
        QString expected;
    } cases[] = {{1, ".vxl"}, {2, ".m3u"}, {3, ""}, {4, ""}, {5, ""}, {0, ""}};
    for (const auto& c : cases) {
        // Starting from "stale" shows that the extension is overwritten, even with "".
        QString extension = "stale";
        GetFilterExtension(filter, c.index, extension);
        EXPECT_EQ(extension, c.expected) << c.index;
    }
}
