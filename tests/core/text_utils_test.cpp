// The pure text rules: placeholders, minutes and seconds, key=value; pairs, display titles,
// internet addresses.
#include "core/internet_address.h"
#include "core/text_utils.h"

#include <gtest/gtest.h>

using namespace morvex;

// Each row works on its own copy of the input text. The failure message names the input and the
// search text so that a failing row can be told apart. As a worked case, "aab" with "ab" replaced
// by the shorter "b" first becomes "ab", and the next search from the start turns that into "b".
TEST(TextUtils, ReplaceAllText)
{
    // find is the text searched for, caseSensitive says whether letter case must match, and out is
    // the whole text expected after every replacement.
    struct {
        QString text, find, replace;
        bool caseSensitive;
        QString out;
    } cases[] = {
        {"%01 - %01", "%01", "A", false, "A - A"},
        {"%01 - %01", "%01", "[%01]", false, "[%01] - %01"}, // replacement holds the text found
        {"%01 - %01", "%01", "x%01x", false, "x%01x - %01"},
        {"Abc abc ABC", "abc", "-", false, "- - -"},
        {"Abc abc ABC", "abc", "-", true, "Abc - ABC"},
        {"Abc abc ABC", "ABC", "[abc]", false, "[abc] abc ABC"}, // contained, ignoring case
        {"aab", "ab", "b", false, "b"},                          // searches restart at the start
        // A replacement at least as long as the text found that joins with its neighbours
        // into it again is not searched again: these never ended and grew without bound.
        {"%011", "%01", "x%0", false, "x%01"},
        {"%01%%0101", "%01", "010101%%", false, "010101%%%010101%%01"},
        {"%01 %01", "%01", "abc", false, "abc abc"},
        {"text", "", "x", false, "text"},
        {"straße STRASSE", "SS", "s", false, "straße STRAsE"}, // positions stay those of Text
    };
    for (const auto& c : cases) {
        QString text = c.text;
        ReplaceAllText(text, c.find, c.replace, c.caseSensitive);
        EXPECT_EQ(text, c.out) << c.text.toStdString() << " / " << c.find.toStdString();
    }
}

// The split rows expect whole minutes and the remaining seconds: 3725 is 62*60 + 5. Any negative
// total gives 0:0 rather than negative parts, and minutes are never capped, so 600000 gives 10000
// minutes.
TEST(TextUtils, MinutesAndSeconds)
{
    struct {
        int64_t total;
        int32_t minutes, seconds;
    } split[] = {{3725, 62, 5}, {0, 0, 0}, {59, 0, 59}, {60, 1, 0}, {-1, 0, 0}, {-3725, 0, 0}, {600000, 10000, 0}};
    for (const auto& c : split) {
        // Both outputs start at -7, so a row passes only if the function writes both of them.
        int32_t m = -7, s = -7;
        SecondsToMinSec(m, s, c.total);
        EXPECT_EQ(m, c.minutes) << c.total;
        EXPECT_EQ(s, c.seconds) << c.total;
    }
    // A negative minute or second part gives a total of 0, and seconds above 59 are added as they
    // are (0:75 gives 75). The last row needs 64-bit arithmetic: 2147483647*60 + 59 =
    // 128849018879, which is beyond int32.
    struct {
        int32_t minutes, seconds;
        int64_t total;
    } join[] = {{62, 5, 3725}, {0, 0, 0}, {-1, 5, 0}, {1, -5, 0}, {0, 75, 75}, {2147483647, 59, 128849018879}};
    for (const auto& c : join) {
        int64_t total = -7;
        MinSecToSeconds(c.minutes, c.seconds, total);
        EXPECT_EQ(total, c.total) << c.minutes << ":" << c.seconds;
    }
}

// The key is matched ignoring case. value gets the text up to the terminator, and line keeps only
// what follows it. If no terminator follows the key, the result is still true, but value is empty
// and line is unchanged. A missing key gives false and also empties value. A terminator of several
// characters is matched whole: "a::b::c" gives "a" and leaves "b::c".
TEST(TextUtils, GetKeyValueFromLine)
{
    struct {
        QString line, key, terminator;
        bool found;
        QString value, rest;
    } cases[] = {
        {"EncName=Lame MP3;EncCmdLine=lame -;", "EncName=", ";", true, "Lame MP3", "EncCmdLine=lame -;"},
        {"encname=Lame;x", "EncName=", ";", true, "Lame", "x"}, // key in another case
        {"EncName=no terminator", "EncName=", ";", true, "", "EncName=no terminator"},
        {"URLLink=;URLDescription=d;", "URLLink=", ";", true, "", "URLDescription=d;"},
        {"Other=1;", "EncName=", ";", false, "", "Other=1;"},
        {"Enc", "EncName=", ";", false, "", "Enc"},
        {"K=a::b::c", "K=", "::", true, "a", "b::c"},
    };
    for (const auto& c : cases) {
        // value starts as "stale" so that every row proves the function overwrites it, even when
        // the key is not found.
        QString line = c.line, value = "stale";
        EXPECT_EQ(GetKeyValueFromLine(line, c.key, c.terminator, value), c.found) << c.line.toStdString();
        EXPECT_EQ(value, c.value) << c.line.toStdString();
        EXPECT_EQ(line, c.rest) << c.line.toStdString();
    }
}

// The rows pin down the result from the file name alone. The directory and the extension are
// dropped and the name is split at the first "-". A missing artist gives "Unknown Artist" and a
// missing title gives "Untitled". The leading tab in the sixth row is not kept, and the first
// ASCII letter is raised.
TEST(TextUtils, MakeDisplayTitle)
{
    struct {
        QString file, artist, title;
    } cases[] = {
        {"/music/artist - title.mp3", "Artist", "Title"},
        {"/music/just a song.ogg", "Unknown Artist", "Just a song"},
        {"/music/ - .mp3", "", ""}, // blank parts come out empty
        {"-title.mp3", "Unknown Artist", "Title"},
        {"artist-.mp3", "Artist", "Untitled"},
        {"a - b - c.flac", "A", "B - c"},                     // split at the first "-" only
        {"/dir.with.dots/\tétude - 1st.wav", "étude", "1st"}, // only ASCII letters are raised
        {"/x/noext", "Unknown Artist", "Noext"},
    };
    for (const auto& c : cases) {
        QString artist, title;
        MakeDisplayTitle(c.file, artist, title);
        EXPECT_EQ(artist, c.artist) << c.file.toStdString();
        EXPECT_EQ(title, c.title) << c.file.toStdString();
    }
}

TEST(TextUtils, IsURL)
{
    struct {
        QString text;
        bool url;
    } cases[] = {{"http://radio.example/stream", true},
                 {"FTP://host/file.mp3", true},
                 {"mms://host/x", true},
                 {"/home/me/saved http://copy/song.mp3", true}, // the marker may stand anywhere
                 {"https://host/x", false},
                 {"/home/me/song.mp3", false},
                 {"http:/host", false},
                 {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsURL(c.text), c.url) << c.text.toStdString();
}

// Runs of digits compare by their value and letter case is ignored. When two numbers are equal,
// the plain character order decides, as with "02" and "2".
TEST(TextUtils, CompareNamesNaturally)
{
    struct {
        QString a, b;
        int sign;
    } cases[] = {{"Track2", "Track10", -1},
                 {"track2", "Track10", -1},
                 {"a", "B", -1},
                 {"02 Song", "2 Song", -1}, // the same number: the plain order decides
                 {"2 Song", "02 Song", 1},
                 {"Song", "Song", 0},
                 {"Song 1", "Song", 1},
                 {"x99999999999999999999", "x100000000000000000000", -1}, // numbers longer than any integer
                 {"1-2", "1.2", -1},
                 {"Disc 9/", "Disc 10/", -1},
                 {"b", "a10", 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(CompareNamesNaturally(c.a, c.b), c.sign) << c.a.toStdString() << " " << c.b.toStdString();
        // Each row is also checked with its operands swapped, which requires the sign to flip
        // every time.
        EXPECT_EQ(CompareNamesNaturally(c.b, c.a), -c.sign) << c.a.toStdString() << " " << c.b.toStdString();
    }
}
