// The string format of the player's binary files.
#include "core/length_prefixed_strings.h"

#include <QBuffer>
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
    EXPECT_FALSE(ReadStreamString(buffer, s));   // at the end
}

TEST(LengthPrefixedStrings, DamagedLengthsAreRefusedWithoutAllocating)
{
    struct { QByteArray bytes; const char* why; } damaged[] = {
        {QByteArray("\x05\x00\x00\x00" "abc", 7), "longer than the bytes left"},
        {QByteArray("\xff\xff\xff\x7f" "abc", 7), "huge: would need 2 GiB"},
        {QByteArray("\xff\xff\xff\xff" "abc", 7), "negative"},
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
