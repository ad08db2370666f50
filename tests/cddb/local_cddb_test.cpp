// The local CD database in a temporary folder: writing and reading an entry, the category
// search order, missing and damaged files, and the query text rebuilt from a stored file for a
// new submission.
#include "cddb/cddb_connect.h"
#include "cddb/local_cddb.h"
#include "cddb/xmcd_text.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace morvex::test {
namespace {

const QStringList kReply = {
    "210 rock 0d000603 CD database entry follows (until terminating `.')",
    "# xmcd",
    "#",
    "# Track frame offsets:",
    "#\t150",
    "# 300",
    "# 525",
    "#",
    "# Disc length: 8 Seconds",
    "#",
    "# Revision: 2",
    "# Submitted via: Tool 1.0",
    "#",
    "DISCID=0d000603",
    "DTITLE=Band / Record",
    "DYEAR=1975",
    "DGENRE=Rock",
    "TTITLE0=One",
    "TTITLE1=Two",
    "TTITLE2=Three",
    "EXTD=Notes",
    "EXTT0=",
    "EXTT1=",
    "EXTT2=",
    "PLAYORDER=",
    ".",
};

class LocalCDDB : public ::testing::Test {
protected:
    void SetUp() override
    {
        client.LocalCDDBPath = dir.filePath("localcddatabase");
        client.LocalCDArtWorkPath = dir.filePath("cdartwork") + "/";
        entry.DiscID = "0d000603";
        entry.QueryString = "0d000603 3 150 300 525 8";
    }
    QString Stored(const QString& category, const QString& name) const
    {
        return dir.filePath("localcddatabase/" + category + "/" + name);
    }
    void Store(const QString& category, const QString& name, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(dir.filePath("localcddatabase/" + category)));
        WriteAll(Stored(category, name), bytes);
    }
    QByteArray FileText(const QString& title) const
    {
        QStringList lines = kReply.mid(1, kReply.size() - 2);
        lines.replaceInStrings("Band / Record", title);
        return lines.join('\n').toLatin1() + '\n';
    }

    QTemporaryDir dir;
    TCDDBConnect client;
    TCDDBEntry entry;
};

TEST_F(LocalCDDB, WrittenEntryReadsBack)
{
    ParseXmcdEntry(entry, kReply, entry.DiscID);
    ASSERT_TRUE(WriteLocalCDDBEntry(client, entry));
    const QByteArray first = ReadAll(Stored("rock", "0d000603"));
    EXPECT_EQ(first, FileText("Band / Record"));
    ASSERT_TRUE(WriteLocalCDDBEntry(client, entry)); // the same entry twice: the same file
    EXPECT_EQ(ReadAll(Stored("rock", "0d000603")), first);

    TCDDBEntry read;
    read.DiscID = "0d000603";
    read.QueryString = entry.QueryString;
    QString received;
    client.OnReceiveData = [&](QObject*, const QString& text) { received = text; };
    ASSERT_TRUE(ReadLocalCDDBEntry(client, read, true));
    EXPECT_EQ(read.Category, "rock");
    EXPECT_EQ(read.CDArtist, "Band");
    EXPECT_EQ(read.CDTitle, "Record");
    EXPECT_EQ(read.CDYear, "1975");
    EXPECT_EQ(read.CDGenre, "Rock");
    EXPECT_EQ(read.Revision, "2");
    EXPECT_EQ(read.TrackTitles, QStringList({"One", "Two", "Three"}));
    EXPECT_EQ(read.ExtendedCDInfo, "Notes");
    EXPECT_EQ(read.RawLines, kReply.mid(1, kReply.size() - 2));
    EXPECT_EQ(received, QString::fromLatin1(first));
    EXPECT_EQ(CDArtworkFolder, client.LocalCDArtWorkPath);

    // The entry as read from the file holds no reply: it is not written back over the file.
    EXPECT_FALSE(WriteLocalCDDBEntry(client, read));
    EXPECT_EQ(ReadAll(Stored("rock", "0d000603")), first);
}

TEST_F(LocalCDDB, CategoriesAreSearchedInTheirOrder)
{
    Store("misc", "0d000603", FileText("Misc / Copy"));
    Store("rock", "0D000603", FileText("Rock / Copy"));   // upper-case name, lower-case id
    Store("Blues", "0d000603", FileText("Blues / Copy")); // only lower-case folders count
    QString category;
    ASSERT_TRUE(FindLocalCDDBCategory(client, "0d000603", category));
    EXPECT_EQ(category, "rock");
    ASSERT_TRUE(ReadLocalCDDBEntry(client, entry, false));
    EXPECT_EQ(entry.CDArtist, "Rock");
    EXPECT_EQ(entry.Category, "rock");
}

TEST_F(LocalCDDB, MissingOrDamagedFilesAreNotRead)
{
    entry.ExtendedCDInfo = "earlier disc";
    EXPECT_FALSE(ReadLocalCDDBEntry(client, entry, true));
    EXPECT_EQ(entry.CDTitle, "Unknown Title");
    EXPECT_EQ(entry.CDArtist, "Unknown Artist");
    EXPECT_EQ(entry.TrackTitles, QStringList({"Track 1", "Track 2", "Track 3"}));
    EXPECT_TRUE(entry.ExtendedCDInfo.isEmpty());

    struct Case {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"empty", ""},
        {"not an entry", QByteArray("\x7f"
                                    "ELF\x02\x01\x01\0\0\0 binary",
                                    18)},
        {"too large", "# xmcd\n" + QByteArray(kMaxLocalCDDBFileBytes, '#')},
    };
    for (const Case& c : damaged) {
        Store("jazz", "0d000603", c.bytes);
        entry.CDTitle = "kept";
        EXPECT_FALSE(ReadLocalCDDBEntry(client, entry, false)) << c.name;
        EXPECT_EQ(entry.CDTitle, "kept") << c.name;
    }

    // A folder of the disc's name is no entry, and a query without a track count reads nothing.
    QFile::remove(Stored("jazz", "0d000603"));
    ASSERT_TRUE(QDir().mkpath(Stored("jazz", "0d000603")));
    EXPECT_FALSE(ReadLocalCDDBEntry(client, entry, false));
    entry.QueryString = "0d000603";
    EXPECT_FALSE(ReadLocalCDDBEntry(client, entry, true));
}

// Every extended keyword on one line of a disc file as large as one can be: the line counts
// once, for its first keyword, so the entry holds a few times the file's size, not a copy of
// the line per track.
TEST_F(LocalCDDB, ExtendedTextsTakeMemoryLinearInTheFile)
{
    QByteArray bytes =
        "# xmcd\n#\n# Track frame offsets:\n# 150\n#\n# Disc length: 8 seconds\n#\nDISCID=0d000603\n"
        "DTITLE=Band / Record\n";
    QByteArray keywords;
    for (int i = 0; i < kMaxCDTracks; ++i) {
        bytes += "TTITLE" + QByteArray::number(i) + "=T\n";
        keywords += "EXTT" + QByteArray::number(i) + "=";
    }
    bytes += keywords + "EXTD=";
    const QByteArray tail = "\nEXTT1=second\nEXTD=disc\nEXTT98=last\n";
    const qsizetype filler = kMaxLocalCDDBFileBytes - bytes.size() - tail.size();
    const qsizetype longLine = keywords.size() + 5 + filler;
    bytes += QByteArray(filler, 'x') + tail;
    ASSERT_EQ(bytes.size(), kMaxLocalCDDBFileBytes);
    Store("rock", "0d000603", bytes);
    ASSERT_TRUE(ReadLocalCDDBEntry(client, entry, false));

    ASSERT_EQ(entry.ExtendedTracksData.size(), kMaxCDTracks);
    EXPECT_EQ(entry.ExtendedTracksData[0].size(), longLine - 6); // the rest of the line after "EXTT0="
    EXPECT_EQ(entry.ExtendedTracksData[1], "second");
    EXPECT_EQ(entry.ExtendedTracksData[2], "");
    EXPECT_EQ(entry.ExtendedTracksData[98], "last");
    EXPECT_EQ(entry.ExtendedCDInfo, "disc");

    qsizetype characters = 0;
    for (const QStringList* list : {&entry.RawLines, &entry.TrackTitles, &entry.ExtendedTracksData})
        for (const QString& text : *list)
            characters += text.size();
    for (const QString* text : {&entry.CDTitle, &entry.CDArtist, &entry.ExtendedCDInfo, &entry.Revision,
                                &entry.SubmittedVia, &entry.CDYear, &entry.CDGenre})
        characters += text->size();
    const qsizetype bytesHeld = characters * qsizetype(sizeof(QChar));
    EXPECT_LT(bytesHeld, 5 * bytes.size());
}

TEST_F(LocalCDDB, StoredFileGivesTheQueryForAResubmission)
{
    Store("rock", "0d000603", FileText("Band / Record"));
    QString query = "old";
    ReadXmcdFile(Stored("rock", "0d000603"), query);
    EXPECT_EQ(query, "0d000603 3 150 300 525 8");

    // Read, then submitted again: the offsets and length come back as they were stored.
    TCDDBEntry again;
    again.DiscID = "0d000603";
    again.QueryString = query;
    ASSERT_TRUE(ReadLocalCDDBEntry(client, again, true));
    const QString text = BuildXmcdSubmission(again);
    EXPECT_TRUE(
        text.startsWith("# xmcd\n#\n# Track frame offsets:\n# 150\n# 300\n# 525\n#\n# Disc length: 8 seconds\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\nDTITLE=Band / Record\n"));

    // Not the offsets header on the third line, offsets that never end, or no file: empty.
    for (const QByteArray& bytes : {QByteArray("# xmcd\n#\n# Something else:\n# 150\n#\n# Disc length: 8\n"),
                                    QByteArray("# xmcd\n#\n# Track frame offsets:\n# 150\n# 300\n")}) {
        Store("misc", "11111111", bytes);
        ReadXmcdFile(Stored("misc", "11111111"), query);
        EXPECT_EQ(query, "") << bytes.toStdString();
    }
    query = "old";
    ReadXmcdFile(Stored("misc", "missing"), query);
    EXPECT_EQ(query, "");
}

TEST_F(LocalCDDB, FilesAreUtf8WhateverTheProtocolLevel)
{
    // Written at one level and read at another, the texts come back unchanged.
    QStringList reply = kReply;
    reply.replaceInStrings("Band / Record",
                           QString::fromUtf8("Sigur R\u00f3s / \u00c1g\u00e6tis byrjun \u2014 \u65e5"));
    TCDDBEntry written;
    ParseXmcdEntry(written, reply, "0d000603");
    for (const int32_t writeLevel : {5, 6}) {
        client.ServerProtocolLevel = writeLevel;
        ASSERT_TRUE(WriteLocalCDDBEntry(client, written));
        EXPECT_TRUE(ReadAll(Stored("rock", "0d000603")).contains(written.CDTitle.toUtf8()));
        for (const int32_t readLevel : {5, 6}) {
            client.ServerProtocolLevel = readLevel;
            TCDDBEntry read;
            read.DiscID = "0d000603";
            ASSERT_TRUE(ReadLocalCDDBEntry(client, read, false));
            EXPECT_EQ(read.CDTitle, written.CDTitle) << writeLevel << " " << readLevel;
            EXPECT_EQ(read.CDArtist, written.CDArtist);
        }
    }
    // A file of ISO-8859-1 bytes (not valid UTF-8) is read as ISO-8859-1.
    Store("jazz", "11111111", FileText(QString::fromLatin1("Caf\xe9 / Cr\xe8me")));
    entry.DiscID = "11111111";
    ASSERT_TRUE(ReadLocalCDDBEntry(client, entry, false));
    EXPECT_EQ(entry.CDArtist, QString::fromUtf8("Caf\u00e9"));
    EXPECT_EQ(entry.CDTitle, QString::fromUtf8("Cr\u00e8me"));
}

TEST_F(LocalCDDB, SeveralDiscIdsQueryByTheFirst)
{
    QByteArray text = FileText("Band / Record");
    text.replace("DISCID=0d000603", "DISCID= 0d000603,7a0b1c2d ,99999999");
    Store("rock", "0d000603", text);
    QString query;
    ReadXmcdFile(Stored("rock", "0d000603"), query);
    EXPECT_EQ(query, "0d000603 3 150 300 525 8");
}

} // namespace
} // namespace morvex::test
