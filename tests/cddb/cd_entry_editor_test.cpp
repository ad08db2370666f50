// The CD entry editor and the multiple-match chooser, driven through the scripted interface
// service: what the editor shows of an entry, what it takes back after Submit (and that "OK",
// a refused Submit or closing take nothing back), the validation texts, and the chooser's result.
#include "cddb/cd_entry_edit_form.h"
#include "cddb/cddb_connect.h"
#include "cddb/cddb_multiple_matches_form.h"
#include "cddb/local_cddb.h"
#include "cddb/xmcd_text.h"
#include "tests/support/recording_ui_service.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace morvex::test {
namespace {

// Drives the CD entry editor and the multiple-match chooser through UiRecorder, whose modalHandler
// acts as the user: it gets the shown QDialog, edits its widgets, clicks a button and returns the
// dialog's result. SampleEntry parses one xmcd reply into the TCDDBEntry the editor tests start
// from, and Editor casts the shown dialog to the edit form, which assumes the dialog opened is
// that form. ShowCDEntryEditor copies the edits back into the entry only when it returns true,
// while ShowMultipleMatches returns the index of the picked line or -1.
TCDDBEntry SampleEntry()
{
    TCDDBEntry entry;
    ParseXmcdEntry(entry,
                   {"210 Jazz 0d000603 CD database entry follows", "# Revision: 4", "# Submitted via: Tool 1.0",
                    "DTITLE=Quartet / Night Songs", "DYEAR=1961", "DGENRE=Cool Jazz", "TTITLE0=Blue", "TTITLE1=Green",
                    "TTITLE2=Red", "EXTD=Recorded live\\nat the club/bar", "EXTT0=first\\ttake",
                    "EXTT1=", "EXTT2=last\\\\one", "."},
                   "0d000603");
    return entry;
}

TCDEntryEditForm& Editor(QDialog& dialog)
{
    return static_cast<TCDEntryEditForm&>(dialog);
}

TEST(CDEntryEditor, ShowsTheEntry)
{
    TCDEntryEditForm editor;
    EXPECT_EQ(editor.windowTitle(), "Edit CD");
    editor.Fill(SampleEntry());
    // DTITLE is split at " / " into the artist and the album title.
    EXPECT_EQ(editor.ArtistTitleEdit->text(), "Quartet");
    EXPECT_EQ(editor.CDTitleEdit->text(), "Night Songs");
    EXPECT_EQ(editor.CDGenreEdit->text(), "Cool Jazz");
    EXPECT_EQ(editor.CDYearEdit->text(), "1961");
    EXPECT_EQ(editor.DISCIDEdit->text(), "0d000603");
    EXPECT_TRUE(editor.DISCIDEdit->isReadOnly());
    EXPECT_EQ(editor.SubmittedViaEdit->text(), "Tool 1.0");
    EXPECT_EQ(editor.RevisionEdit->text(), "4");
    EXPECT_EQ(editor.ComboBox1->count(), 11);
    // The category comes from the reply's "210 Jazz" line and is selected lower-cased among the
    // combo's 11 entries.
    EXPECT_EQ(editor.ComboBox1->currentText(), "jazz"); // the category in any case
    // Row 0 is the header row, so the three tracks take rows 1 to 3 and row 3 holds TTITLE2.
    ASSERT_EQ(editor.TracksGrid->rowCount(), 4);
    EXPECT_EQ(editor.TracksGrid->item(0, 0)->text(), "Track");
    EXPECT_EQ(editor.TracksGrid->item(0, 1)->text(), "Title");
    EXPECT_GE(editor.TracksGrid->columnWidth(0), 35); // wider when "Track" needs it
    EXPECT_EQ(editor.TracksGrid->item(3, 0)->text(), "3");
    EXPECT_EQ(editor.TracksGrid->item(3, 1)->text(), "Red");
    // Extended texts unescaped, one memo line per line; a "/" is part of the text.
    EXPECT_EQ(editor.ExtendedCDInfoMemo->toPlainText(), "Recorded live\nat the club/bar");
    // The track memo starts on the first track's EXTT0, its "\t" unescaped to a tab.
    EXPECT_EQ(editor.ExtendedTracksDataMemo->toPlainText(), "first\ttake");
    // Row 3 shows EXTT2, whose escaped backslash becomes one backslash; row 2 shows the empty
    // EXTT1.
    editor.TracksGridSelectCell(3);
    EXPECT_EQ(editor.ExtendedTracksDataMemo->toPlainText(), "last\\one");
    editor.TracksGridSelectCell(2);
    EXPECT_EQ(editor.ExtendedTracksDataMemo->toPlainText(), "");

    // An unknown category selects nothing; no extended track texts leave the memo empty.
    TCDDBEntry other = SampleEntry();
    other.Category = "polka";
    other.ExtendedTracksData.clear();
    editor.Fill(other);
    EXPECT_EQ(editor.ComboBox1->currentIndex(), -1);
    editor.TracksGridSelectCell(1);
    EXPECT_EQ(editor.ExtendedTracksDataMemo->toPlainText(), "");
}

TEST(CDEntryEditor, ValidationTexts)
{
    // Only a title equal to "Track N" at its own position N counts as a placeholder: "track 2"
    // differs in case and "Track 3x" in text, so both pass.
    const CDEntryFieldsToCheck valid{"rock", "0d000603", "Album", "Artist", {"One", "track 2", "Track 3x"}};
    EXPECT_EQ(CollectInvalidCDEntryFields(valid), ""); // look-alikes of the placeholders pass

    // "Track 1" at position 1 and "Track 3" at position 3 fail while "Two" passes; the empty
    // category and disc ID and the "Unknown" title and artist fail too, each message ending in
    // "\r".
    CDEntryFieldsToCheck placeholders{"", "", "Unknown Title", "Unknown Artist", {"Track 1", "Two", "Track 3"}};
    EXPECT_EQ(CollectInvalidCDEntryFields(placeholders),
              "Category field is Invalid\rDiscID field is Invalid\rCD Title field is Invalid\r"
              "CD Artist field is Invalid\rTrack 1 field is Invalid\rTrack 3 field is Invalid\r");
}

TEST(CDEntryEditor, SubmitTakesTheEditsBack)
{
    UiRecorder ui;
    TCDDBEntry entry = SampleEntry();
    // Edits the open form, presses Submit (OKButton) and returns the result that click left on the
    // dialog.
    ui->modalHandler = [](QDialog& dialog) {
        TCDEntryEditForm& editor = Editor(dialog);
        editor.ArtistTitleEdit->setText("The Quartet");
        editor.CDTitleEdit->setText("Night");
        editor.CDYearEdit->setText("1962");
        editor.CDGenreEdit->setText("Jazz");
        editor.ComboBox1->setCurrentText("misc");
        editor.DISCIDEdit->setText("ffffffff"); // read-only: not taken back
        // Edited here, yet SubmittedVia stays "Tool 1.0" below.
        editor.SubmittedViaEdit->setText("Someone");
        // Row 2 is the second track, "Green".
        editor.TracksGrid->item(2, 1)->setText("Emerald");
        // Line breaks come back as "\n" and trailing spaces and blank lines are dropped, so this
        // text becomes "Two/words\nand a line".
        editor.ExtendedCDInfoMemo->setPlainText("Two/words\r\nand a line  \n\n");
        editor.OKButton->click();
        return dialog.result();
    };
    // Returns true only after an accepted Submit; only then are the edits in `entry`.
    ASSERT_TRUE(ShowCDEntryEditor(entry));
    EXPECT_EQ(ui->modalDialogs, std::vector<QString>{"CDEntryEditForm"});
    EXPECT_EQ(entry.CDArtist, "The Quartet");
    EXPECT_EQ(entry.CDTitle, "Night");
    EXPECT_EQ(entry.CDYear, "1962");
    EXPECT_EQ(entry.CDGenre, "Jazz");
    EXPECT_EQ(entry.Category, "misc");
    EXPECT_EQ(entry.DiscID, "0d000603");
    EXPECT_EQ(entry.SubmittedVia, "Tool 1.0");
    EXPECT_EQ(entry.TrackTitles, QStringList({"Blue", "Emerald", "Red"}));
    EXPECT_EQ(entry.ExtendedCDInfo, "Two/words\nand a line");
    // The track texts come back unescaped (the submission escapes them).
    EXPECT_EQ(entry.ExtendedTracksData, QStringList({"first\ttake", "", "last\\one"}));
    EXPECT_TRUE(ui->messages.empty());
}

TEST(CDEntryEditor, NothingIsTakenBackWithoutAnAcceptedSubmit)
{
    UiRecorder ui;
    const TCDDBEntry before = SampleEntry();
    TCDDBEntry entry = before;
    auto edit = [](TCDEntryEditForm& editor) {
        editor.ArtistTitleEdit->setText("Changed");
        editor.TracksGrid->item(1, 1)->setText("Changed");
    };
    // "OK", closing the window, and a Submit refused by the checks.
    const std::function<int(QDialog&)> handlers[] = {
        [&](QDialog& dialog) {
            edit(Editor(dialog));
            // Button2 is the "OK" named above: it closes the form without submitting.
            Editor(dialog).Button2->click();
            return dialog.result();
        },
        [&](QDialog& dialog) {
            edit(Editor(dialog));
            return int(QDialog::Rejected);
        },
        [&](QDialog& dialog) {
            edit(Editor(dialog));
            // Putting the placeholder "Track 2" back at position 2 makes the checks refuse the
            // Submit.
            Editor(dialog).TracksGrid->item(2, 1)->setText("Track 2");
            Editor(dialog).OKButton->click();
            return dialog.result();
        },
    };
    for (const auto& handler : handlers) {
        ui->modalHandler = handler;
        // In each of the three cases the call returns false and the entry keeps its values
        // although the form was edited.
        EXPECT_FALSE(ShowCDEntryEditor(entry));
        EXPECT_EQ(entry.CDArtist, before.CDArtist);
        EXPECT_EQ(entry.TrackTitles, before.TrackTitles);
        EXPECT_EQ(entry.ExtendedCDInfo, before.ExtendedCDInfo);
    }
    // Only the refused Submit shows a message; the other two handlers close without one.
    EXPECT_EQ(ui->MessageTexts(), QStringList({"The following fields are Invalid:\rTrack 2 field is Invalid\r"}));

    // The placeholder entry of an unknown disc cannot be submitted as it is.
    TCDDBEntry unknown;
    unknown.DiscID = "0d000603";
    unknown.QueryString = "0d000603 2 150 300 8";
    // The message below names no DiscID field, so the cleared entry keeps the disc ID set above,
    // and it names two track fields.
    ClearCDDBEntry(unknown);
    ui->messages.clear();
    ui->modalHandler = [](QDialog& dialog) {
        Editor(dialog).OKButton->click();
        return dialog.result();
    };
    EXPECT_FALSE(ShowCDEntryEditor(unknown));
    EXPECT_EQ(ui->MessageTexts(),
              QStringList({"The following fields are Invalid:\rCategory field is Invalid\rCD Title field is Invalid\r"
                           "CD Artist field is Invalid\rTrack 1 field is Invalid\rTrack 2 field is Invalid\r"}));
}

// Submit with a placeholder left: the box names it, and the editor stays open with everything
// typed, so the user mends the field and submits again.
TEST(CDEntryEditor, RefusedSubmitKeepsTheEditorOpenWithWhatWasTyped)
{
    UiRecorder ui;
    TCDDBEntry entry = SampleEntry();
    bool closedByTheRefusal = true;
    QString artistAfterRefusal;
    ui->modalHandler = [&](QDialog& dialog) {
        TCDEntryEditForm& editor = Editor(dialog);
        bool finished = false;
        // finished fires only when the dialog closes, so it still being false after the first
        // click shows the refusal left the editor open.
        QObject::connect(&dialog, &QDialog::finished, [&finished] { finished = true; });
        editor.ArtistTitleEdit->setText("Typed Artist");
        editor.TracksGrid->item(2, 1)->setText("Track 2");
        editor.OKButton->click();
        closedByTheRefusal = finished;
        artistAfterRefusal = editor.ArtistTitleEdit->text();
        // After mending the field the second click is accepted; the entry then takes both the
        // typed artist and "Mended".
        editor.TracksGrid->item(2, 1)->setText("Mended");
        editor.OKButton->click();
        return dialog.result();
    };
    ASSERT_TRUE(ShowCDEntryEditor(entry));
    EXPECT_FALSE(closedByTheRefusal);
    EXPECT_EQ(artistAfterRefusal, "Typed Artist");
    EXPECT_EQ(entry.CDArtist, "Typed Artist");
    EXPECT_EQ(entry.TrackTitles, QStringList({"Blue", "Mended", "Red"}));
    // Only the first, refused click produced a message.
    EXPECT_EQ(ui->MessageTexts(), QStringList({"The following fields are Invalid:\rTrack 2 field is Invalid\r"}));
}

// The "Track" header cell shows whole in the font in use, small or large.
TEST(CDEntryEditor, TrackHeaderFitsItsColumn)
{
    const QFont before = QApplication::font();
    // A small and a large pixel size; each editor is built after setFont, so it sizes column 0
    // from that font.
    for (const int pixels : {11, 26}) {
        QFont font = before;
        font.setPixelSize(pixels);
        QApplication::setFont(font);
        TCDEntryEditForm editor;
        const int needed = editor.TracksGrid->fontMetrics().horizontalAdvance(QStringLiteral("Track"));
        // Column 0 must hold the word "Track" plus 6 pixels, and never be narrower than 35.
        EXPECT_GE(editor.TracksGrid->columnWidth(0), needed + 6) << pixels;
        EXPECT_GE(editor.TracksGrid->columnWidth(0), 35);
    }
    // setFont is application-wide, so the old font is put back for the tests that follow.
    QApplication::setFont(before);
}

TEST(MultipleMatches, ChosenLineOrNone)
{
    UiRecorder ui;
    TCDDBConnect client;
    // After the "211" header each line up to "." is a match; "after the end" follows the
    // terminator and must not be shown.
    const QStringList reply = {"211 Found inexact matches, list follows", "rock 11111111 Someone / Else",
                               "misc 0d000603 The Artist / Cafe Songs", ".", "after the end"};
    QStringList shown;
    bool okBeforeClick = true;
    // Row the handler picks, or a negative value to cancel through Button2.
    int pick = 1;
    ui->modalHandler = [&](QDialog& dialog) {
        auto& chooser = static_cast<TCDDBMultipleMatchesForm&>(dialog);
        EXPECT_EQ(chooser.windowTitle(), "Multiple matches found");
        EXPECT_EQ(chooser.Label1->text(), "Select the correct CD (if any)");
        shown.clear();
        for (int i = 0; i < chooser.MatchesList->count(); ++i)
            shown << chooser.MatchesList->item(i)->text();
        // Read before any row is selected; selecting a row is what enables OK.
        okBeforeClick = chooser.OKButton->isEnabled();
        if (pick < 0) {
            chooser.Button2->click();
        } else {
            chooser.MatchesList->setCurrentRow(pick);
            EXPECT_TRUE(chooser.OKButton->isEnabled());
            chooser.OKButton->click();
        }
        return dialog.result();
    };
    // Picking row 1 returns 1, the index of the "misc 0d000603" line.
    EXPECT_EQ(ShowMultipleMatches(client, reply), 1);
    EXPECT_EQ(shown, QStringList({"rock 11111111 Someone / Else", "misc 0d000603 The Artist / Cafe Songs"}));
    EXPECT_FALSE(okBeforeClick); // nothing selected yet
    pick = -1;
    // Cancelling returns -1; the next call passes mid(0, 3), which keeps the header and both
    // matches but drops the "." line.
    EXPECT_EQ(ShowMultipleMatches(client, reply), -1);
    // A list without its "." line is an error for the caller.
    EXPECT_THROW(ShowMultipleMatches(client, reply.mid(0, 3)), CDDBError);
}

} // namespace
} // namespace morvex::test
