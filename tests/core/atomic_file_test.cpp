// Saving over a file on a disk that fills up: whatever the size of the new text, the save fails
// and the old file is left as it was, with no temporary file beside it. A save that succeeds
// keeps the old file's permissions.
#include "core/atomic_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace morvex;
using morvex::test::ReadAll;
using morvex::test::RunWithFileSizeLimit;
using morvex::test::WriteAll;

TEST(AtomicFile, AFullDiskLeavesTheOldFileAsItWas)
{
    // A text that fits any write buffer, and one far larger than any.
    const QByteArray small = "[Settings]\nOptions_DeckLeft=5\nOptions_DeckTop=170\nOptions_SongsDir=/music/new\n";
    const QByteArray large(1 << 20, 'x');
    const QByteArray old = "[Settings]\nOptions_DeckLeft=1\n";
    for (const QByteArray& bytes : {small, large}) {
        SCOPED_TRACE(bytes.size());
        QTemporaryDir dir;
        const QString file = dir.filePath("morvex4.ini");
        WriteAll(file, old);
        // The first 16 bytes fit, then the disk is full.
        const QString result = RunWithFileSizeLimit(
            16, [&] { return WriteFileAtomically(file, bytes) ? QStringLiteral("saved") : QStringLiteral("failed"); });
        EXPECT_EQ(result, "failed");
        EXPECT_EQ(ReadAll(file), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"morvex4.ini"});
    }
}

TEST(AtomicFile, TheOldFilesPermissionsAreKept)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("private.ini");
    WriteAll(file, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0600), 0);
    ASSERT_TRUE(WriteFileAtomically(file, "new"));
    EXPECT_EQ(ReadAll(file), "new");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}
