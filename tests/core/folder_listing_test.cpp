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

// Each test gets a fresh temporary directory that is removed when the fixture ends, so files made
// by one test never reach another.
class Folders : public ::testing::Test {
protected:
    // root already ends in a slash, so relative paths are written without a leading one.
    QString Path(const QString& relative) const { return root + relative; }
    void Touch(const QString& relative, const QByteArray& content = "x")
    {
        const QString full = Path(relative);
        // Parent folders are created first, so Touch works at any depth, such as "box/Disc
        // 10/a.mp3".
        QDir().mkpath(QFileInfo(full).path());
        test::WriteAll(full, content);
    }
    void Mkdir(const QString& relative) { ASSERT_TRUE(QDir().mkpath(Path(relative))); }
    // The root prefix is stripped so expectations read as short relative names; entries outside
    // the root, such as "kept", pass unchanged.
    QStringList Relative(const QStringList& list) const
    {
        QStringList out;
        for (const QString& p : list)
            out << (p.startsWith(root) ? p.mid(root.size()) : p);
        return out;
    }

    // dir must be declared before root, since members are initialised in declaration order and
    // root is built from dir.path().
    QTemporaryDir dir;
    QString root = dir.path() + "/";
};

} // namespace

// The list is appended to, so "kept" stays first. The expected results show mask matching is
// case-sensitive and a folder whose name fits the mask is listed like a file, while "c.mp3.txt" is
// not. A trailing slash on the folder is accepted, and a missing folder adds nothing.
TEST_F(Folders, ListsByMaskWithExtensionRule)
{
    Touch("m/a.mp3");
    Touch("m/b.MP3");
    Touch("m/c.mp3.txt");
    Touch("m/noext");
    Mkdir("m/folder.mp3");
    QStringList list{"kept"};
    ListFilesInFolder(Path("m"), "*.mp3", list);
    EXPECT_EQ(Relative(list), QStringList({"kept", "m/a.mp3", "m/folder.mp3"}));

    list.clear();
    ListFilesInFolder(Path("m/"), "*.MP3", list);
    EXPECT_EQ(Relative(list), QStringList({"m/b.MP3"}));

    list.clear();
    ListFilesInFolder(Path("m"), "*", list); // a mask without an extension: entries without one
    EXPECT_EQ(Relative(list), QStringList({"m/noext"}));

    list.clear();
    ListFilesInFolder(Path("missing"), "*", list);
    EXPECT_TRUE(list.isEmpty());
}

// Entries come as a file manager shows them, whatever order the file system keeps: numbers by
// their value, letters without regard to case; a folder's own files before its sub-folders.
TEST_F(Folders, EntriesComeInNaturalNameOrder)
{
    // The names are made so that plain byte order differs from the expected one: "10 Ten" sorts
    // before "2 Two" by bytes, and "Track10" before "track9".
    for (const char* name :
         {"album/Track10.mp3", "album/track9.mp3", "album/10 Ten.mp3", "album/2 Two.mp3", "album/1 One.mp3",
          "album/Track010.mp3", "box/z.mp3", "box/Disc 10/a.mp3", "box/Disc 2/b.mp3"})
        Touch(name);
    QStringList list;
    ListFilesInFolder(Path("album"), "*.mp3", list);
    // Traced: 1, 2 and 10 compare by value; "track9" comes before "Track010" because 9 < 10 when
    // case is ignored; "Track010" and "Track10" have equal values, and the expectation puts the
    // zero-padded one first.
    EXPECT_EQ(Relative(list), QStringList({"album/1 One.mp3", "album/2 Two.mp3", "album/10 Ten.mp3", "album/track9.mp3",
                                           "album/Track010.mp3", "album/Track10.mp3"}));
    list.clear();
    ScanFolderRecursive(Path("box"), "*.mp3", list);
    // "z.mp3" is box's own file, so it precedes both sub-folders, and "Disc 2" precedes "Disc 10"
    // by number.
    EXPECT_EQ(Relative(list), QStringList({"box/z.mp3", "box/Disc 2/b.mp3", "box/Disc 10/a.mp3"}));
}

// A VIDEO_TS folder holding VIDEO_TS.IFO lists only that file; without it, every matching IFO file
// is listed.
TEST_F(Folders, DvdVideoFolderListsOnlyItsIndexFile)
{
    Touch("dvd/VIDEO_TS/VIDEO_TS.IFO");
    Touch("dvd/VIDEO_TS/VTS_01_0.IFO");
    Touch("dvd/VIDEO_TS/VTS_01_1.VOB");
    Touch("plain/VIDEO_TS/VTS_01_0.IFO");
    Touch("plain/VIDEO_TS/VTS_02_0.IFO");
    QStringList list;
    ListFilesInFolder(Path("dvd/VIDEO_TS"), "*.IFO", list);
    EXPECT_EQ(Relative(list), QStringList({"dvd/VIDEO_TS/VIDEO_TS.IFO"}));

    list.clear();
    ListFilesInFolder(Path("plain/VIDEO_TS"), "*.IFO", list);
    // Sorted so this check does not depend on listing order.
    list.sort();
    EXPECT_EQ(Relative(list), QStringList({"plain/VIDEO_TS/VTS_01_0.IFO", "plain/VIDEO_TS/VTS_02_0.IFO"}));
}

TEST_F(Folders, ScanIsDepthFirstAndSurvivesLinkLoops)
{
    Touch("t/1.ogg");
    Touch("t/a/2.ogg");
    Touch("t/a/deep/3.ogg");
    Touch("t/b/4.ogg");
    Mkdir("empty/x/y");
    ASSERT_TRUE(QFile::link(Path("t"), Path("t/a/loop")));    // leads back to the top
    ASSERT_TRUE(QFile::link(Path("t/b"), Path("t/a/again"))); // a second way into b

    QStringList list;
    ScanFolderRecursive(Path("t"), "*.ogg", list);
    QStringList names = Relative(list);
    // Exactly four names shows the link back to "t" is not walked again; otherwise the files would
    // repeat or the scan would not end.
    ASSERT_EQ(names.size(), 4);
    EXPECT_EQ(names.first(), "t/1.ogg"); // a folder's own files come first
    const auto at = [&](const QString& name) { return names.indexOf(name); };
    // Depth-first: a's own file precedes the one in its sub-folder "deep".
    EXPECT_LT(at("t/a/2.ogg"), at("t/a/deep/3.ogg"));
    // b is walked once, whether through its own name or through the link.
    EXPECT_EQ(names.filter("4.ogg").size(), 1);

    list.clear();
    // A tree of folders with no files gives an empty list.
    ScanFolderRecursive(Path("empty"), "*.ogg", list);
    EXPECT_TRUE(list.isEmpty());
}

// The result is the longest leading part of the path that exists, without a trailing slash except
// for the root itself.
TEST_F(Folders, ResolvePathCaseKeepsTheExistingLeadingPart)
{
    Mkdir("one/two");
    struct {
        QString in, out;
    } cases[] = {
        {Path("one/two/three/four"), Path("one/two")},
        {Path("one/two/"), Path("one/two")},
        {Path("one/Two/three"), Path("one")}, // nothing after a missing component counts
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
    Touch("dated.mp3");
    // Access time and modification time are set to different values, so the check shows
    // GetFileDate returns the modification time in seconds.
    utimbuf times{1000000000, 1234567890};
    ASSERT_EQ(utime(QFile::encodeName(Path("dated.mp3")).constData(), &times), 0);
    EXPECT_EQ(GetFileDate(Path("dated.mp3")), 1234567890);
    // Both a missing file and an empty path give -1.
    EXPECT_EQ(GetFileDate(Path("missing.mp3")), -1);
    EXPECT_EQ(GetFileDate(""), -1);
}

TEST_F(Folders, DeleteFolderFilesKeepsSubFoldersAndLinkTargets)
{
    Touch("tmp/a.mp3");
    Touch("tmp/.hidden");
    Touch("tmp/sub/inner.mp3");
    Touch("precious.txt");
    ASSERT_TRUE(QFile::link(Path("precious.txt"), Path("tmp/link.txt")));
    ASSERT_TRUE(QFile::link(Path("tmp"), Path("tmplink")));

    DeleteFolderFiles(Path("tmplink")); // the folder given as a link is not followed
    EXPECT_TRUE(QFile::exists(Path("tmp/a.mp3")));

    // Only regular files and links go: a pipe someone placed there is none of ours.
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("tmp/pipe")).constData(), 0600), 0);
    DeleteFolderFiles(Path("tmp"));
    // Hidden and system entries are listed, so the removal of ".hidden" is seen. Only the pipe and
    // the sub-folder remain; "link.txt" went, but its target did not.
    EXPECT_EQ(QDir(Path("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList({"pipe", "sub"}));
    EXPECT_TRUE(QFile::exists(Path("tmp/sub/inner.mp3")));
    EXPECT_TRUE(QFile::exists(Path("precious.txt")));
    // An empty path is passed only to show the call returns; nothing is checked after it.
    DeleteFolderFiles("");
}

TEST_F(Folders, DeleteFolderFilesBelowFollowsNoLinkOnTheWay)
{
    Touch("user/documents/letter.txt");
    Touch("user/documents/info/notes.txt");
    Touch("program/tempunzipped/info/a.ogg");
    Touch("program/other/info/keep.txt");
    Touch("program/other/b.ogg");
    ASSERT_TRUE(QFile::link(Path("program/other/info"), Path("program/tempunzipped/linked")));

    // The base ends in a slash and the relative part is appended to it.
    DeleteFolderFilesBelow(Path("program/"), "tempunzipped/info");
    EXPECT_FALSE(QFile::exists(Path("program/tempunzipped/info/a.ogg")));
    // A link on the way, as the last part or in the middle, stops the clean-up.
    DeleteFolderFilesBelow(Path("program/"), "tempunzipped/linked");
    EXPECT_TRUE(QFile::exists(Path("program/other/info/keep.txt")));
    ASSERT_TRUE(QDir(Path("program/tempunzipped")).removeRecursively());
    // The first component of every relative path below is now itself a link into the user's
    // folder.
    ASSERT_TRUE(QFile::link(Path("user/documents"), Path("program/tempunzipped")));
    // The link itself, a folder reached through it, and a ".." step through it are each tried;
    // none may delete anything.
    for (const char* relative : {"tempunzipped", "tempunzipped/info", "tempunzipped/../other"})
        DeleteFolderFilesBelow(Path("program/"), relative);
    EXPECT_TRUE(QFile::exists(Path("user/documents/letter.txt")));
    EXPECT_TRUE(QFile::exists(Path("user/documents/info/notes.txt")));
    EXPECT_TRUE(QFile::exists(Path("program/other/b.ogg")));
    // The program folder itself may be reached through a link.
    ASSERT_TRUE(QFile::link(Path("program"), Path("programlink")));
    // The files directly in "other" go, but its sub-folder "info" and the files in it stay.
    DeleteFolderFilesBelow(Path("programlink/"), "other");
    EXPECT_FALSE(QFile::exists(Path("program/other/b.ogg")));
    EXPECT_TRUE(QFile::exists(Path("program/other/info/keep.txt")));
}

// True means the path is gone afterwards, including a path that never existed; false is given for
// a folder, which stays.
TEST_F(Folders, DeleteFileIfExists)
{
    Touch("target.txt");
    Touch("file.txt");
    Mkdir("folder");
    ASSERT_TRUE(QFile::link(Path("target.txt"), Path("link.txt")));
    ASSERT_TRUE(QFile::link(Path("gone.txt"), Path("dangling.txt")));

    EXPECT_TRUE(DeleteFileIfExists(Path("file.txt")));
    EXPECT_FALSE(QFile::exists(Path("file.txt")));
    EXPECT_TRUE(DeleteFileIfExists(Path("never-there.txt")));
    EXPECT_TRUE(DeleteFileIfExists(Path("link.txt")));
    EXPECT_TRUE(QFile::exists(Path("target.txt"))); // only the link went
    EXPECT_TRUE(DeleteFileIfExists(Path("dangling.txt")));
    // QFile::exists follows links and would report false even if the dangling link remained, so
    // isSymLink is checked instead.
    EXPECT_FALSE(QFileInfo(Path("dangling.txt")).isSymLink());
    EXPECT_FALSE(DeleteFileIfExists(Path("folder")));
    EXPECT_TRUE(QFileInfo(Path("folder")).isDir());
}
