// The string format of the player's binary files.
#include "core/length_prefixed_strings.h"

#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace morvex;

TEST(LengthPrefixedStrings, WritesLengthThenBytes)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteStreamString(buffer, ""));
    ASSERT_TRUE(WriteStreamString(buffer, "abc"));
    ASSERT_TRUE(WriteStreamString(buffer, QString::fromUtf8("é")));
    EXPECT_EQ(buffer.data(), QByteArray("\x00\x00\x00\x00"
                                        "\x03\x00\x00\x00"
                                        "abc"
                                        "\x02\x00\x00\x00\xc3\xa9",
                                        4 + 7 + 6));

    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    QString s = "stale";
    for (const QString& expected : {QString(), QString("abc"), QString::fromUtf8("é")}) {
        ASSERT_TRUE(ReadStreamString(buffer, s));
        EXPECT_EQ(s, expected);
    }
    EXPECT_FALSE(ReadStreamString(buffer, s)); // at the end
}

TEST(LengthPrefixedStrings, DamagedLengthsAreRefusedWithoutAllocating)
{
    struct {
        QByteArray bytes;
        const char* why;
    } damaged[] = {
        {QByteArray("\x05\x00\x00\x00"
                    "abc",
                    7),
         "longer than the bytes left"},
        {QByteArray("\xff\xff\xff\x7f"
                    "abc",
                    7),
         "huge: would need 2 GiB"},
        {QByteArray("\xff\xff\xff\xff"
                    "abc",
                    7),
         "negative"},
        {QByteArray("\x03\x00", 2), "length itself cut short"},
    };
    for (const auto& c : damaged) {
        QBuffer buffer;
        buffer.setData(c.bytes);
        buffer.open(QIODevice::ReadOnly);
        QString s = "kept";
        EXPECT_FALSE(ReadStreamString(buffer, s)) << c.why;
        EXPECT_EQ(s, "kept") << c.why;
    }
}

// A length no tag or path can have is a damaged record even when the bytes are there (a
// hostile 32 MiB title would cost seconds at every repaint); at the bound it still reads.
// A text longer than the bound is written cut at a character's start, so it reads back.
TEST(LengthPrefixedStrings, TextsAreBoundedOnReadingAndCutOnWriting)
{
    for (const qsizetype n : {kMaxStoredTextBytes, kMaxStoredTextBytes + 1}) {
        QByteArray bytes(4, '\0');
        qToLittleEndian<qint32>(qint32(n), bytes.data());
        bytes.append(QByteArray(n, 'a'));
        const bool fits = n <= kMaxStoredTextBytes;
        QString s = "kept";
        qsizetype position = 0;
        EXPECT_EQ(ReadStreamString(bytes, position, s), fits) << n;
        EXPECT_EQ(position, fits ? bytes.size() : 0) << n;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(ReadStreamString(buffer, s), fits) << n;
        EXPECT_EQ(s.size(), fits ? n : 4) << n;
    }

    // "é" is two bytes: the last one would straddle the bound.
    const QString tooLong = QString(kMaxStoredTextBytes - 1, u'a') + QString::fromUtf8("éé");
    QByteArray appended;
    ASSERT_TRUE(AppendStreamString(appended, tooLong));
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteStreamString(written, tooLong));
    EXPECT_EQ(written.data(), appended);
    qsizetype position = 0;
    QString back;
    ASSERT_TRUE(ReadStreamString(appended, position, back));
    EXPECT_EQ(back, tooLong.left(kMaxStoredTextBytes - 1));
    EXPECT_EQ(position, appended.size());
}
