// The CD entry editor; see cd_entry_edit_form.h.
#include "cddb/cd_entry_edit_form.h"

#include "cddb/cddb_categories.h"
#include "cddb/cddb_hooks.h"
#include "cddb/local_cddb.h"
#include "cddb/xmcd_text.h"
#include "core/call_hook.h"
#include "core/program_windows.h"
#include "core/ui_service.h"
#include "skin/skin_unit_template_form.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace morvex {

namespace {

// Each message built by CollectInvalidCDEntryFields ends in this carriage return, and
// ExtendedTextFromMemo hands it to StripCharacter to take it out of memo text.
const QChar kCR = QLatin1Char('\r');

// The parent owns the new edit, so Qt deletes it with the dialog. readOnly is set for the fields
// the user may only look at: disc id, "Submitted via" and revision.
QLineEdit* NewEdit(QWidget* parent, const char* name, const char* hint, bool readOnly = false)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setToolTip(QString::fromLatin1(hint));
    edit->setReadOnly(readOnly);
    return edit;
}

// Gives "" when the cell has no item, so callers can read any row without a null check.
QString CellText(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

// Each failed check appends its message and kCR. For example, an empty category plus a second
// track still titled "Track 2" gives "Category field is Invalid\rTrack 2 field is Invalid\r". The
// comparisons are exact and case-sensitive, so "unknown title" passes.
QString CollectInvalidCDEntryFields(const CDEntryFieldsToCheck& Fields)
{
    QString invalid;
    auto add = [&invalid](const QString& text) { invalid += text + kCR; };
    if (Fields.Category.isEmpty())
        add(QStringLiteral("Category field is Invalid"));
    if (Fields.DiscID.isEmpty())
        add(QStringLiteral("DiscID field is Invalid"));
    if (Fields.CDTitle == QLatin1String("Unknown Title"))
        add(QStringLiteral("CD Title field is Invalid"));
    if (Fields.CDArtist == QLatin1String("Unknown Artist"))
        add(QStringLiteral("CD Artist field is Invalid"));
    // Placeholders are numbered from 1: index 0 is compared with "Track 1" and index 11 with
    // "Track 12".
    for (qsizetype i = 0; i < Fields.TrackTitles.size(); ++i) {
        const QString placeholder = QStringLiteral("Track %1").arg(i + 1);
        if (Fields.TrackTitles[i] == placeholder)
            add(placeholder + QStringLiteral(" field is Invalid"));
    }
    return invalid;
}

// Delegates to SplitXmcdLines, so the memo is split exactly as that function splits xmcd text.
QStringList ExtendedTextLines(const QString& Text)
{
    return SplitXmcdLines(Text);
}

QString ExtendedTextFromMemo(const QString& MemoText)
{
    return StripCharacter(kCR, MemoText);
}

// Every control is created with the dialog as parent and lives as long as it, so the public
// pointers are valid from here on. Fill must still run before the controls hold an entry.
TCDEntryEditForm::TCDEntryEditForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CDEntryEditForm"));
    setWindowTitle(QStringLiteral("Edit CD"));
    setToolTip(QStringLiteral("Editor for CD Data"));
    // Without this Qt never calls dragEnterEvent or dropEvent, and dropped artwork files would not
    // reach FormDropFiles.
    setAcceptDrops(true);

    ArtistTitleEdit = NewEdit(this, "ArtistTitleEdit", "Artist");
    CDTitleEdit = NewEdit(this, "CDTitleEdit", "CD Title");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setToolTip(QStringLiteral("CD freedb category"));
    ComboBox1->setEditable(false);
    CDGenreEdit = NewEdit(this, "CDGenreEdit", "CD  Genre");
    CDYearEdit = NewEdit(this, "CDYearEdit", "CD Year");
    DISCIDEdit = NewEdit(this, "DISCIDEdit", "Disk freedb ID", true);
    SubmittedViaEdit = NewEdit(this, "SubmittedViaEdit", "Application used to submit CD data", true);
    RevisionEdit = NewEdit(this, "RevisionEdit", "CD freedb revision", true);

    // The real headers are hidden, so row 0 is drawn as the header ("Track", "Title") and track n
    // sits in row n. Fill, TakeBack, FieldsToCheck and TracksGridSelectCell all rely on this
    // offset of one.
    TracksGrid = new QTableWidget(1, 2, this);
    TracksGrid->setObjectName(QStringLiteral("TracksGrid"));
    TracksGrid->setToolTip(QStringLiteral("Names of CD Tracks"));
    TracksGrid->horizontalHeader()->hide();
    TracksGrid->verticalHeader()->hide();
    TracksGrid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Track")));
    TracksGrid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Title")));
    for (int column = 0; column < 2; ++column)
        TracksGrid->item(0, column)->setFlags(Qt::ItemIsEnabled);
    // 35 pixels, or what the header "Track" needs in the font in use, with the cell's margins.
    const int trackWidth =
        TracksGrid->fontMetrics().horizontalAdvance(QStringLiteral("Track"))
        + 2 * (TracksGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, TracksGrid) + 1)
        + 2 * TracksGrid->frameWidth() + 4;
    // The max keeps the column at 35 pixels or more when the measured width comes out smaller.
    TracksGrid->setColumnWidth(0, std::max(35, trackWidth));
    // The title column takes all the width the track numbers leave.
    TracksGrid->horizontalHeader()->setStretchLastSection(true);
    // With one cell selected at a time, currentCellChanged names a single track for the memo.
    TracksGrid->setSelectionMode(QAbstractItemView::SingleSelection);

    ExtendedCDInfoMemo = new QPlainTextEdit(this);
    ExtendedCDInfoMemo->setObjectName(QStringLiteral("ExtendedCDInfoMemo"));
    ExtendedCDInfoMemo->setToolTip(QStringLiteral("CD Extended Information"));
    ExtendedTracksDataMemo = new QPlainTextEdit(this);
    ExtendedTracksDataMemo->setObjectName(QStringLiteral("ExtendedTracksDataMemo"));
    ExtendedTracksDataMemo->setToolTip(QStringLiteral("CD Track Extended Information"));
    // What is typed here is not taken over, so the memo only shows the track's text.
    ExtendedTracksDataMemo->setReadOnly(true);

    CDAlbumArtworkImage = new QLabel(this);
    CDAlbumArtworkImage->setObjectName(QStringLiteral("CDAlbumArtworkImage"));
    // A fixed size keeps the layout unchanged whatever picture the artwork hooks put in the label.
    CDAlbumArtworkImage->setFixedSize(200, 200);
    CDAlbumArtworkImage->setAlignment(Qt::AlignCenter); // the artwork keeps its proportions
    CDAlbumArtworkImage->setFrameShape(QFrame::StyledPanel);
    LoadCDArtwork = new QPushButton(QStringLiteral("Load Artwork"), this);
    LoadCDArtwork->setObjectName(QStringLiteral("LoadCDArtwork"));
    LoadCDArtwork->setToolTip(QStringLiteral("Load CD Artwork"));
    OKButton = new QPushButton(QStringLiteral("Submit"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setToolTip(QStringLiteral("Submit the CD data to the freedb servers"));
    // Enter in the dialog presses Submit, so the checks run rather than the dialog closing.
    OKButton->setDefault(true);
    // Although it reads "OK", this button rejects (see its connection below). ShowCDEntryEditor
    // then returns false and the entry is left as it was.
    Button2 = new QPushButton(QStringLiteral("OK"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setToolTip(QStringLiteral("Leave data as it was"));

    auto* fields = new QGridLayout;
    // Labels get the dialog as parent at once. The layouts built below are parentless until the
    // last one is installed on the dialog.
    auto label = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };
    fields->addWidget(label("Artist"), 0, 0);
    fields->addWidget(ArtistTitleEdit, 0, 1, 1, 3);
    fields->addWidget(label("Album"), 1, 0);
    fields->addWidget(CDTitleEdit, 1, 1, 1, 3);
    auto* categoryLabel = label("Category");
    // Only these three labels get object names; the others stay unnamed.
    categoryLabel->setObjectName(QStringLiteral("Label3"));
    fields->addWidget(categoryLabel, 2, 0);
    fields->addWidget(ComboBox1, 2, 1);
    fields->addWidget(label("Genre"), 2, 2);
    fields->addWidget(CDGenreEdit, 2, 3);
    fields->addWidget(label("Year"), 3, 0);
    fields->addWidget(CDYearEdit, 3, 1);
    fields->addWidget(label("DiscID"), 3, 2);
    fields->addWidget(DISCIDEdit, 3, 3);
    fields->addWidget(label("Submitted via"), 4, 0);
    fields->addWidget(SubmittedViaEdit, 4, 1);
    fields->addWidget(label("Rev."), 4, 2);
    fields->addWidget(RevisionEdit, 4, 3);

    auto* artwork = new QVBoxLayout;
    artwork->addWidget(CDAlbumArtworkImage);
    artwork->addWidget(LoadCDArtwork);
    artwork->addStretch();
    auto* top = new QHBoxLayout;
    // Stretch 1 on the fields gives them all extra width, and the artwork column keeps its size.
    top->addLayout(fields, 1);
    top->addLayout(artwork);

    auto* memos = new QVBoxLayout;
    auto* discLabel = label("CD Ext Info");
    discLabel->setObjectName(QStringLiteral("Label1"));
    memos->addWidget(discLabel);
    memos->addWidget(ExtendedCDInfoMemo);
    auto* trackLabel = label("Ext Info");
    trackLabel->setObjectName(QStringLiteral("Label4"));
    memos->addWidget(trackLabel);
    memos->addWidget(ExtendedTracksDataMemo);
    auto* middle = new QHBoxLayout;
    // The grid and the memos share the width 3:2.
    middle->addWidget(TracksGrid, 3);
    middle->addLayout(memos, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(Button2);

    // Passing this installs the layout on the dialog, which takes over the parentless sub-layouts
    // added to it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // Only the middle row grows when the dialog is made taller.
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    resize(640, 520);

    // With this as context, the connections are dropped when the dialog is destroyed.
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });
    connect(LoadCDArtwork, &QPushButton::clicked, this, [this] { LoadCDArtworkClick(); });
    // Only the new row is used and the column is ignored, so clicking a track's number or its
    // title shows the same text.
    connect(TracksGrid, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { TracksGridSelectCell(row); });
}

// Splits at line breaks and joins with '\n', so each xmcd line becomes one line of the memo.
void TCDEntryEditForm::ShowLines(QPlainTextEdit* memo, const QString& text)
{
    memo->clear();
    memo->setPlainText(ExtendedTextLines(text).join(QLatin1Char('\n')));
}

// Must run before FormShow, which reads DISCIDEdit and EntryArtworkFolder. The folder is copied
// from CDArtworkFolder here, so every artwork call made while the dialog is open uses the same
// folder.
void TCDEntryEditForm::Fill(const TCDDBEntry& Entry)
{
    EntryArtworkFolder = CDArtworkFolder;
    CDTitleEdit->setText(Entry.CDTitle);
    ArtistTitleEdit->setText(Entry.CDArtist);
    RevisionEdit->setText(Entry.Revision);
    CDYearEdit->setText(Entry.CDYear);
    CDGenreEdit->setText(Entry.CDGenre);
    SubmittedViaEdit->setText(Entry.SubmittedVia);
    DISCIDEdit->setText(Entry.DiscID);

    // Clearing first keeps a second Fill from listing each category twice.
    ComboBox1->clear();
    ComboBox1->addItems(CDDBCategories());
    // Works on names in any case: "Rock" maps to "rock", index 8. An unknown name maps to "",
    // which is not in the table, so indexOf gives -1. That leaves no selection, and currentText()
    // is "", which the Category check refuses.
    ComboBox1->setCurrentIndex(int(CDDBCategories().indexOf(CDDBCategoryName(Entry.Category))));

    ShowLines(ExtendedCDInfoMemo, UnescapeXmcdText(Entry.ExtendedCDInfo));

    // One row per track plus the header row: 12 tracks give 13 rows, with track i in row i + 1.
    TracksGrid->setRowCount(int(Entry.TrackTitles.size()) + 1);
    for (int i = 0; i < Entry.TrackTitles.size(); ++i) {
        auto* number = new QTableWidgetItem(QString::number(i + 1));
        // Number cells can be selected but, lacking ItemIsEditable, not typed into. Title cells
        // keep the default flags and stay editable.
        number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        TracksGrid->setItem(i + 1, 0, number);
        TracksGrid->setItem(i + 1, 1, new QTableWidgetItem(Entry.TrackTitles[i]));
    }

    // The texts are kept unescaped. The memo is read-only, so these stored texts, not the memo's
    // contents, are what TakeBack writes back.
    ExtendedTrackTexts.clear();
    for (const QString& text : Entry.ExtendedTracksData)
        ExtendedTrackTexts << UnescapeXmcdText(text);
    ExtendedTracksDataMemo->clear();
    if (!ExtendedTrackTexts.isEmpty())
        ShowLines(ExtendedTracksDataMemo, ExtendedTrackTexts.first());
}

// The number of titles and extended texts comes from the entry, not the grid. DiscID and
// SubmittedVia are not read back, since their edits are read-only.
void TCDEntryEditForm::TakeBack(TCDDBEntry& Entry) const
{
    Entry.CDTitle = CDTitleEdit->text();
    Entry.CDArtist = ArtistTitleEdit->text();
    Entry.Revision = RevisionEdit->text();
    Entry.CDYear = CDYearEdit->text();
    Entry.CDGenre = CDGenreEdit->text();
    Entry.Category = ComboBox1->currentText();
    Entry.ExtendedCDInfo = ExtendedTextFromMemo(ExtendedCDInfoMemo->toPlainText());
    for (int i = 0; i < Entry.TrackTitles.size(); ++i)
        Entry.TrackTitles[i] = CellText(TracksGrid, i + 1, 1);
    for (int i = 0; i < Entry.ExtendedTracksData.size(); ++i)
        Entry.ExtendedTracksData[i] = ExtendedTextFromMemo(ExtendedTrackTexts.value(i));
}

// Titles are read from every row after the header. A row without a title cell contributes "".
CDEntryFieldsToCheck TCDEntryEditForm::FieldsToCheck() const
{
    CDEntryFieldsToCheck fields{
        ComboBox1->currentText(), DISCIDEdit->text(), CDTitleEdit->text(), ArtistTitleEdit->text(), {}};
    for (int row = 1; row < TracksGrid->rowCount(); ++row)
        fields.TrackTitles << CellText(TracksGrid, row, 1);
    return fields;
}

void TCDEntryEditForm::FormShow()
{
    // Runs only once a disc id is shown. The image label is passed so the hook can draw into it.
    if (!DISCIDEdit->text().isEmpty())
        CallHook(CDDBHooks.ShowArtwork, EntryArtworkFolder, ArtistTitleEdit->text(), CDTitleEdit->text(),
                 CDAlbumArtworkImage);
}

// Row -1 (no current cell) and row 0 (the header) leave the memo empty. Row 3 shows
// ExtendedTrackTexts[2], the text of track 3.
void TCDEntryEditForm::TracksGridSelectCell(int Row)
{
    ExtendedTracksDataMemo->clear();
    if (!ExtendedTrackTexts.isEmpty() && Row >= 1 && Row - 1 < ExtendedTrackTexts.size())
        ShowLines(ExtendedTracksDataMemo, ExtendedTrackTexts[Row - 1]);
}

void TCDEntryEditForm::LoadCDArtworkClick()
{
    // Passes an empty file name and true, where FormDropFiles passes a dropped file and false.
    if (!DISCIDEdit->text().isEmpty())
        CallHook(CDDBHooks.InstallArtwork, EntryArtworkFolder, ArtistTitleEdit->text(), CDTitleEdit->text(),
                 CDAlbumArtworkImage, QString(), true);
}

void TCDEntryEditForm::FormDropFiles(const QStringList& Files)
{
    // Only the first dropped file is used; any others are ignored.
    if (!DISCIDEdit->text().isEmpty() && !Files.isEmpty())
        CallHook(CDDBHooks.InstallArtwork, EntryArtworkFolder, ArtistTitleEdit->text(), CDTitleEdit->text(),
                 CDAlbumArtworkImage, Files.first(), false);
}

void TCDEntryEditForm::OKButtonClick()
{
    const QString invalid = CollectInvalidCDEntryFields(FieldsToCheck());
    if (invalid.isEmpty()) {
        // accept() ends ExecModal with Accepted, which lets ShowCDEntryEditor copy the controls
        // back into the entry.
        accept();
        return;
    }
    // The editor stays open with everything typed, so the user can mend the fields named.
    ShowMessage(QStringLiteral("The following fields are Invalid:\r") + invalid);
}

void TCDEntryEditForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Drags without URLs are not accepted, so no drop event follows for them.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TCDEntryEditForm::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    // An empty list of file names makes FormDropFiles do nothing.
    FormDropFiles(DroppedFileNames(*event->mimeData()));
}

// The editor lives on the stack and is destroyed on return. Entry is written only after an
// accepted Submit; Cancel or closing the window leaves it untouched.
bool ShowCDEntryEditor(TCDDBEntry& Entry)
{
    TCDEntryEditForm editor;
    editor.Fill(Entry);
    editor.FormShow();
    if (Ui().ExecModal(editor) != QDialog::Accepted)
        return false;
    editor.TakeBack(Entry);
    return true;
}

} // namespace morvex
