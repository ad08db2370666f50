// The local CD database import: category folders in either case, disc files only, tracks as
// "TrackNN.cda" items, a stop after any category, duplicates skipped when handed over, and the
// command's progress window.
#include "core/progress_dialog_forms.h"
#include "library/library_cddb_import.h"
#include "library/library_model.h"
#include "library/library_store.h"

#include "tests/library/library_fixtures.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

namespace {

// Builds the text of one xmcd disc entry: DTITLE holds artist and album joined by " / ", DYEAR and
// DGENRE apply to every track, and one TTITLE line follows per track, numbered from 0. An item's
// id does not come from the DISCID line; the tests expect the file name instead.
QByteArray DiscFile(const QString& artistAndTitle, const QStringList& tracks)
{
    QByteArray text =
        "# xmcd\n#\n# Track frame offsets:\n# 150\n#\n# Disc length: 8 seconds\n#\n"
        "DISCID=ignored\nDTITLE="
        + artistAndTitle.toLatin1() + "\nDYEAR=1998\nDGENRE=Ska\n";
    for (int i = 0; i < tracks.size(); ++i)
        text += "TTITLE" + QByteArray::number(i) + "=" + tracks[i].toLatin1() + "\n";
    return text + "EXTD=\nPLAYORDER=\n";
}

// Each test gets its own temporary program folder, and database is its localcddatabase folder. The
// path ends in a slash so that Disc can append the category directly.
struct LibraryImportTest : ::testing::Test {
    TempProgramFolder folder;
    QString database = folder.File("localcddatabase/");

    // Writes one disc file into a category folder, creating the folder first; the file name is
    // what the import takes as the CDDB id.
    void Disc(const QString& category, const QString& name, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(database + category));
        WriteAll(database + category + "/" + name, bytes);
    }
};

} // namespace

TEST_F(LibraryImportTest, TracksOfEveryCategoryInEitherCaseBecomeItems)
{
    Disc("rock", "0a0b0c0d", DiscFile("Band / Record", {"One", "Two"}));
    Disc("ROCK", "11111111", DiscFile("Loud / Louder", {"Only"}));
    Disc("blues", "22222222", DiscFile("Slow / Song", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}));
    // A name that is not a disc id, a file that is not an xmcd entry and a folder that is no
    // category give no items, leaving 10 + 2 + 1 = 13.
    Disc("rock", "notadisc", DiscFile("No / No", {"x"}));
    Disc("rock", "33333333", "not an entry");
    Disc("unknown", "44444444", DiscFile("No / No", {"x"}));

    const std::vector<TLibraryForSongsItem> items = ImportLocalCDDBEntries(database, {});
    ASSERT_EQ(items.size(), 13u);
    // Categories in their order: blues first, then rock in lower and upper case.
    EXPECT_EQ(items[0].CDDB_ID, "22222222");
    // Track numbers have two digits: the blues disc's tenth track is Track10.cda.
    EXPECT_EQ(items[9].FullPathAndFilename, "Track10.cda");
    // Items 0 to 9 are blues and items 10 to 11 are the lower-case rock disc, so item 11 is that
    // disc's TTITLE1.
    const TLibraryForSongsItem& two = items[11];
    EXPECT_EQ(two.ArtistName, "Band");
    EXPECT_EQ(two.AlbumName, "Record");
    EXPECT_EQ(two.TitleName, "Two");
    EXPECT_EQ(two.TitleAlbumGenre, "Ska");
    EXPECT_EQ(two.TitleAlbumYear, "1998");
    // TTITLE1 becomes index 2 and Track02.cda because items count tracks from 1.
    EXPECT_EQ(two.TitleCDIndex, 2);
    EXPECT_EQ(two.CDDB_ID, "0a0b0c0d");
    EXPECT_EQ(two.FullPathAndFilename, "Track02.cda");
    EXPECT_EQ(two.FileSize, 0);
    EXPECT_EQ(two.TitleRating, 0);
    EXPECT_EQ(items[12].CDDB_ID, "11111111");
    EXPECT_EQ(items[12].AlbumName, "Louder");

    // Handed to the library: a disc imported again is not added twice.
    ResetLibrarySettings();
    LibraryModel library;
    library.SetupColumns();
    // The second import gives the same 13 items, which the library skips as duplicates.
    library.AddAll(ImportLocalCDDBEntries(database, {}));
    library.AddAll(ImportLocalCDDBEntries(database, {}));
    EXPECT_EQ(library.Count(), 13);
}

TEST_F(LibraryImportTest, AStopKeepsWhatWasReadBefore)
{
    Disc("blues", "22222222", DiscFile("Slow / Song", {"A"}));
    Disc("rock", "0a0b0c0d", DiscFile("Band / Record", {"One", "Two"}));
    std::vector<int> positions;
    QStringList texts;
    // The callback runs once per position with its text and returns whether to go on. Returning
    // false at position 1 stops the import before the rock disc, keeping the blues track read
    // after position 0.
    const auto items = ImportLocalCDDBEntries(database, [&](int position, const QString& text) {
        positions.push_back(position);
        texts << text;
        return position < 1;
    });
    EXPECT_EQ(positions, (std::vector<int>{0, 1}));
    EXPECT_EQ(texts, (QStringList{"Accessing entry :0", "Accessing entry :1"}));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].CDDB_ID, "22222222");

    positions.clear();
    EXPECT_EQ(ImportLocalCDDBEntries(database,
                                     [&](int position, const QString&) {
                                         positions.push_back(position);
                                         return true;
                                     })
                  .size(),
              3u);
    // Left to run, the callback is called 11 times although only two category folders exist here.
    EXPECT_EQ(positions.size(), 11u);
}

TEST_F(LibraryImportTest, DiscFilesAreReadAsUtf8OrElseIso88591)
{
    // Literals are split where the next letter is a hex digit, so that the letter is not taken
    // into the escape before it.
    Disc("rock", "0a0b0c0d",
         "# xmcd\nDTITLE=Sigur R\xC3\xB3s / \xC3\x81g\xC3\xA6"
         "tis\nTTITLE0=Sv\xC3\xA1"
         "fn\n");
    // These bytes are not valid UTF-8, so the file is read as ISO-8859-1, where 0xE9 is é.
    Disc("rock", "11111111",
         "# xmcd\nDTITLE=Caf\xE9 / Cr\xE8me\nTTITLE0=Br\xFBl\xE9"
         "e\n");
    const std::vector<TLibraryForSongsItem> items = ImportLocalCDDBEntries(database, {});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].ArtistName, QString::fromUtf8("Sigur R\u00f3s"));
    EXPECT_EQ(items[0].TitleName, QString::fromUtf8("Sv\u00e1fn"));
    EXPECT_EQ(items[1].AlbumName, QString::fromUtf8("Cr\u00e8me"));
    EXPECT_EQ(items[1].TitleName, QString::fromUtf8("Br\u00fbl\u00e9e"));
}

TEST_F(LibraryImportTest, TheCommandShowsThePlainProgressWindowAndItsCancelStopsTheImport)
{
    UiRecorder ui; // the library file does not exist yet
    ResetLibrarySettings();
    Disc("blues", "22222222", DiscFile("Slow / Song", {"A"}));
    Disc("rock", "0a0b0c0d", DiscFile("Band / Record", {"One", "Two"}));
    QWidget owner;
    QString title;
    QString text;
    int maximum = -1;
    // Runs when the window first lets events through: after the first category.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            // Looks for the visible progress dialog, records its title, label and bar maximum, and
            // cancels it through Button1.
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* dialog = dynamic_cast<TProgressDialogForm*>(window); dialog && dialog->isVisible()) {
                    title = dialog->windowTitle();
                    text = dialog->Label11->text();
                    maximum = dialog->ProgressBar1->maximum();
                    dialog->Button1->click();
                }
        },
        Qt::QueuedConnection);
    // Runs the whole command; what the import read before the cancel ends up in TheLibrary().
    ImportLocalCDDBIntoLibrary(&owner);

    EXPECT_EQ(title, "Loading local freedb CD Entries");
    EXPECT_EQ(maximum, 10);
    EXPECT_EQ(text, "Accessing entry :0");
    ASSERT_EQ(TheLibrary().Count(), 1); // the blues disc; the import stopped before rock
    EXPECT_EQ(TheLibrary().Item(0).CDDB_ID, "22222222");
    // Closes the library that the command filled.
    CloseLibrary();
}
