// Folder listing and scanning, path resolution, file dates and deleting temporary files,
// on real folders in a temporary directory.
#include "core/file_deletion.h"
#include "core/folder_listing.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

using namespace morvex;

namespace {

class Folders : public ::testing::Test {
protected:
    QString path(const QString& relative) const { return root + relative; }
    void touch(const QString& relative, const QByteArray& content = "x")
    {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).path());
        test::WriteAll(full, content);
    }
    void mkdir(const QString& relative) { ASSERT_TRUE(QDir().mkpath(path(relative))); }
    QStringList relative(const QStringList& list) const
    {
        QStringList out;
        for (const QString& p : list)
            out << (p.startsWith(root) ? p.mid(root.size()) : p);
        return out;
    }

    QTemporaryDir dir;
    QString root = dir.path() + "/";
};

} // namespace

TEST_F(Folders, ListsByMaskWithExtensionRule)
{
    touch("m/a.mp3");
    touch("m/b.MP3");
    touch("m/c.mp3.txt");
    touch("m/noext");
    mkdir("m/folder.mp3");
    QStringList list{"kept"};
    ListFilesInFolder(path("m"), "*.mp3", list);
    EXPECT_EQ(relative(list), QStringList({"kept", "m/a.mp3", "m/folder.mp3"}));

    list.clear();
    ListFilesInFolder(path("m/"), "*.MP3", list);
    EXPECT_EQ(relative(list), QStringList({"m/b.MP3"}));

    list.clear();
    ListFilesInFolder(path("m"), "*", list); // a mask without an extension: entries without one
    EXPECT_EQ(relative(list), QStringList({"m/noext"}));

    list.clear();
    ListFilesInFolder(path("missing"), "*", list);
    EXPECT_TRUE(list.isEmpty());
}

// Entries come as a file manager shows them, whatever order the file system keeps: numbers by
// their value, letters without regard to case; a folder's own files before its sub-folders.
TEST_F(Folders, EntriesComeInNaturalNameOrder)
{
    for (const char* name :
         {"album/Track10.mp3", "album/track9.mp3", "album/10 Ten.mp3", "album/2 Two.mp3", "album/1 One.mp3",
          "album/Track010.mp3", "box/z.mp3", "box/Disc 10/a.mp3", "box/Disc 2/b.mp3"})
        touch(name);
    QStringList list;
    ListFilesInFolder(path("album"), "*.mp3", list);
    EXPECT_EQ(relative(list), QStringList({"album/1 One.mp3", "album/2 Two.mp3", "album/10 Ten.mp3", "album/track9.mp3",
                                           "album/Track010.mp3", "album/Track10.mp3"}));
    list.clear();
    ScanFolderRecursive(path("box"), "*.mp3", list);
    EXPECT_EQ(relative(list), QStringList({"box/z.mp3", "box/Disc 2/b.mp3", "box/Disc 10/a.mp3"}));
}

TEST_F(Folders, DvdVideoFolderListsOnlyItsIndexFile)
{
    touch("dvd/VIDEO_TS/VIDEO_TS.IFO");
    touch("dvd/VIDEO_TS/VTS_01_0.IFO");
    touch("dvd/VIDEO_TS/VTS_01_1.VOB");
    touch("plain/VIDEO_TS/VTS_01_0.IFO");
    touch("plain/VIDEO_TS/VTS_02_0.IFO");
    QStringList list;
    ListFilesInFolder(path("dvd/VIDEO_TS"), "*.IFO", list);
    EXPECT_EQ(relative(list), QStringList({"dvd/VIDEO_TS/VIDEO_TS.IFO"}));

    list.clear();
    ListFilesInFolder(path("plain/VIDEO_TS"), "*.IFO", list);
    list.sort();
    EXPECT_EQ(relative(list), QStringList({"plain/VIDEO_TS/VTS_01_0.IFO", "plain/VIDEO_TS/VTS_02_0.IFO"}));
}

TEST_F(Folders, ScanIsDepthFirstAndSurvivesLinkLoops)
{
    touch("t/1.ogg");
    touch("t/a/2.ogg");
    touch("t/a/deep/3.ogg");
    touch("t/b/4.ogg");
    mkdir("empty/x/y");
    ASSERT_TRUE(QFile::link(path("t"), path("t/a/loop")));    // leads back to the top
    ASSERT_TRUE(QFile::link(path("t/b"), path("t/a/again"))); // a second way into b

    QStringList list;
    ScanFolderRecursive(path("t"), "*.ogg", list);
    QStringList names = relative(list);
    ASSERT_EQ(names.size(), 4);
    EXPECT_EQ(names.first(), "t/1.ogg"); // a folder's own files come first
    const auto at = [&](const QString& name) { return names.indexOf(name); };
    EXPECT_LT(at("t/a/2.ogg"), at("t/a/deep/3.ogg"));
    // b is walked once, whether through its own name or through the link.
    EXPECT_EQ(names.filter("4.ogg").size(), 1);

    list.clear();
    ScanFolderRecursive(path("empty"), "*.ogg", list);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(Folders, ResolvePathCaseKeepsTheExistingLeadingPart)
{
    mkdir("one/two");
    struct {
        QString in, out;
    } cases[] = {
        {path("one/two/three/four"), path("one/two")},
        {path("one/two/"), path("one/two")},
        {path("one/Two/three"), path("one")}, // nothing after a missing component counts
        {"/", "/"},
        {"/nonexistent-top-folder/x", "/"},
    };
    for (const auto& c : cases) {
        QString result;
        ResolvePathCase(c.in, result);
        EXPECT_EQ(result, c.out) << c.in.toStdString();
    }
}

TEST_F(Folders, GetFileDate)
{
    touch("dated.mp3");
    utimbuf times{1000000000, 1234567890};
    ASSERT_EQ(utime(QFile::encodeName(path("dated.mp3")).constData(), &times), 0);
    EXPECT_EQ(GetFileDate(path("dated.mp3")), 1234567890);
    EXPECT_EQ(GetFileDate(path("missing.mp3")), -1);
    EXPECT_EQ(GetFileDate(""), -1);
}

TEST_F(Folders, DeleteFolderFilesKeepsSubFoldersAndLinkTargets)
{
    touch("tmp/a.mp3");
    touch("tmp/.hidden");
    touch("tmp/sub/inner.mp3");
    touch("precious.txt");
    ASSERT_TRUE(QFile::link(path("precious.txt"), path("tmp/link.txt")));
    ASSERT_TRUE(QFile::link(path("tmp"), path("tmplink")));

    DeleteFolderFiles(path("tmplink")); // the folder given as a link is not followed
    EXPECT_TRUE(QFile::exists(path("tmp/a.mp3")));

    // Only regular files and links go: a pipe someone placed there is none of ours.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("tmp/pipe")).constData(), 0600), 0);
    DeleteFolderFiles(path("tmp"));
    EXPECT_EQ(QDir(path("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList({"pipe", "sub"}));
    EXPECT_TRUE(QFile::exists(path("tmp/sub/inner.mp3")));
    EXPECT_TRUE(QFile::exists(path("precious.txt")));
    DeleteFolderFiles("");
}

TEST_F(Folders, DeleteFolderFilesBelowFollowsNoLinkOnTheWay)
{
    touch("user/documents/letter.txt");
    touch("user/documents/info/notes.txt");
    touch("program/tempunzipped/info/a.ogg");
    touch("program/other/info/keep.txt");
    touch("program/other/b.ogg");
    ASSERT_TRUE(QFile::link(path("program/other/info"), path("program/tempunzipped/linked")));

    DeleteFolderFilesBelow(path("program/"), "tempunzipped/info");
    EXPECT_FALSE(QFile::exists(path("program/tempunzipped/info/a.ogg")));
    // A link on the way, as the last part or in the middle, stops the clean-up.
    DeleteFolderFilesBelow(path("program/"), "tempunzipped/linked");
    EXPECT_TRUE(QFile::exists(path("program/other/info/keep.txt")));
    ASSERT_TRUE(QDir(path("program/tempunzipped")).removeRecursively());
    ASSERT_TRUE(QFile::link(path("user/documents"), path("program/tempunzipped")));
    for (const char* relative : {"tempunzipped", "tempunzipped/info", "tempunzipped/../other"})
        DeleteFolderFilesBelow(path("program/"), relative);
    EXPECT_TRUE(QFile::exists(path("user/documents/letter.txt")));
    EXPECT_TRUE(QFile::exists(path("user/documents/info/notes.txt")));
    EXPECT_TRUE(QFile::exists(path("program/other/b.ogg")));
    // The program folder itself may be reached through a link.
    ASSERT_TRUE(QFile::link(path("program"), path("programlink")));
    DeleteFolderFilesBelow(path("programlink/"), "other");
    EXPECT_FALSE(QFile::exists(path("program/other/b.ogg")));
    EXPECT_TRUE(QFile::exists(path("program/other/info/keep.txt")));
}

TEST_F(Folders, DeleteFileIfExists)
{
    touch("target.txt");
    touch("file.txt");
    mkdir("folder");
    ASSERT_TRUE(QFile::link(path("target.txt"), path("link.txt")));
    ASSERT_TRUE(QFile::link(path("gone.txt"), path("dangling.txt")));

    EXPECT_TRUE(DeleteFileIfExists(path("file.txt")));
    EXPECT_FALSE(QFile::exists(path("file.txt")));
    EXPECT_TRUE(DeleteFileIfExists(path("never-there.txt")));
    EXPECT_TRUE(DeleteFileIfExists(path("link.txt")));
    EXPECT_TRUE(QFile::exists(path("target.txt"))); // only the link went
    EXPECT_TRUE(DeleteFileIfExists(path("dangling.txt")));
    EXPECT_FALSE(QFileInfo(path("dangling.txt")).isSymLink());
    EXPECT_FALSE(DeleteFileIfExists(path("folder")));
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
}
