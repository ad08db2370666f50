// The CD entry editor "Edit CD": shows one disc entry, lets the user correct it and asks for
// its submission to the freedb service. It opens when the service knows no entry for a disc,
// and from the file information of a CD track. Nothing reaches the entry unless Submit passes
// the checks; the validation and the text rules are plain functions, tested without a window.
#pragma once

#include "cddb/cddb_entry.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace morvex {

// What the checks look at: the category chosen ("" when none), the disc id, the album and
// artist texts and the track titles (track 1 first).
struct CDEntryFieldsToCheck {
    QString Category;
    QString DiscID;
    QString CDTitle;
    QString CDArtist;
    QStringList TrackTitles;
};
// The invalid fields, each text followed by a carriage return; "" when all are valid. The
// placeholders of an unknown disc ("Unknown Title", "Unknown Artist", "Track n") must be replaced.
QString CollectInvalidCDEntryFields(const CDEntryFieldsToCheck& Fields);

// An extended text (unescaped) as memo lines: split at its line breaks.
QStringList ExtendedTextLines(const QString& Text);
// A memo's text as an extended text: carriage returns removed, trailing blanks and line breaks
// trimmed.
QString ExtendedTextFromMemo(const QString& MemoText);

class TCDEntryEditForm : public QDialog {
public:
    explicit TCDEntryEditForm(QWidget* parent = nullptr);

    // Steps 1-6: the entry into the controls.
    void Fill(const TCDDBEntry& Entry);
    // The controls back into the entry (after an accepted Submit).
    void TakeBack(TCDDBEntry& Entry) const;
    CDEntryFieldsToCheck FieldsToCheck() const;

    void FormShow();
    void TracksGridSelectCell(int Row);
    void LoadCDArtworkClick();
    void FormDropFiles(const QStringList& Files);
    void OKButtonClick();

    QLineEdit* ArtistTitleEdit = nullptr;
    QLineEdit* CDTitleEdit = nullptr;
    QComboBox* ComboBox1 = nullptr; // the category
    QLineEdit* CDGenreEdit = nullptr;
    QLineEdit* CDYearEdit = nullptr;
    QLineEdit* DISCIDEdit = nullptr;
    QLineEdit* SubmittedViaEdit = nullptr;
    QLineEdit* RevisionEdit = nullptr;
    QTableWidget* TracksGrid = nullptr;
    QPlainTextEdit* ExtendedCDInfoMemo = nullptr;
    QPlainTextEdit* ExtendedTracksDataMemo = nullptr;
    QLabel* CDAlbumArtworkImage = nullptr;
    QPushButton* LoadCDArtwork = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* Button2 = nullptr; // "OK" that leaves the entry as it was (Cancel result)

    QStringList ExtendedTrackTexts; // every track's extended text, unescaped
    QString EntryArtworkFolder;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ShowLines(QPlainTextEdit* memo, const QString& text);
};

// Fills, shows and reads back the editor; true when the user's Submit was accepted.
bool ShowCDEntryEditor(TCDDBEntry& Entry);

} // namespace morvex
