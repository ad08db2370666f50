// The recording set-up window TRecordingDialogForm; see recording_settings_form.h.
#include "prefs/recording_settings_form.h"

#include "prefs/preferences_pages.h"
#include "prefs/recording_settings.h"

#include "core/desktop_open.h"
#include "core/folder_icon.h"
#include "core/settings_records.h"
#include "engine/audio_engine_interface.h"
#include "engine/bass_engine_recording.h"
#include "engine/encoder_list.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace morvex {

namespace {

// The engine's encoder record of a recording with the list entry: output in the recording folder.
BASSAPI_Encoder_Structure RecordingEncoderRecord(const EncoderStructure& Encoder)
{
    // The output path is the recording folder with its slash plus the name in
    // Options_EncoderOutputFile. Name, command line, extension and input bits come from the list
    // entry as they are.
    return {Encoder.EncName, Encoder.EncCmdLine, RecordingOutputDirWithDelimiter() + Options_EncoderOutputFile.Value,
            Encoder.EncOutputFileExt, Encoder.EncInputBits};
}

void SetRecordingFormat()
{
    // Only frequency and channels are set here. The channel count keeps just the low byte of the
    // stored value, so 2 stays 2.
    MORVEX_AUDIOVIDEO_API_RecordingInfo.Frequency = static_cast<uint32_t>(Options_RecordingSamplingRate.Value);
    MORVEX_AUDIOVIDEO_API_RecordingInfo.Channels = static_cast<uint8_t>(Options_RecordingChannels.Value & 0xFF);
}

QLineEdit* LabeledEdit(QWidget* parent, const char* name, const QString& label, QRect bounds)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setGeometry(bounds);
    auto* caption = new QLabel(label, parent);
    caption->setBuddy(edit);
    // Right-aligned before its edit, as wide as its text needs.
    const int width = std::max(bounds.x() - 8, caption->sizeHint().width());
    // With an edit at x 64 the caption is at least 56 wide and ends 4 pixels before the edit,
    // starting at x 4. A wider text moves its left edge toward 0 and is clamped there.
    caption->setGeometry(std::max(0, bounds.x() - 4 - width), bounds.y(), width, bounds.height());
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return edit;
}

QLabel* NoteLabel(QWidget* parent, const char* name, const QString& text, QRect bounds)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // The bold style changes the font the label measures with, which is why FitNote polishes the
    // label before reading its size hint.
    label->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    label->setGeometry(bounds);
    return label;
}

// Widens a note to its text in the bold font of its style sheet.
void FitNote(QLabel& label)
{
    // Polishing applies the style sheet, so sizeHint measures the bold face rather than the
    // window's font. The label only ever widens, never shrinks below its set width.
    label.ensurePolished();
    label.resize(std::max(label.width(), label.sizeHint().width()), label.height());
}

} // namespace

TRecordingDialogForm::TRecordingDialogForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RecordingDialogForm"));
    setWindowTitle(QStringLiteral("Recording Settings"));
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    setFixedSize(379, 218);
}

void TRecordingDialogForm::setVisible(bool visible)
{
    // Controls are built before the base class shows the window, so showEvent, FitNotes and
    // FormShow always find them made.
    if (visible)
        BuildControls();
    QDialog::setVisible(visible);
}

void TRecordingDialogForm::BuildControls()
{
    // LabeledEdit1 is the first control made, so a non-null value marks the set as built and every
    // later call returns at once.
    if (LabeledEdit1)
        return;
    LabeledEdit1 = LabeledEdit(this, "LabeledEdit1", QStringLiteral("Source:"), {64, 8, 307, 21});
    LabeledEdit2 = LabeledEdit(this, "LabeledEdit2", QStringLiteral("Encoder:"), {64, 35, 307, 21});
    LabeledEdit3 = LabeledEdit(this, "LabeledEdit3", QStringLiteral("Output Dir:"), {64, 64, 259, 21});
    ChangeOutputDirButton = new QPushButton(QStringLiteral("..."), this);
    ChangeOutputDirButton->setObjectName(QStringLiteral("ChangeOutputDirButton"));
    ChangeOutputDirButton->setGeometry(329, 63, 22, 22);
    RecOutDirSpeedButton = new QToolButton(this);
    RecOutDirSpeedButton->setObjectName(QStringLiteral("RecOutDirSpeedButton"));
    RecOutDirSpeedButton->setAutoRaise(true);
    GiveFolderIconWhenShown(*RecOutDirSpeedButton);
    RecOutDirSpeedButton->setGeometry(351, 63, 26, 22);
    LabeledEdit4 = LabeledEdit(this, "LabeledEdit4", QStringLiteral("Filename:"), {64, 93, 144, 21});
    Button2 = new QPushButton(QStringLiteral("Settings"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(329, 91, 48, 25);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(8, 122, 363, 17);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    Button1 = new QPushButton(QStringLiteral("Start Recording"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(136, 145, 91, 25);
    Label8 = NoteLabel(this, "Label8", QStringLiteral("*Note 1: Change everything above by clicking Settings Button"),
                       {8, 176, 348, 14});
    Label1 =
        NoteLabel(this, "Label1", QStringLiteral("*Note 2: If nothing is Recorded then check your mixer settings...."),
                  {8, 195, 365, 14});
    // None of the buttons becomes the default that Enter presses when it has focus.
    for (QPushButton* button : {Button1, Button2, ChangeOutputDirButton})
        button->setAutoDefault(false);

    // Tab moves from Start Recording to Settings, through the four read-only fields and the
    // progress bar, to the "..." button.
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, LabeledEdit1);
    setTabOrder(LabeledEdit1, LabeledEdit2);
    setTabOrder(LabeledEdit2, LabeledEdit3);
    setTabOrder(LabeledEdit3, LabeledEdit4);
    setTabOrder(LabeledEdit4, ProgressBar1);
    setTabOrder(ProgressBar1, ChangeOutputDirButton);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(ChangeOutputDirButton, &QPushButton::clicked, this, [this] { ChangeOutputDirButtonClick(); });
    connect(RecOutDirSpeedButton, &QToolButton::clicked, this, [this] { RecOutDirSpeedButtonClick(); });
}

void TRecordingDialogForm::UpdateLabeledEditControls(const QString& Source, const QString& Encoder, const QString& Dir,
                                                     const QString& FileName)
{
    BuildControls();
    LabeledEdit1->setText(Source);
    LabeledEdit2->setText(Encoder);
    LabeledEdit3->setText(Dir);
    LabeledEdit4->setText(FileName);
}

void TRecordingDialogForm::UpdateLabeledEditControlsForRecording()
{
    const QStringList& inputs = MORVEX_AUDIOVIDEO_API_RecordingInputs;
    const int source = Options_RecordingSourceInput.Value;
    const EncoderStructure* encoder = EncoderAt(Options_LastUsedEncoder.Value);
    // Indices outside the lists leave the fields as they are; a system without any input says so.
    if (!encoder || (!inputs.isEmpty() && (source < 0 || source >= inputs.size())))
        return;
    // The name the engine writes: the running recording's file, else the file a start would
    // write now (a number is added when the plain name exists).
    QString file = BASSAPI_RecordHandle != 0 ? BASSAPI_RecordOutputFile : QString();
    // With no running recording, or an empty running name, the name is the one a start would
    // choose now from the current encoder entry.
    if (file.isEmpty())
        file = RecordingOutputFile(RecordingEncoderRecord(*encoder));
    // With no inputs at all the source field shows a message instead of indexing the empty list;
    // otherwise the index was range-checked above. Only the file name part is shown, since the
    // folder has its own field.
    UpdateLabeledEditControls(inputs.isEmpty() ? QStringLiteral("No recording input was found") : inputs[source],
                              encoder->EncName, Options_RecordingOutputDir.Value, QFileInfo(file).fileName());
}

void TRecordingDialogForm::Button1Click()
{
    BuildControls();
    // A nonzero record handle means a recording is running, so the button acts as Stop. FormShow
    // then reopens the input for the next start.
    if (BASSAPI_RecordHandle != 0) {
        StopRecording();
        Button1->setText(QStringLiteral("Start Recording"));
        FormShow(); // ready for the next recording
        return;
    }
    const EncoderStructure* encoder = EncoderAt(Options_LastUsedEncoder.Value);
    // With no encoder at the stored index, nothing starts and the button text stays as it was.
    if (!encoder)
        return;
    // The engine's encoder record and format are filled before StartRecording is called, so the
    // start uses the current list entry and settings.
    BASSAPI_Encoder = RecordingEncoderRecord(*encoder);
    SetRecordingFormat();
    StartRecording();
    // The text follows the engine's state rather than assuming success. If the start did not take,
    // the button still reads Start Recording.
    Button1->setText(MORVEX_AUDIOVIDEO_API_RecordingState == MORVEX_AUDIOVIDEO_API_rsRecording
                         ? QStringLiteral("Stop Recording")
                         : QStringLiteral("Start Recording"));
    // Refreshing after the start shows the running recording's own file name, which may carry an
    // added number.
    UpdateLabeledEditControlsForRecording();
}

void TRecordingDialogForm::Button2Click()
{
    ShowPreferencesDialogAtPage(ppEncoders);
}

void TRecordingDialogForm::ChangeOutputDirButtonClick()
{
    // The fields are refreshed only when the folder actually changed.
    if (ChangeRecordingOutputDir())
        RefreshVisibleRecordingDialog();
}

void TRecordingDialogForm::RecOutDirSpeedButtonClick()
{
    OpenDocumentFile(RecordingOutputDirWithDelimiter());
}

void TRecordingDialogForm::FormCloseQuery()
{
    // This runs on every close and on Escape. Button1 is checked because the method is public and
    // may run before the first showing builds the controls.
    StopRecording();
    if (Button1)
        Button1->setText(QStringLiteral("Start Recording"));
}

void TRecordingDialogForm::FormShow()
{
    UpdateLabeledEditControlsForRecording();
    // The format is set and the input opened only while idle; a running recording is left as it
    // is.
    if (BASSAPI_RecordHandle == 0) {
        SetRecordingFormat();
        PrepareRecordingInput();
    }
}

void TRecordingDialogForm::FitNotes()
{
    FitNote(*Label8);
    FitNote(*Label1);
    int right = 0;
    // Every label counts, captions included. The window becomes the widest right edge plus 9
    // pixels, and never less than 379. For example, a note at x 8 that is 400 wide has right edge
    // 407, giving a width of 416.
    for (const QLabel* label : findChildren<QLabel*>())
        right = std::max(right, label->geometry().right());
    setFixedSize(std::max(379, right + 9), 218);
}

void TRecordingDialogForm::showEvent(QShowEvent* event)
{
    // Measuring the bold notes loads a font face of its own: that waits for the first showing
    // rather than adding to the program's start, where the window is made hidden. Before the
    // dialog's own handling, which centres the window at its size.
    if (!m_notesFitted) {
        FitNotes();
        m_notesFitted = true;
    }
    QDialog::showEvent(event);
    FormShow();
}

void TRecordingDialogForm::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // A recording running when the window hides keeps its input; only an idle window releases what
    // FormShow's PrepareRecordingInput opened.
    if (BASSAPI_RecordHandle == 0)
        ReleaseRecordingInput();
}

void TRecordingDialogForm::reject()
{
    // The close button and Escape both end here (a dialog's close request rejects it).
    FormCloseQuery();
    // FormCloseQuery stops the recording before the base reject hides the window, so hideEvent
    // runs after the stop.
    QDialog::reject();
}

void RefreshVisibleRecordingDialog()
{
    // The null check covers calls before the window exists. A hidden window gets the same refresh
    // from FormShow at its next showing.
    if (RecordingDialogForm && RecordingDialogForm->isVisible())
        RecordingDialogForm->FormShow();
}

} // namespace morvex
