// Reading the user's files: only a regular file is read, and anything else under the name - a
// pipe nobody writes, a device, a folder - is told apart at once, without waiting on it.
#include "core/regular_file_reading.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace morvex;

TEST(RegularFileReading, OnlyARegularFileIsRead)
{
    QTemporaryDir dir;
    auto path = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    test::WriteAll(path("file"), "text\n");
    ASSERT_TRUE(QFile::link(path("file"), path("link to file")));
    ASSERT_TRUE(QFile::link(path("nowhere"), path("link to nothing")));
    ASSERT_TRUE(QFile::link("/dev/zero", path("link to zeros")));
    ASSERT_TRUE(QDir().mkdir(path("folder")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);

    const struct {
        const char* name;
        qint64 maxBytes;
        FileReading result;
        QByteArray bytes;
    } cases[] = {
        {"file", 5, FileReading::Read, "text\n"},         {"link to file", 5, FileReading::Read, "text\n"},
        {"file", 4, FileReading::TooLarge, ""},           {"missing", 5, FileReading::Missing, ""},
        {"link to nothing", 5, FileReading::Missing, ""}, {"link to zeros", 5, FileReading::NotRegularFile, ""},
        {"folder", 5, FileReading::NotRegularFile, ""},   {"pipe", 5, FileReading::NotRegularFile, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = "left from before";
        EXPECT_EQ(ReadRegularFile(path(c.name), bytes, c.maxBytes), c.result);
        EXPECT_EQ(bytes, c.bytes);
    }
}
