// The xmcd text rules on their own: words of protocol lines, escapes, filling an entry from
// reply lines, the placeholder entry, and the exact text of a submission.
#include "cddb/xmcd_text.h"

#include <gtest/gtest.h>

namespace morvex {
namespace {

TEST(XmcdText, WordsOfALine)
{
    struct Case {
        const char* line;
        int index;
        bool rest;
        const char* expected;
    } cases[] = {
        {"200 rock ab0c1234 Artist / Title", 1, false, "rock"},
        {"200 rock ab0c1234 Artist / Title", 2, false, "ab0c1234"},
        {"200 rock ab0c1234 Artist / Title", 3, true, "Artist / Title"},
        {"rock ab0c1234", 1, false, ""}, // the last word needs the rest
        {"rock ab0c1234", 1, true, "ab0c1234"},
        {"a b", 5, true, "b"}, // nothing more to drop
        {"", 0, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetWordField(c.line, c.index, c.rest), c.expected) << c.line << " / " << c.index;
    EXPECT_EQ(CDDBSpacesToPlus("ab 3 150 8"), "ab+3+150+8");
    EXPECT_EQ(CDDBSpacesToUnderscore("Velmora Audio Player"), "Velmora_Audio_Player");
    EXPECT_EQ(StripCharacter('\r', "one\r\ntwo\r\n \r\n"), "one\ntwo");
}

TEST(XmcdText, EscapesFollowTheFormatAndRoundTrip)
{
    struct Case {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"Line one\nA\ttab and a/slash", "Line one\\nA\\ttab and a/slash"}, // "/" is plain text
        {"C:\\new\\table", "C:\\\\new\\\\table"},                           // a backslash before n or t
        {"ends in \\", "ends in \\\\"},
        {"\\\\n", "\\\\\\\\n"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeXmcdText(c.text), c.escaped) << c.text;
        EXPECT_EQ(UnescapeXmcdText(c.escaped), c.text) << c.escaped;
    }
    // Line breaks written CR LF or CR are one line break; the escaped text is one line.
    EXPECT_EQ(EscapeXmcdText("a\r\nb\rc"), "a\\nb\\nc");
    // Other backslashes of a text from elsewhere stay as they are.
    EXPECT_EQ(UnescapeXmcdText("a\\x \\"), "a\\x \\");
}

TEST(XmcdText, ParsesAReadReply)
{
    const QStringList reply = {
        "210 ROCK ab0c1234 CD database entry follows (until terminating `.')",
        "# xmcd",
        "# Revision: 7",
        "# Submitted via: Tool 1.2",
        "DISCID=ab0c1234",
        "DTITLE=AC/DC / Some / Album,",
        "DTITLE= continued",
        "DYEAR=1999",
        "DGENRE=Art Rock",
        "TTITLE0=First",
        "TTITLE1=Second half ",
        "TTITLE1=of a long title",
        "TTITLE2=",
        "TTITLE3=Fourth",
        "EXTD=Part one, ",
        "EXTD=part two\\n",
        "TTITLE9=not EXTD=here",
        "EXTD=part three",
        "EXTT0=about ",
        "EXTT0=first",
        "EXTT1=",
        "PLAYORDER=",
        ".",
    };
    TCDDBEntry entry;
    entry.DiscID = "0d000603";
    ParseXmcdEntry(entry, reply, entry.DiscID);
    EXPECT_EQ(entry.RawLines, reply);
    EXPECT_EQ(entry.Category, "rock"); // one of the eleven: stored lower-case
    EXPECT_EQ(entry.Revision, "7");
    EXPECT_EQ(entry.SubmittedVia, "Tool 1.2");
    EXPECT_EQ(entry.DiscID, "0d000603"); // the entry keeps its own
    EXPECT_EQ(entry.CDArtist, "AC/DC");  // parted at the first " / "
    EXPECT_EQ(entry.CDTitle, "Some / Album, continued");
    EXPECT_EQ(entry.CDYear, "1999");
    EXPECT_EQ(entry.CDGenre, "Art Rock");
    EXPECT_EQ(entry.TrackTitles, QStringList({"First", "Second half of a long title"})); // stops at TTITLE2
    EXPECT_EQ(entry.ExtendedCDInfo, "Part one, part two\\npart three");                  // joined, not unescaped
    EXPECT_EQ(entry.ExtendedTracksData, QStringList({"about first", ""}));

    // A title without " / " is both artist and title; an unknown category stays as sent.
    for (const char* title : {"Compilation", "AC/DC"}) {
        ParseXmcdEntry(entry, {"210 Other ab0c1234", QString("DTITLE=") + title, "."}, "ab0c1234");
        EXPECT_EQ(entry.CDArtist, title);
        EXPECT_EQ(entry.CDTitle, title);
    }
    EXPECT_EQ(entry.Category, "Other");
    EXPECT_TRUE(entry.TrackTitles.isEmpty());
}

// Within the disc's track count (its frame offsets, else its query) an emptied title keeps its
// place, so the titles after it survive an edit and a resubmission. Past the count, and for a
// disc whose count is unknown, the titles still end at the first empty one.
TEST(XmcdText, EmptyTitleKeepsItsPlaceWithinTheDiscsTracks)
{
    const QStringList offsets = {"# xmcd", "#", "# Track frame offsets:",  "# 150", "# 300",
                                 "# 525",  "#", "# Disc length: 8 seconds"};
    const QStringList titles = {"TTITLE0=One", "TTITLE1=", "TTITLE2=Three"};
    struct Case {
        const char* name;
        QStringList lines;
        QString query;
        QStringList expected;
    } cases[] = {
        {"offsets", offsets + titles, "", {"One", "", "Three"}},
        {"query of the disc", titles, "0d000603 3 150 300 525 8", {"One", "", "Three"}},
        {"query of the disc, upper case", titles, "0D000603 3 150 300 525 8", {"One", "", "Three"}},
        {"trailing empty title",
         offsets + QStringList{"TTITLE0=One", "TTITLE1=Two", "TTITLE2="},
         "",
         {"One", "Two", ""}},
        {"fewer title lines than tracks", offsets + QStringList{"TTITLE0=One", "TTITLE1="}, "", {"One", ""}},
        {"missing line ends the titles", offsets + QStringList{"TTITLE0=One", "TTITLE2=Three"}, "", {"One"}},
        {"titles past the tracks as before",
         offsets + titles + QStringList{"TTITLE3=Four", "TTITLE4=", "TTITLE5=Six"},
         "",
         {"One", "", "Three", "Four"}},
        {"offsets win over the query", offsets + titles, "0d000603 2 150 300 8", {"One", "", "Three"}},
        {"count unknown", titles, "", {"One"}},
        {"query of another disc", titles, "11111111 3 150 300 525 8", {"One"}},
        {"query without a count", titles, "0d000603 x 150 8", {"One"}},
        {"offsets that never end",
         QStringList{"# xmcd", "#", "# Track frame offsets:", "# 150", "# 300"} + titles,
         "",
         {"One"}},
    };
    for (const Case& c : cases) {
        TCDDBEntry entry;
        entry.QueryString = c.query;
        ParseXmcdEntry(entry, c.lines, "0d000603");
        EXPECT_EQ(entry.TrackTitles, c.expected) << c.name;
        EXPECT_EQ(entry.ExtendedTracksData.size(), c.expected.size()) << c.name;
    }
}

TEST(XmcdText, PlaceholderEntryClearsThePreviousDisc)
{
    TCDDBEntry entry;
    ParseXmcdEntry(entry,
                   {"210 rock 11111111", "# Revision: 4", "DYEAR=1980", "DGENRE=Pop", "EXTD=old", "TTITLE0=Old",
                    "EXTT0=old track", "."},
                   "11111111");
    entry.DiscID = "0d000603";
    entry.QueryString = "0d000603 3 150 300 525 8";
    ClearCDDBEntry(entry);
    EXPECT_EQ(entry.CDTitle, "Unknown Title");
    EXPECT_EQ(entry.CDArtist, "Unknown Artist");
    EXPECT_EQ(entry.TrackTitles, QStringList({"Track 1", "Track 2", "Track 3"}));
    EXPECT_EQ(entry.ExtendedTracksData, QStringList({"", "", ""}));
    for (const QString& field :
         {entry.ExtendedCDInfo, entry.CDYear, entry.CDGenre, entry.Revision, entry.SubmittedVia, entry.Category})
        EXPECT_TRUE(field.isEmpty()) << field.toStdString();
    EXPECT_TRUE(entry.RawLines.isEmpty());
    EXPECT_EQ(entry.DiscID, "0d000603");
    EXPECT_EQ(entry.QueryString, "0d000603 3 150 300 525 8");

    for (const char* query : {"0d000603", "0d000603 x 150 8", "0d000603 100 150 8", ""}) {
        entry.QueryString = query;
        EXPECT_THROW(ClearCDDBEntry(entry), CDDBError) << query;
        EXPECT_THROW(BuildXmcdSubmission(entry), CDDBError) << query;
    }
}

TEST(XmcdText, SubmissionTextIsExact)
{
    TCDDBEntry entry;
    entry.QueryString = "0d000603 3 150 300 525 8";
    entry.DiscID = "0d000603";
    entry.CDArtist = " Artist ";
    entry.CDTitle = "Album";
    entry.CDYear = "2001";
    entry.CDGenre = "Ambient";
    entry.Revision = "8";
    entry.SubmittedVia = "Velmora Audio Player 4.0";
    entry.TrackTitles = {"One", "Two"}; // the third is missing
    entry.ExtendedCDInfo = "Liner\tnotes\nwith a/slash and a \\";
    entry.ExtendedTracksData = {"first"}; // the second and third are missing
    EXPECT_EQ(BuildXmcdSubmission(entry),
              "# xmcd\n#\n# Track frame offsets:\n# 150\n# 300\n# 525\n#\n# Disc length: 8 seconds\n#\n"
              "# Revision: 8\n# Submitted via: Velmora Audio Player 4.0\n#\n"
              "DISCID=0d000603\nDTITLE=Artist / Album\nDYEAR=2001\nDGENRE=Ambient\n"
              "TTITLE0=One\nTTITLE1=Two\nTTITLE2=\n"
              "EXTD=Liner\\tnotes\\nwith a/slash and a \\\\\nEXTT0=first\nEXTT1=\nEXTT2=\nPLAYORDER=");
    // Read back, the text sent gives the entry's texts again.
    TCDDBEntry back;
    const QStringList lines = SplitXmcdLines(BuildXmcdSubmission(entry));
    EXPECT_FALSE(lines.contains("")); // no blank line inside the entry
    ParseXmcdEntry(back, lines, entry.DiscID);
    EXPECT_EQ(UnescapeXmcdText(back.ExtendedCDInfo), entry.ExtendedCDInfo);
    EXPECT_EQ(back.CDArtist, "Artist");
    EXPECT_EQ(back.CDTitle, "Album");
}

} // namespace
} // namespace morvex
