// The recording set-up window; see recording_dialog_form.h.
#include "prefs/recording_dialog_form.h"

#include "prefs/preferences_pages.h"
#include "prefs/recording_settings.h"

#include "core/desktop_open.h"
#include "core/settings_records.h"
#include "engine/audio_engine_interface.h"
#include "engine/bass_engine_recording.h"
#include "engine/encoder_list.h"
#include "core/folder_icon.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace morvex {

namespace {

// The caption runs from x = 4 to 4 pixels short of the field: for a field at x = 64 it is 56 wide,
// right-aligned and on the same row.
QLineEdit* LabeledEdit(QWidget* parent, const char* name, const QString& label, QRect bounds)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setGeometry(bounds);
    auto* caption = new QLabel(label, parent);
    caption->setBuddy(edit);
    caption->setGeometry(4, bounds.y(), bounds.x() - 8, bounds.height());
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return edit;
}

QLabel* NoteLabel(QWidget* parent, const char* name, const QString& text, QRect bounds)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(bounds);
    label->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    return label;
}

} // namespace

TRecordingDialogForm::TRecordingDialogForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RecordingDialogForm"));
    setWindowTitle(QStringLiteral("Recording Settings"));
    // The 11-pixel font set on the dialog passes to every child, which all use the fixed
    // geometries below.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    // The size is fixed because each child is placed by absolute geometry, with no layout to
    // resize them.
    setFixedSize(379, 218);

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
    Label1 = NoteLabel(this, "Label1", QStringLiteral("*Note 2: If nothing is Recorded then check your mixer settings...."),
                       {8, 195, 365, 14});
    // With autoDefault off, focusing one of these buttons does not make it the dialog's default,
    // so Enter does not start a recording or open the settings.
    for (QPushButton* button : {Button1, Button2, ChangeOutputDirButton})
        button->setAutoDefault(false);

    // Tab order runs from the two action buttons through the fields top to bottom, the progress
    // bar, and then the "..." button; the folder tool button is not in this chain.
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

void TRecordingDialogForm::UpdateLabeledEditControls(const QString& Source, const QString& Encoder,
                                                     const QString& Dir, const QString& FileName)
{
    LabeledEdit1->setText(Source);
    LabeledEdit2->setText(Encoder);
    LabeledEdit3->setText(Dir);
    LabeledEdit4->setText(FileName);
}

void TRecordingDialogForm::UpdateLabeledEditControlsForRecording()
{
    const QStringList& inputs = MORVEX_AUDIOVIDEO_API_RecordingInputs;
    // The source index and the encoder index come from settings and may not fit the engine's
    // current lists, which the check below allows for.
    const int source = Options_RecordingSourceInput.Value;
    const EncoderStructure* encoder = EncoderAt(Options_LastUsedEncoder.Value);
    // Indices outside the lists leave the fields as they are.
    if (inputs.isEmpty() || source < 0 || source >= inputs.size() || !encoder)
        return;
    // The file field joins the base name with the encoder's extension; the folder field shows the
    // setting as stored.
    UpdateLabeledEditControls(inputs[source], encoder->EncName, Options_RecordingOutputDir.Value,
                              Options_EncoderOutputFile.Value + encoder->EncOutputFileExt);
}

void TRecordingDialogForm::Button1Click()
{
    // A nonzero record handle means a recording is running, so the button stops it instead.
    if (BASSAPI_RecordHandle != 0) {
        StopRecording();
        Button1->setText(QStringLiteral("Start Recording"));
        return;
    }
    const EncoderStructure* encoder = EncoderAt(Options_LastUsedEncoder.Value);
    // Without a valid encoder nothing starts and the caption stays.
    if (!encoder)
        return;
    // The engine's encoder fields and recording info are filled from the settings before
    // StartRecording is called.
    BASSAPI_Encoder.EncoderName = encoder->EncName;
    BASSAPI_Encoder.EncoderCommandLine = encoder->EncCmdLine;
    BASSAPI_Encoder.OutputFileBase = RecordingOutputDirWithDelimiter() + Options_EncoderOutputFile.Value;
    BASSAPI_Encoder.OutputFileExt = encoder->EncOutputFileExt;
    BASSAPI_Encoder.InputBits = encoder->EncInputBits;
    MORVEX_AUDIOVIDEO_API_RecordingInfo.Frequency = static_cast<uint32_t>(Options_RecordingSamplingRate.Value);
    // The channel setting is masked to its low byte to fit the 8-bit field.
    MORVEX_AUDIOVIDEO_API_RecordingInfo.Channels = static_cast<uint8_t>(Options_RecordingChannels.Value & 0xFF);
    StartRecording();
    // The caption follows the engine's state after the call, so a start that failed leaves "Start
    // Recording".
    Button1->setText(MORVEX_AUDIOVIDEO_API_RecordingState == MORVEX_AUDIOVIDEO_API_rsRecording
                         ? QStringLiteral("Stop Recording")
                         : QStringLiteral("Start Recording"));
}

void TRecordingDialogForm::Button2Click()
{
    ShowPreferencesDialogAtPage(ppEncoders);
}

void TRecordingDialogForm::ChangeOutputDirButtonClick()
{
    // The fields are refreshed only when the folder was actually changed, and then only if this
    // dialog is visible.
    if (ChangeRecordingOutputDir())
        RefreshVisibleRecordingDialog();
}

void TRecordingDialogForm::RecOutDirSpeedButtonClick()
{
    // The output folder, with its trailing delimiter, is handed to the desktop to open.
    OpenDocumentFile(RecordingOutputDirWithDelimiter());
}

void TRecordingDialogForm::FormCloseQuery()
{
    // Closing stops the recording whatever state it is in and resets the caption to match.
    StopRecording();
    Button1->setText(QStringLiteral("Start Recording"));
}

void TRecordingDialogForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TRecordingDialogForm::reject()
{
    // The close button and Escape both end here (a dialog's close request rejects it).
    FormCloseQuery();
    // The base reject runs last, after the recording has been stopped.
    QDialog::reject();
}

void RefreshVisibleRecordingDialog()
{
    // Only a visible dialog is refreshed.
    if (RecordingDialogForm && RecordingDialogForm->isVisible())
        RecordingDialogForm->UpdateLabeledEditControlsForRecording();
}

} // namespace morvex
