// The shipped archive plug-in loads libarchive when it first opens an archive, not when the
// player loads it to read its formats (each start does that twice): checked in a process of
// its own without libarchive (archive_plugin_probe.c), since this test program links it.
#include "tests/inputplugins/archive_fixtures.h"
#include "tests/support/test_files.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace morvex::test;

TEST(ArchiveLibraryLoading, FormatsWithoutLibarchiveThenListAndUnpackWithIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString archive = folder.filePath(QStringLiteral("album.zip"));
    ASSERT_TRUE(
        WriteArchive(archive, ArchiveKind::Zip, {ArchiveFile("cd1/one.mp3", "one"), ArchiveFile("two.mp3", "two")}));

    QProcess probe;
    probe.start(QStringLiteral(MORVEX_ARCHIVE_PLUGIN_PROBE),
                {QStringLiteral(MORVEX_SHIPPED_ARCHIVE_PLUGIN), archive, QStringLiteral("cd1/one.mp3"), folder.path()});
    ASSERT_TRUE(probe.waitForFinished(60000));
    ASSERT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith("formats ") && lines[0] != "formats 0") << lines[0].toStdString();
    EXPECT_EQ(lines[1], "libarchive after the formats: not loaded");
    // Two records, each 85 fixed bytes and six strings of which only the name is filled.
    EXPECT_EQ(lines[2], QStringLiteral("listed yes, %1 bytes of records").arg(2 * (85 + 6 * 4) + 11 + 7));
    EXPECT_EQ(lines[3], "unpacked yes");
    EXPECT_EQ(lines[4], "libarchive after the archive: loaded");
    EXPECT_EQ(ReadAll(folder.filePath(QStringLiteral("one.mp3"))), "one");
}
