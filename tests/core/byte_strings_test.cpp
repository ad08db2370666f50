// Byte-keeping texts: every byte string comes back unchanged from its text, valid UTF-8 reads as
// UTF-8, and a name that is not UTF-8 still reaches its file.
#include "core/byte_strings.h"
#include "core/folder_listing.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace morvex;

TEST(ByteStrings, EveryByteStringSurvivesTheRoundTrip)
{
    const QByteArray cases[] = {
        "",
        "plain",
        "Caf\xc3\xa9",
        "\xf0\x9f\x8e\xb5 note", // valid UTF-8
        "Caf\xe9",
        "\xff\xfe",
        "\x80",
        "end \xc3", // Latin-1, stray and cut bytes
        "\xc0\xaf",
        "\xe0\x80\xaf",
        "\xf8\x88\x80\x80\x80", // overlong forms, 5-byte form
        "\xed\xa0\x80",
        "\xed\xbf\xbf\xed\xa0\x80", // encoded surrogates
        "\xf4\x90\x80\x80",
        "\xe2\x82",
        "a\xe2\x82\xac\xe2", // beyond U+10FFFF, cut, mixed
        QByteArray("nul\0inside", 10),
    };
    for (const QByteArray& bytes : cases) {
        const QString text = StringFromBytes(bytes);
        EXPECT_EQ(BytesFromString(text), bytes) << bytes.toHex().constData();
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << bytes.toHex().constData();
        if (bytes.isValidUtf8()) {
            EXPECT_EQ(text, QString::fromUtf8(bytes));
        }
    }
    // Texts of other origin encode as UTF-8; a lone surrogate not standing for a byte has none.
    EXPECT_EQ(BytesFromString(QString::fromUtf8("\xc3\xa9\xf0\x9f\x8e\xb5")), "\xc3\xa9\xf0\x9f\x8e\xb5");
    EXPECT_EQ(BytesFromString(QString(QChar(0xD800))), "\xef\xbf\xbd");
}

TEST(ByteStrings, NameThatIsNotUtf8ReachesItsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = LocalFileName(dir.path() + u'/');
    const QByteArray name =
        "Ren\xe9"
        "e.mp3";
    const int fd = ::open((folder + name).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "12345", 5), 5);
    ::close(fd);

    QStringList found;
    ListFilesInFolder(FileNameFromLocal(folder), QStringLiteral("*.mp3"), found);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(LocalFileName(found[0]), folder + name);
    EXPECT_EQ(LocalFileSize(found[0]), 5);
    EXPECT_EQ(LocalFileSize(FileNameFromLocal(folder + "missing")), -1);
    EXPECT_EQ(LocalFileSize(FileNameFromLocal(folder)), -1); // a folder is no file
}
