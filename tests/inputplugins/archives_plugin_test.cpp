// The shipped archive plug-in, loaded by the player's input plug-in host from the program
// folder's "inputplugins": archives of each format that the tests write, listed and unpacked
// through the player's archive helpers, with the hostile members an archive may hold.
#include "core/byte_strings.h"
#include "core/file_deletion.h"
#include "plugins/archive_helpers.h"
#include "plugins/input_plugin_host.h"
#include "skin/skin_loader.h"
#include "tests/inputplugins/archive_fixtures.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"
#include "tests/support/test_input_plugins.h"
#include "tests/support/zip_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace morvex;
using namespace morvex::test;

namespace {

// The highest resident set size of this process so far.
long PeakKiB()
{
    // Zeroed first, so a failing getrusage reads as 0; on Linux ru_maxrss counts kilobytes.
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The kinds the per-format tests loop over; each is written by WriteArchive and read back through
// the plug-in.
constexpr ArchiveKind kEveryKind[] = {ArchiveKind::Zip,     ArchiveKind::SevenZip, ArchiveKind::Tar,
                                      ArchiveKind::TarGzip, ArchiveKind::TarBzip2, ArchiveKind::TarXz};

// Hidden and system entries are included so that nothing written by an extraction escapes the
// comparison; sorting by name keeps the expected lists independent of disk order.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

class ArchivesPlugin : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test, so no test body runs without the shipped plug-in.
        ASSERT_TRUE(plugins.Loaded());
        ASSERT_TRUE(QDir().mkpath(target));
    }

    // An album with the members an extractor must refuse beside the two it may write.
    std::vector<ArchiveEntry> HostileAlbum() const
    {
        // Only "Band - One.mp3" and "cd2/two.ogg" may be written; the folder, the link, the names
        // climbing with "..", the absolute name and "cd2/.." must all be refused. The absolute
        // name points into outside, so writing it would show up in ExpectNothingOutside.
        return {ArchiveFile("Band - One.mp3", "one"),
                ArchiveFolder("cd2/"),
                ArchiveFile("cd2/two.ogg", "two"),
                ArchiveLink("link.mp3", "/etc/passwd"),
                ArchiveFile("../escape.mp3", "bad"),
                ArchiveFile(QFile::encodeName(outside.filePath("absolute.mp3")), "bad"),
                ArchiveFile("cd2/../../up.mp3", "bad"),
                ArchiveFile("cd2/..", "bad")};
    }

    // Nothing but the target changed around it.
    void ExpectNothingOutside()
    {
        // outsideBefore is filled by each test after it writes its archive, so the archive itself
        // is part of the expected listing.
        EXPECT_EQ(Entries(outside.path()), outsideBefore);
        // A member escaping target by one ".." would land beside "extracted" and show up here.
        EXPECT_EQ(Entries(program.File("tempunzipped")), QStringList{"extracted"});
        // Two levels above target lies the program folder itself, where "cd2/../../up.mp3" style
        // escapes would end.
        EXPECT_FALSE(QFile::exists(program.File("up.mp3")));
    }

    TempProgramFolder program;
    TestInputPlugins plugins{{"archives"}, InputPluginSource::Shipped};
    QTemporaryDir outside;
    QStringList outsideBefore;
    QString target = program.File("tempunzipped/extracted");
};

} // namespace

TEST_F(ArchivesPlugin, EachFormatListsAndUnpacksItsFileMembers)
{
    for (const ArchiveKind kind : kEveryKind) {
        SCOPED_TRACE(ArchiveExtension(kind));
        const QString archive = outside.filePath(QStringLiteral("album") + ArchiveExtension(kind));
        ASSERT_TRUE(WriteArchive(archive, kind, HostileAlbum()));
        // Taken after the archive exists, so only later changes count.
        outsideBefore = Entries(outside.path());

        // Starts non-empty to show that the listing replaces the list rather than adding to it.
        QStringList members{"stale"};
        ASSERT_TRUE(ReadListViaInputPlugin(archive, members));
        // The listing holds only the two file members, in archive order; folder, link and refused
        // names are dropped.
        EXPECT_EQ(members, (QStringList{"Band - One.mp3", "cd2/two.ogg"}));

        EXPECT_TRUE(ExtractFromArchive(archive, "cd2/two.ogg", target));
        // Members come out flat: "cd2/two.ogg" becomes "two.ogg" directly in target.
        EXPECT_EQ(Entries(target), QStringList{"two.ogg"});
        EXPECT_EQ(ReadAll(target + "/two.ogg"), "two");
        EXPECT_FALSE(ExtractFromArchive(archive, "missing.mp3", target));

        // Unpacking everything into a target that already holds two.ogg replaces it and adds the
        // other file, with no refused member written.
        EXPECT_TRUE(ExtractAllFromArchive(archive, target));
        EXPECT_EQ(Entries(target), (QStringList{"Band - One.mp3", "two.ogg"}));
        EXPECT_EQ(ReadAll(target + "/Band - One.mp3"), "one");
        ExpectNothingOutside();
        // Target is emptied between kinds so each pass starts from an empty folder.
        QDir(target).removeRecursively();
        QDir().mkpath(target);
    }
}

TEST_F(ArchivesPlugin, HostileMembersAreRefusedWhenThePluginIsAskedDirectly)
{
    // The player never asks for such names; the plug-in refuses them on its own as well.
    const QString archive = outside.filePath("album.tar");
    ASSERT_TRUE(WriteArchive(archive, ArchiveKind::Tar, HostileAlbum()));
    outsideBefore = Entries(outside.path());
    // A session on the plug-in itself, bypassing the player's helpers, so the plug-in's own checks
    // are what is tested.
    InputPluginSession session(plugins.Plugin("archives"));
    const QByteArray absolute = QFile::encodeName(outside.filePath("absolute.mp3"));
    for (const QByteArray& member :
         {QByteArray("../escape.mp3"), absolute, QByteArray("cd2/../../up.mp3"), QByteArray("link.mp3"),
          QByteArray("cd2/"), QByteArray("cd2"), QByteArray("cd2/..")}) {
        SCOPED_TRACE(member.toStdString());
        // The member is named by appending it to the archive path after a slash; any nonzero
        // result is a refusal.
        EXPECT_NE(session.Save(archive + u'/' + QString::fromUtf8(member), target), 0);
    }
    EXPECT_TRUE(Entries(target).isEmpty());
    // "*" unpacks what may be written and nothing else.
    EXPECT_EQ(session.Save(archive + "/*", target), 0);
    EXPECT_EQ(Entries(target), (QStringList{"Band - One.mp3", "two.ogg"}));
    ExpectNothingOutside();
}

TEST_F(ArchivesPlugin, ALinkAtTheTargetIsReplacedNotWrittenThrough)
{
    const QString archive = outside.filePath("album.zip");
    ASSERT_TRUE(WriteArchive(archive, ArchiveKind::Zip, {ArchiveFile("cd2/two.ogg", "two")}));
    const QString victim = outside.filePath("victim.txt");
    WriteAll(victim, "mine");
    // A link placed where the member will land: writing through it would overwrite victim, so
    // extraction must replace the link itself.
    ASSERT_TRUE(QFile::link(victim, target + "/two.ogg"));

    EXPECT_TRUE(ExtractFromArchive(archive, "cd2/two.ogg", target));
    EXPECT_EQ(ReadAll(victim), "mine");
    EXPECT_FALSE(QFileInfo(target + "/two.ogg").isSymLink());
    EXPECT_EQ(ReadAll(target + "/two.ogg"), "two");
}

TEST_F(ArchivesPlugin, DamagedArchivesFailWithoutLeavingPartsBehind)
{
    // Incompressible bytes, so that the cut below lands inside the second member's data.
    QByteArray noise(256 * 1024, '\0');
    // A linear congruential step; only its top eight bits are kept because the low bits of such a
    // step repeat with short periods.
    uint32_t state = 12345;
    for (char& c : noise)
        c = char((state = state * 1103515245u + 12345u) >> 24);
    const QString whole = outside.filePath("whole.tar.gz");
    ASSERT_TRUE(
        WriteArchive(whole, ArchiveKind::TarGzip, {ArchiveFile("a.mp3", "first"), ArchiveFile("b.mp3", noise)}));
    const QString cut = outside.filePath("cut.tar.gz");
    // The noise cannot compress below 256 KiB, so a cut at 100 KiB keeps the small first member
    // whole and ends inside the second.
    WriteAll(cut, ReadAll(whole).left(100 * 1024));
    const QString text = outside.filePath("text.zip");
    WriteAll(text, "not an archive at all");
    const QString empty = outside.filePath("empty.7z");
    WriteAll(empty, "");

    QStringList members;
    // A truncated gzip stream, text under a zip name and an empty file under a 7z name must each
    // fail to list and to unpack.
    for (const QString& archive : {cut, text, empty}) {
        SCOPED_TRACE(archive.toStdString());
        EXPECT_FALSE(ReadListViaInputPlugin(archive, members));
        EXPECT_FALSE(ExtractAllFromArchive(archive, target));
        EXPECT_FALSE(ExtractFromArchive(archive, "b.mp3", target));
    }
    // What lies before the damage still comes out.
    EXPECT_TRUE(ExtractFromArchive(cut, "a.mp3", target));
    // Only a.mp3: the part of b.mp3 read before the cut is not left in target.
    EXPECT_EQ(Entries(target), QStringList{"a.mp3"});
}

TEST_F(ArchivesPlugin, CompressedSkinsUnpackForTheSkinLoader)
{
    // The climbing member would land two levels above the skins folder, in the program folder
    // checked at the end.
    const QString skin = outside.filePath("Night.vxs");
    ASSERT_TRUE(WriteArchive(skin, ArchiveKind::Zip,
                             {ArchiveFile("Night/morvexskin.ini", "[Skin]\n"), ArchiveFile("Night/main.bmp", "BM"),
                              ArchiveFile("../../evil.ini", "bad")}));
    const QString folder = program.File("tempunzipped/skins");
    ASSERT_TRUE(QDir().mkpath(folder));

    // The unpacker is a callable that must be set before it can be invoked.
    ASSERT_TRUE(SkinArchiveUnpacker());
    EXPECT_TRUE(SkinArchiveUnpacker()(skin, VelmoraAudioPlayerCompressedSkinType, folder));
    // The skin's own "Night/" folder is dropped, as for other archives, and the climbing member is
    // refused.
    EXPECT_EQ(Entries(folder), (QStringList{"main.bmp", "morvexskin.ini"}));
    EXPECT_EQ(ReadAll(folder + "/morvexskin.ini"), "[Skin]\n");
    EXPECT_FALSE(QFile::exists(program.File("evil.ini")));
}

TEST_F(ArchivesPlugin, NamesThatAreNotUtf8ReachThePluginAsTheirBytes)
{
    // An archive named in Latin-1, holding a member stored in Latin-1 without the UTF-8 flag.
    const QString archive = outside.filePath(StringFromBytes("\xE9t\xE9.zip"));
    // Neither the archive's name nor its member's name is valid UTF-8, so any conversion to text
    // on the way would change the bytes.
    ASSERT_TRUE(WriteZip(archive, {ZipFile(QStringLiteral("caf\u00E9.mp3"), "one")}, ZipNames::Latin1));
    ASSERT_GT(LocalFileSize(archive), 0);

    QStringList members;
    ASSERT_TRUE(ReadListViaInputPlugin(archive, members));
    ASSERT_EQ(members.size(), 1);
    // The member name comes back holding its original Latin-1 byte rather than a converted
    // character.
    EXPECT_EQ(BytesFromString(members[0]), "caf\xE9.mp3");
    EXPECT_TRUE(ExtractFromArchive(archive, members[0], target));
    EXPECT_EQ(ReadAll(target + u'/' + members[0]), "one");
    // The toolkit's removal of the temporary folders would not find these names.
    DeleteFileIfExists(target + u'/' + members[0]);
    DeleteFileIfExists(archive);
}

TEST_F(ArchivesPlugin, ALinkBeforeAFileOfTheSameNameLeavesTheFileToUnpack)
{
    for (const ArchiveKind kind : kEveryKind) {
        SCOPED_TRACE(ArchiveExtension(kind));
        const QString archive = outside.filePath(QStringLiteral("twice") + ArchiveExtension(kind));
        // A link followed by a regular file of the same name, in every format.
        ASSERT_TRUE(WriteArchive(archive, kind, {ArchiveLink("a.mp3", "/etc/passwd"), ArchiveFile("a.mp3", "real")}));
        QStringList members;
        ASSERT_TRUE(ReadListViaInputPlugin(archive, members));
        // The name is listed once, for the regular file; the link is dropped.
        EXPECT_EQ(members, QStringList{"a.mp3"});
        EXPECT_TRUE(ExtractFromArchive(archive, "a.mp3", target));
        // The regular file, not the link, is what lands at that name.
        EXPECT_FALSE(QFileInfo(target + "/a.mp3").isSymLink());
        EXPECT_EQ(ReadAll(target + "/a.mp3"), "real");
        QDir(target).removeRecursively();
        QDir().mkpath(target);
    }
}

TEST_F(ArchivesPlugin, AHugeMemberGoesToDiskWithoutPassingThroughMemory)
{
    // 128 MiB of zeros pack into a small archive, as a packed bomb's member does.
    constexpr qint64 kMember = qint64(128) << 20;
    const QString archive = outside.filePath("zeros.zip");
    ASSERT_TRUE(WriteZip(archive, {ZipZeros("zeros.mp3", kMember)}));
    // The archive must be under 2 MiB, so the member is highly compressed. The peak may grow by
    // less than 16 MiB while 128 MiB are written, which holds only if the data is streamed to
    // disk; _Exit ends the forked child without running the test framework's teardown.
    ASSERT_LT(LocalFileSize(archive), kMember / 64);
    // Measured in a child process of its own, whose peak nothing else in the tests has raised.
    EXPECT_EXIT(
        {
            const long before = PeakKiB();
            const bool written =
                ExtractFromArchive(archive, "zeros.mp3", target) && LocalFileSize(target + "/zeros.mp3") == kMember;
            const long grown = PeakKiB() - before;
            std::fprintf(stderr, "written: %d, peak grew by %ld KiB\n", int(written), grown);
            std::_Exit(written && grown < 16 * 1024 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
