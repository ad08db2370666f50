// Archives, lists and pictures through input plug-ins: the test plug-ins are loaded by the
// input plug-in host from the program folder's "inputplugins", as the engine's start does.
#include "plugins/archive_helpers.h"
#include "plugins/input_plugin_data.h"
#include "plugins/input_plugin_host.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"
#include "tests/support/test_input_plugins.h"
#include "tests/support/zip_writer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace morvex;
using namespace morvex::test;

namespace {

// Lists everything in a folder, hidden and system entries included and sorted by name, so a stray
// file or link anywhere in it shows up in a comparison.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The fixture loads the test plug-ins, creates the extraction target under the program folder's
// tempunzipped and writes an archive that mixes regular members with a folder, a symbolic link and
// names that climb out or are absolute.
class ArchiveHelpers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without the plug-ins loaded, every helper would fail and each test would pass or fail
        // for the wrong reason.
        ASSERT_TRUE(plugins.Loaded());
        // The target has to exist before anything is extracted into it.
        ASSERT_TRUE(QDir().mkpath(program.File("tempunzipped/extracted")));
        target = program.File("tempunzipped/extracted");
        // The upper-case extension shows that the archive plug-in is still chosen when the letter
        // case differs.
        archive = dir.filePath("songs.ZIP");
        ASSERT_TRUE(WriteZip(archive, {ZipFile("a.mp3", "first"), ZipFolder("sub/"), ZipFile("sub/readme.txt", "hello"),
                                       ZipLink("link.mp3", "/etc/passwd"), ZipFile("../escape.txt", "bad"),
                                       ZipFile("/tmp/absolute.txt", "bad"), ZipFile("sub/../../up.txt", "bad"),
                                       ZipFile("b.ogg", "second")}));
    }

    TempProgramFolder program;
    TestInputPlugins plugins{{"testzip", "testppm", "testzipskin"}};
    QTemporaryDir dir;
    QString target, archive;
};

} // namespace

// The listing replaces the earlier contents of the list rather than adding to them.
TEST_F(ArchiveHelpers, ListsRegularMembersInArchiveOrder)
{
    QStringList list{"stale entry"};
    ASSERT_TRUE(ReadListViaInputPlugin(archive, list));
    // The folder and the link member are left out, while names that climb out or are absolute are
    // listed as they stand; refusing them is left to extraction.
    EXPECT_EQ(list, QStringList({"a.mp3", "sub/readme.txt", "../escape.txt", "/tmp/absolute.txt", "sub/../../up.txt",
                                 "b.ogg"}));
}

TEST_F(ArchiveHelpers, ExtractsOneMemberUnderItsBaseName)
{
    // A member inside "sub/" lands directly in the target under its base name.
    EXPECT_TRUE(ExtractFromArchive(archive, "sub/readme.txt", target));
    EXPECT_EQ(Entries(target), QStringList({"readme.txt"}));
    EXPECT_EQ(ReadAll(target + "/readme.txt"), "hello");
    // A trailing delimiter on the member is dropped.
    EXPECT_TRUE(ExtractFromArchive(archive, "a.mp3/", target));
    EXPECT_EQ(ReadAll(target + "/a.mp3"), "first");
    // A member the archive does not hold makes extraction fail.
    EXPECT_FALSE(ExtractFromArchive(archive, "missing.mp3", target));
}

TEST_F(ArchiveHelpers, HostileMembersWriteNothingOutsideTheTarget)
{
    // A snapshot of the archive's own folder, to prove afterwards that nothing was written beside
    // the archive.
    const QStringList before = Entries(dir.path());
    // Each hostile member is refused when asked for by name, and the target stays empty.
    for (const char* member : {"../escape.txt", "/tmp/absolute.txt", "sub/../../up.txt", "link.mp3"})
        EXPECT_FALSE(ExtractFromArchive(archive, member, target)) << member;
    EXPECT_TRUE(Entries(target).isEmpty());

    // Extracting everything still succeeds: it skips the hostile members and flattens
    // sub/readme.txt into the target.
    EXPECT_TRUE(ExtractAllFromArchive(archive, target));
    EXPECT_EQ(Entries(target), QStringList({"a.mp3", "b.ogg", "readme.txt"}));
    EXPECT_EQ(Entries(dir.path()), before);
    EXPECT_FALSE(QFile::exists("/tmp/absolute.txt"));
    EXPECT_FALSE(QFileInfo(target + "/link.mp3").exists());
}

TEST(ArchiveHelpersCarelessPlugin, OnlySafeNamesItListsAreAskedFor)
{
    // The plug-in writes whatever name it is asked for, and would unpack every member for "*":
    // the player checks each name it lists and asks for the safe ones one by one.
    TempProgramFolder program;
    // The careless plug-in's archive holds name=content lines, so any name written into the file
    // becomes a member.
    TestInputPlugins plugins{{"testcareless"}};
    ASSERT_TRUE(plugins.Loaded());
    QTemporaryDir dir;
    const QString target = program.File("tempunzipped/extracted");
    ASSERT_TRUE(QDir().mkpath(target));
    const QString archive = dir.filePath("hostile.carchive");
    // Five members: one safe name, two climbing names, an absolute path beside the archive and
    // "*".
    WriteAll(archive, "good.mp3=ok\n../escape.txt=bad\nsub/../../up.txt=bad\n"
                          + QFile::encodeName(dir.filePath("abs.txt")) + "=bad\n*=bad\n");

    QStringList listed;
    ASSERT_TRUE(ReadListViaInputPlugin(archive, listed));
    // All five names are listed as they are; the filtering happens when members are asked for.
    EXPECT_EQ(listed.size(), 5);
    // Only good.mp3 lands in the target.
    EXPECT_TRUE(ExtractAllFromArchive(archive, target));
    EXPECT_EQ(Entries(target), QStringList{"good.mp3"});
    // Nothing is written next to the target inside tempunzipped, nor at the top of the program
    // folder, nor beside the archive.
    EXPECT_EQ(Entries(program.File("tempunzipped")), QStringList{"extracted"});
    EXPECT_FALSE(QFile::exists(program.File("up.txt")));
    EXPECT_EQ(Entries(dir.path()), QStringList{"hostile.carchive"});
    // Asked for by name, "*" is refused, so it never reaches the plug-in as a request to unpack
    // everything.
    EXPECT_FALSE(ExtractFromArchive(archive, "*", target));
}

TEST_F(ArchiveHelpers, ExistingLinkAtTheTargetIsNotFollowed)
{
    const QString outside = dir.filePath("outside.txt");
    // The link points at a file that does not exist yet, so extracting through it would create
    // that file outside the target.
    ASSERT_TRUE(QFile::link(outside, target + "/a.mp3"));
    EXPECT_FALSE(ExtractFromArchive(archive, "a.mp3", target));
    // The file the link points to was never created.
    EXPECT_FALSE(QFile::exists(outside));
}

TEST_F(ArchiveHelpers, PicturesComeFromTheImagePlugin)
{
    const QString ppm = dir.filePath("cover.PPM");
    QFile f(ppm);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The header declares two pixels in one row with a channel maximum of 255, so the six bytes
    // after it are three channels for each pixel.
    f.write(QByteArray("P6\n# two pixels\n2 1\n255\n") + QByteArray("\xff\x00\x00\x00\x80\xff", 6));
    f.close();

    QImage picture;
    ASSERT_TRUE(LoadPictureViaInputPlugin(ppm, picture));
    ASSERT_EQ(picture.size(), QSize(2, 1));
    EXPECT_EQ(picture.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(picture.pixel(1, 0), 0xFF0080FFu);

    // A failed load must leave the caller's image as it was: here it keeps its 1 by 1 size.
    QImage untouched(1, 1, QImage::Format_ARGB32);
    EXPECT_FALSE(LoadPictureViaInputPlugin(dir.filePath("missing.ppm"), untouched));
    EXPECT_EQ(untouched.size(), QSize(1, 1));
}

TEST_F(ArchiveHelpers, WrongKindOrNoPluginFails)
{
    QStringList list{"kept"};
    QImage picture;
    // Each helper accepts only plug-ins of its own kind, even when a plug-in exists for the
    // extension.
    EXPECT_FALSE(LoadPictureViaInputPlugin(archive, picture));            // .zip is an archive plug-in
    EXPECT_FALSE(ExtractFromArchive(dir.filePath("x.ppm"), "*", target)); // .ppm is an image plug-in
    EXPECT_FALSE(ReadListViaInputPlugin(dir.filePath("list.m3u"), list)); // nobody reads .m3u
    // A failed listing leaves the list untouched.
    EXPECT_EQ(list, QStringList({"kept"}));
    EXPECT_FALSE(ReadListViaInputPlugin(dir.filePath("missing.zip"), list));
}

TEST_F(ArchiveHelpers, SkinArchivePluginUnpacksTheOpenedArchive)
{
    // The skin-archive plug-in is driven directly through a session: it is opened on the archive,
    // then asked to save into the target.
    const auto* skins = plugins.Plugin("testzipskin");
    ASSERT_EQ(InputPluginKind(skins), uint32_t(vxinput_KindSkinArchive));
    InputPluginSession session(skins);
    ASSERT_EQ(session.Open(archive), 0);
    EXPECT_EQ(session.Save(target + "/songs.ZIP", target), 0);
    // The skin plug-in unpacks the same three regular members, flattened, as ExtractAllFromArchive
    // does.
    EXPECT_EQ(Entries(target), QStringList({"a.mp3", "b.ogg", "readme.txt"}));
}

TEST(InputPluginCalls, StreamSizeIsBoundedAndShortReadsFail)
{
    // size is what the stream claims to hold; delivers is how many bytes its reads will still hand
    // out in total.
    struct Fake {
        int64_t size;
        int64_t delivers;
    };
    auto make = [](Fake& fake) {
        Tvxinput_stream s{};
        s.Context = &fake;
        s.Size = [](void* c) { return static_cast<Fake*>(c)->size; };
        // Seeking always reports success by returning the offset it was asked for.
        s.Seek = [](void*, int64_t offset, int32_t) { return offset; };
        s.Read = [](void* c, void* buffer, int64_t count) -> int64_t {
            auto* f = static_cast<Fake*>(c);
            // Each read hands out no more than is left in delivers, so a stream can claim more
            // than it gives.
            const int64_t n = std::min(count, f->delivers);
            std::memset(buffer, 'x', size_t(n));
            f->delivers -= n;
            return n;
        };
        return s;
    };
    QByteArray bytes;
    // exact claims 3 and gives 3; huge claims 2^40 bytes and is refused for its size; liar claims
    // 1 MiB but gives only 5, a short read; negative claims a size of -1.
    Fake exact{3, 3}, huge{int64_t(1) << 40, 10}, liar{1 << 20, 5}, negative{-1, 0};
    Tvxinput_stream s = make(exact);
    EXPECT_TRUE(ReadInputPluginStream(&s, bytes));
    EXPECT_EQ(bytes, "xxx");
    s = make(huge);
    EXPECT_FALSE(ReadInputPluginStream(&s, bytes));
    s = make(liar);
    EXPECT_FALSE(ReadInputPluginStream(&s, bytes));
    s = make(negative);
    EXPECT_FALSE(ReadInputPluginStream(&s, bytes));
    EXPECT_FALSE(ReadInputPluginStream(nullptr, bytes));
}

TEST(InputPluginCalls, ItemStreamNamesStopAtADamagedRecord)
{
    // Each record holds a 4-byte name length in native byte order, the name, 20 zero bytes and
    // then vxinput_ItemRecordFixedBytes zero bytes.
    auto record = [](const QByteArray& name) {
        QByteArray r;
        const qint32 n = qint32(name.size());
        r.append(reinterpret_cast<const char*>(&n), 4).append(name);
        r.append(QByteArray(5 * 4, '\0')).append(QByteArray(vxinput_ItemRecordFixedBytes, '\0'));
        return r;
    };
    const QByteArray two = record("one.mp3") + record("two.mp3");
    EXPECT_EQ(ItemStreamFileNames(two), QStringList({"one.mp3", "two.mp3"}));
    // Cut inside the second record's fixed part: its name still counts.
    EXPECT_EQ(ItemStreamFileNames(two.left(two.size() - 10)), QStringList({"one.mp3", "two.mp3"}));
    // A length far beyond the bytes left ends the list.
    EXPECT_EQ(ItemStreamFileNames(record("one.mp3") + QByteArray("\xff\xff\xff\x7f", 4) + "abc"),
              QStringList({"one.mp3"}));
    // An empty stream gives no names.
    EXPECT_TRUE(ItemStreamFileNames({}).isEmpty());
}

// Outside plug-ins are compiled against the header on their own: its layout is an ABI.
static_assert(sizeof(void*) != 8
                  || (offsetof(Tvxinput_plugin_structure, Data) == 16 && offsetof(Tvxinput_plugin_structure, Info) == 24
                      && offsetof(Tvxinput_plugin_structure, EndSession) == 56
                      && sizeof(Tvxinput_plugin_structure) == 64 && offsetof(Tvxinput_plugin_INFO, PluginType) == 16
                      && offsetof(Tvxinput_plugin_INFO, Formats) == 40 && sizeof(Tvxinput_plugin_Format_Record) == 16
                      && sizeof(Tvxinput_stream) == 40 && sizeof(Tvxinput_image) == 16),
              "the input plug-in records keep their native x86-64 layout");
