// The bound on what one archive member may unpack to, in the archive plug-in's workings: the
// plug-in's cap or the target folder's free space less a margin, a member past it refused
// before anything is written or stopped once it turns out larger than its archive said.
#include "inputplugins/archives/archive_reader.h"
#include "tests/inputplugins/archive_fixtures.h"
#include "tests/support/test_files.h"
#include "tests/support/zip_writer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::inputplugins;
using namespace morvex::test;

namespace {

constexpr int64_t kMiB = int64_t(1) << 20;
constexpr int64_t kCap = 64 * 1024;

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// Sets every size field of a one-member zip (local header, data descriptor, central directory)
// to `declared`: an archive that says its member is small while its data unpacks to more.
QByteArray DeclaringSize(QByteArray zip, uint32_t declared)
{
    const struct {
        const char* signature;
        int offset;
    } fields[] = {{"PK\x03\x04", 22}, {"PK\x07\x08", 12}, {"PK\x01\x02", 24}};
    for (const auto& field : fields)
        for (qsizetype at = zip.indexOf(field.signature); at >= 0; at = zip.indexOf(field.signature, at + 4))
            qToLittleEndian<quint32>(declared, zip.data() + at + field.offset);
    return zip;
}

class ArchiveMemberBound : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder = dir.filePath("target");
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(folder)); }
    std::string Folder() const { return QFile::encodeName(folder).toStdString(); }
};

} // namespace

TEST(ArchiveMemberBoundRule, IsTheCapOrTheFreeSpaceLessItsMargin)
{
    const struct {
        int64_t freeBytes;
        int64_t bytes;
        Extraction reason;
    } cases[] = {
        {int64_t(100) << 30, kMaxMemberBytes, Extraction::TooLarge},
        {kMaxMemberBytes + kFreeSpaceMargin, kMaxMemberBytes, Extraction::TooLarge},
        {kFreeSpaceMargin + kMiB, kMiB, Extraction::NoRoom},
        {kFreeSpaceMargin / 2, 0, Extraction::NoRoom},
        {0, 0, Extraction::NoRoom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.freeBytes);
        const UnpackBound bound = MemberBound(c.freeBytes);
        EXPECT_EQ(bound.bytes, c.bytes);
        EXPECT_EQ(bound.reason, c.reason);
    }
}

TEST_F(ArchiveMemberBound, AMemberPastTheCapIsRefusedAndLeavesNothing)
{
    const QByteArray zeros(kMiB, '\0');
    for (const ArchiveKind kind : {ArchiveKind::Zip, ArchiveKind::SevenZip, ArchiveKind::TarGzip}) {
        SCOPED_TRACE(ArchiveExtension(kind));
        const QString archive = dir.filePath(QStringLiteral("album") + ArchiveExtension(kind));
        ASSERT_TRUE(WriteArchive(archive, kind, {ArchiveFile("small.mp3", "x"), ArchiveFile("big.mp3", zeros)}));
        const std::string path = QFile::encodeName(archive).toStdString();

        EXPECT_EQ(ExtractArchiveMembers(path, "big.mp3", Folder(), kCap), Extraction::TooLarge);
        EXPECT_EQ(ExtractArchiveMembers(path, "*", Folder(), kCap), Extraction::TooLarge);
        EXPECT_EQ(Entries(folder), QStringList{"small.mp3"});
        EXPECT_EQ(ExtractArchiveMembers(path, "big.mp3", Folder(), kMiB), Extraction::Written);
        EXPECT_EQ(Entries(folder), (QStringList{"big.mp3", "small.mp3"}));
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
}

TEST_F(ArchiveMemberBound, AMemberLargerThanItsArchiveSaysStopsAtTheCap)
{
    const QString honest = dir.filePath("honest.zip");
    ASSERT_TRUE(WriteZip(honest, {ZipFile("big.mp3", QByteArray(kMiB, '\0'))}));
    const QString lying = dir.filePath("lying.zip");
    WriteAll(lying, DeclaringSize(ReadAll(honest), 1000));

    EXPECT_EQ(ExtractArchiveMembers(QFile::encodeName(lying).toStdString(), "big.mp3", Folder(), kCap),
              Extraction::TooLarge);
    EXPECT_TRUE(Entries(folder).isEmpty());
}
