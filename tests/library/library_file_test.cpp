// The library file: its record layout read from a file built byte by byte, the round trip,
// and damaged files (cut anywhere, hostile lengths) loading what is whole.
#include "library/library_file.h"
#include "library/library_model.h"
#include "library/library_store.h"

#include "tests/library/library_fixtures.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

namespace {

// Builds a file image field by field, noting where each field ends.
struct Image {
    // The whole file image as it should lie on disk.
    QByteArray bytes;
    // Offsets just past each field. A string adds two, one after its length and one after its
    // text, so cuts can fall inside it.
    std::vector<qsizetype> fieldEnds;
    // Offsets just past each complete record, used to count the records that are whole before a
    // cut.
    std::vector<qsizetype> recordEnds;

    // Appends value as sizeof(T) little-endian bytes, the byte order the file uses.
    template <typename T>
    void Integer(T value)
    {
        char raw[sizeof(T)];
        qToLittleEndian<T>(value, raw);
        bytes.append(raw, sizeof(T));
        fieldEnds.push_back(bytes.size());
    }
    // A string is a 32-bit byte count followed by the UTF-8 bytes, with no terminator.
    void String(const QByteArray& utf8)
    {
        Integer<int32_t>(int32_t(utf8.size()));
        bytes += utf8;
        fieldEnds.push_back(bytes.size());
    }
    void EndRecord() { recordEnds.push_back(bytes.size()); }
};

const QString kLoadFailed = "Loading CDDatabase Failed...";

// The first line of each message shown (a damaged file adds a line naming its kept copy).
QStringList FirstLines(UiRecorder& ui)
{
    QStringList lines;
    for (const QString& text : ui->MessageTexts())
        lines << text.section(u'\n', 0, 0);
    return lines;
}

// Two records: a file of more than 4 GiB with a date, and a CD track.
Image HandBuiltImage()
{
    // A record is five strings (artist, album, title, genre, year) and four 32-bit ints (track,
    // start, end, length). These are followed by a 64-bit size, a 32-bit date, an 8-bit rating,
    // then the CDDB id and the path.
    Image image;
    image.String("Artïst");
    image.String("Album");
    image.String("Song");
    image.String("Rock");
    image.String("1999");
    image.Integer<int32_t>(7);          // track
    image.Integer<int32_t>(12);         // start
    image.Integer<int32_t>(-3);         // end
    image.Integer<int32_t>(245);        // length
    // Too large for 32 bits, so only a 64-bit size field keeps it.
    image.Integer<int64_t>(5368709121); // 5 GiB + 1
    image.Integer<int32_t>(1700000000); // date
    image.Integer<uint8_t>(200);        // rating
    image.String("");
    image.String("/music/a.mp3");
    image.EndRecord();
    for (const char* s : {"CD Artist", "CD Album", "Track Title", "", ""})
        image.String(s);
    for (int32_t v : {2, 0, 0, 0})
        image.Integer<int32_t>(v);
    image.Integer<int64_t>(0);
    image.Integer<int32_t>(0);
    image.Integer<uint8_t>(0);
    image.String("0a0b0c0d");
    image.String("Track02.cda");
    image.EndRecord();
    return image;
}

using LibraryFileTest = LibraryFixture;

} // namespace

TEST_F(LibraryFileTest, HandBuiltFileLoadsFieldForFieldAndSavesBackIdentically)
{
    const Image image = HandBuiltImage();
    // The second record has 57 fixed bytes: seven 4-byte lengths plus 16 + 8 + 4 + 1 bytes of
    // numbers. Its texts add 9, 8, 11, 8 and 11 bytes.
    ASSERT_EQ(image.recordEnds[1] - image.recordEnds[0], 57 + 9 + 8 + 11 + 8 + 11);
    WriteAll(LibraryFileName(), image.bytes);

    ASSERT_TRUE(LoadLibraryFile(library, LibraryFileName()));
    ASSERT_EQ(library.Count(), 2);
    const TLibraryForSongsItem& a = library.Item(0);
    EXPECT_EQ(a.ArtistName, QString::fromUtf8("Artïst"));
    EXPECT_EQ(a.AlbumName, "Album");
    EXPECT_EQ(a.TitleName, "Song");
    EXPECT_EQ(a.TitleAlbumGenre, "Rock");
    EXPECT_EQ(a.TitleAlbumYear, "1999");
    EXPECT_EQ(a.TitleCDIndex, 7);
    EXPECT_EQ(a.PlaybackStartPos, 12);
    EXPECT_EQ(a.PlaybackEndPos, -3);
    EXPECT_EQ(a.FilePlaybackLength, 245);
    EXPECT_EQ(a.FileSize, 5368709121);
    EXPECT_EQ(a.FileDate, 1700000000);
    EXPECT_EQ(a.TitleRating, 200);
    EXPECT_EQ(a.CDDB_ID, "");
    EXPECT_EQ(a.FullPathAndFilename, "/music/a.mp3");
    EXPECT_EQ(library.Item(1).CDDB_ID, "0a0b0c0d");
    EXPECT_EQ(library.Item(1).FullPathAndFilename, "Track02.cda");

    // The rows show the items.
    EXPECT_EQ(Cell(idLib_Index, 2), "1");
    // Sizes show in 1024-byte units: 5368709121 / 1024 is 5242880 with 1 byte over.
    EXPECT_EQ(Cell(idLib_FileSize, 1), "5242880");
    EXPECT_EQ(Cell(idLib_Filename, 1), "a.mp3");
    EXPECT_EQ(Cell(idLib_FileExtension, 2), ".cda");
    // A date of 0 shows as Unknown.
    EXPECT_EQ(Cell(idLib_FileDate, 2), "Unknown");
    EXPECT_NE(Cell(idLib_FileDate, 1), "Unknown");
    EXPECT_EQ(Cell(idLib_TitleRating, 1), "200");
    // 245 seconds is 4 minutes 5 seconds.
    EXPECT_EQ(LibraryLengthText(Cell(idLib_FilePlaybackLength, 1)), "04:05");
    EXPECT_TRUE(ui->messages.empty());

    const QString copy = folder.File("copy.SDB");
    ASSERT_TRUE(SaveLibraryFile(library, copy));
    // Saving writes the same bytes back, field for field.
    EXPECT_EQ(ReadAll(copy), image.bytes);
}

TEST_F(LibraryFileTest, FileCutAnywhereLoadsTheWholeRecordsBeforeTheCut)
{
    const Image image = HandBuiltImage();
    // Every field boundary, and a byte into every field.
    std::vector<qsizetype> cuts;
    for (qsizetype end : image.fieldEnds)
        cuts.insert(cuts.end(), {end, end + 1});
    for (qsizetype cut : cuts) {
        // A cut at or past the end would be the whole file, which the first test covers.
        if (cut >= image.bytes.size())
            continue;
        WriteAll(LibraryFileName(), image.bytes.left(cut));
        ui->messages.clear();
        const bool whole = LoadLibraryFile(library, LibraryFileName());
        const int complete = int(
            std::count_if(image.recordEnds.begin(), image.recordEnds.end(), [&](qsizetype end) { return end <= cut; }));
        // Only a cut on a record boundary leaves no partial record, so only there does the load
        // report success with no message. The cut at the second record's end is the whole file and
        // is skipped.
        const bool atRecordEnd = cut == 0 || cut == image.recordEnds[0];
        EXPECT_EQ(whole, atRecordEnd) << "cut at " << cut;
        EXPECT_EQ(library.Count(), complete) << "cut at " << cut;
        EXPECT_EQ(FirstLines(ui), atRecordEnd ? QStringList() : QStringList{kLoadFailed}) << "cut at " << cut;
    }
}

TEST_F(LibraryFileTest, HostileLengthsEndTheLoadWithoutAllocating)
{
    // The bytes of the first record alone.
    const QByteArray first = HandBuiltImage().bytes.left(HandBuiltImage().recordEnds[0]);
    const char* hostile[] = {"\xff\xff\xff\x7f", "\xff\xff\xff\xff", "\x00\x00\x00\x80", "\x40\x00\x00\x00"};
    for (const char* length : hostile) {
        // A second record whose artist claims the length.
        WriteAll(LibraryFileName(), first + QByteArray(length, 4) + "abc");
        ui->messages.clear();
        // None of the lengths can be met by the three bytes left, so the load fails, keeps the
        // first record and warns.
        EXPECT_FALSE(LoadLibraryFile(library, LibraryFileName()));
        EXPECT_EQ(library.Count(), 1);
        EXPECT_EQ(FirstLines(ui), QStringList{kLoadFailed});
    }
}

TEST_F(LibraryFileTest, NamesThatAreNotUtf8KeepTheirBytes)
{
    Image image;
    for (const char* s : {"Caf\xe9", "Album", "\xed\xa0\x80 half", "", ""})
        image.String(s);
    for (int32_t v : {1, 0, 0, 0})
        image.Integer<int32_t>(v);
    image.Integer<int64_t>(0);
    image.Integer<int32_t>(0);
    image.Integer<uint8_t>(0);
    image.String("");
    image.String(
        "/music/Ren\xe9"
        "e \xc3.mp3");
    WriteAll(LibraryFileName(), image.bytes);

    ASSERT_TRUE(LoadLibraryFile(library, LibraryFileName()));
    ASSERT_EQ(library.Count(), 1);
    // Bytes that are not UTF-8 must come back as themselves, not as replacement characters, for
    // the save to match.
    EXPECT_FALSE(library.Item(0).FullPathAndFilename.contains(QChar::ReplacementCharacter));
    ASSERT_TRUE(SaveLibraryFile(library, LibraryFileName()));
    EXPECT_EQ(ReadAll(LibraryFileName()), image.bytes);
}

TEST_F(LibraryFileTest, DamagedFileIsKeptBeforeTheLibraryIsWrittenBack)
{
    const Image image = HandBuiltImage();
    // This cut falls three bytes short of the second record's end, inside its path.
    const QByteArray cut = image.bytes.left(image.recordEnds[1] - 3);
    WriteAll(LibraryFileName(), cut);
    WriteAll(LibraryFileName() + ".damaged", "an older copy");

    OpenLibrary();
    EXPECT_EQ(TheLibrary().Count(), 1);
    // The existing .damaged file is kept, so the damaged bytes go to the next name, .damaged.1.
    const QString copy = LibraryFileName() + ".damaged.1";
    EXPECT_EQ(ui->MessageTexts(), QStringList{kLoadFailed + "\nThe damaged file was kept as " + copy});
    CloseLibrary(); // writes the one whole record over the file
    EXPECT_EQ(ReadAll(LibraryFileName()), image.bytes.left(image.recordEnds[0]));
    EXPECT_EQ(ReadAll(copy), cut);
    EXPECT_EQ(ReadAll(LibraryFileName() + ".damaged"), "an older copy");
}

TEST_F(LibraryFileTest, DuplicatesInTheFileAreDropped)
{
    const Image image = HandBuiltImage();
    // The same two records appear twice: the repeats are dropped and the load still counts as
    // whole.
    WriteAll(LibraryFileName(), image.bytes + image.bytes);
    EXPECT_TRUE(LoadLibraryFile(library, LibraryFileName()));
    EXPECT_EQ(library.Count(), 2);
}

TEST_F(LibraryFileTest, FirstOpenWithoutFileWarnsAndClosingWritesAnEmptyFile)
{
    OpenLibrary();
    EXPECT_EQ(ui->MessageTexts(), QStringList{kLoadFailed});
    EXPECT_EQ(TheLibrary().Count(), 0);
    CloseLibrary();
    ASSERT_TRUE(QFile::exists(LibraryFileName()));
    // Closing writes an empty library as a zero-byte file.
    EXPECT_TRUE(ReadAll(LibraryFileName()).isEmpty());
}

TEST_F(LibraryFileTest, UnwritableFileWarns)
{
    library.Add(LibraryItem("A", "B", "/x.mp3"));
    // The folder does not exist, so the file cannot be created and the save fails with the
    // warning.
    EXPECT_FALSE(SaveLibraryFile(library, folder.File("missing/folder/lib.SDB")));
    EXPECT_EQ(ui->MessageTexts(), QStringList{"Saving CDDatabase Failed..."});
}
