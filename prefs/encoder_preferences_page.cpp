// The "Encoders Options" page; see encoder_preferences_page.h.
#include "prefs/encoder_preferences_page.h"

#include "prefs/entry_list_editing.h"
#include "prefs/page_widgets.h"
#include "prefs/recording_settings.h"
#include "prefs/recording_settings_form.h"

#include "core/desktop_open.h"
#include "core/folder_icon.h"
#include "core/settings_records.h"
#include "core/ui_service.h"
#include "engine/audio_engine_interface.h"
#include "engine/encoder_list.h"
#include "engine/engine_hooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace morvex {

// Builds the page's single group box as one grid: the encoder rows, then the recording rows, then
// the output rows, each stacked in order through rows. FillPage runs last, after the edit helper,
// the connections and the hook exist. Filling selects an encoder, and that runs
// EncodersComboBoxClick, which writes into the fields and the settings.
EncoderPreferencesPage::EncoderPreferencesPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EncoderPreferencesPage"));
    auto* outer = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Encoders Options"), this);
    outer->addWidget(group);
    auto* grid = new QGridLayout(group);
    PageGridRows rows{*grid, group};

    EncodersComboBox = Named(new QComboBox(group), "EncodersComboBox");
    // Editable so that the entry's name can be typed in place. NoInsert keeps Enter from adding a
    // new item, since entries come only from New and names change only through RenameInUse.
    EncodersComboBox->setEditable(true);
    EncodersComboBox->setInsertPolicy(QComboBox::NoInsert);
    EncodersCmdLineLabeledEdit = Named(new QLineEdit(group), "EncodersCmdLineLabeledEdit");
    EncoderOutputFileExtLabeledEdit = Named(new QLineEdit(group), "EncoderOutputFileExtLabeledEdit");
    EncoderInputBitsComboBox = Named(new QComboBox(group), "EncoderInputBitsComboBox");
    // These four texts are the only input bits the page can show. EncodersComboBoxClick looks the
    // stored value up with findText, so a stored value such as "12" leaves the box with no
    // selection.
    EncoderInputBitsComboBox->addItems({"32", "24", "16", "8"});
    Button19 = PageButton(group, "Button19", QStringLiteral("New"));
    Button20 = PageButton(group, "Button20", QStringLiteral("Remove"));
    Button17 = PageButton(group, "Button17", QStringLiteral("Reset List"));
    Button24 = PageButton(group, "Button24", QStringLiteral("?"));
    // The helper reaches the encoder list only through these calls. The count is capped at
    // MaxEncoders, so Encoder[] is never indexed past that bound even when Count is larger. The
    // helper checks the results of add and remove for -1, and show reloads the fields from the
    // chosen entry.
    m_encoders = std::make_unique<EntryListEditing>(
        *EncodersComboBox,
        EntryListActions{[] { return int(std::min(Encoders.Count, MaxEncoders)); },
                         [](int index) { return Encoders.Encoder[size_t(index)].EncName; },
                         [] { return int(AddEncoder()); }, [](int index) { return int(RemoveEncoder(index)); },
                         [this] { EncodersComboBoxClick(); }});
    rows.Add(QStringLiteral("Encoder:"), EncodersComboBox, Button19, Button20);
    rows.Add(QStringLiteral("Command Line:"), EncodersCmdLineLabeledEdit, Button24, Button17);
    rows.Add(QStringLiteral("Extension"), EncoderOutputFileExtLabeledEdit);
    rows.Add(QStringLiteral("Input Bits:"), EncoderInputBitsComboBox);
    auto* bitsNote = new QLabel(QStringLiteral("*Note: Try a lower Input Bits value if encoder doesn't work."), group);
    grid->addWidget(bitsNote, rows.row++, 0, 1, 4);
    auto* placeNote = new QLabel(
        QStringLiteral("*Note: On another operating system the encoder programs go into the player's own folder."),
        group);
    placeNote->setWordWrap(true);
    grid->addWidget(placeNote, rows.row++, 0, 1, 4);

    RecordingSamplingRateComboBox = Named(new QComboBox(group), "RecordingSamplingRateComboBox");
    for (const int rate : RecordingSamplingRates)
        RecordingSamplingRateComboBox->addItem(QString::number(rate) + QStringLiteral(" Hz"), rate);
    RecordingChannelsComboBox = Named(new QComboBox(group), "RecordingChannelsComboBox");
    // Item i stands for i + 1 channels: the handler below stores index + 1, and FillPage finds the
    // stored count by its text.
    RecordingChannelsComboBox->addItems({"1", "2"});
    RecordingInputsComboBox = Named(new QComboBox(group), "RecordingInputsComboBox");
    RecordingInputsComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    rows.Add(QStringLiteral("Sampling Rate:"), RecordingSamplingRateComboBox);
    rows.Add(QStringLiteral("Channels:"), RecordingChannelsComboBox);
    rows.Add(QStringLiteral("Recording Input:"), RecordingInputsComboBox);
    auto* inputNote = new QLabel(QStringLiteral("NOT YET available for linux"), group);
    grid->addWidget(inputNote, rows.row++, 1, 1, 3);

    OutputDirLabeledEdit = Named(new QLineEdit(group), "OutputDirLabeledEdit");
    OutputDirLabeledEdit->setReadOnly(true);
    Button28 = PageButton(group, "Button28", QStringLiteral("..."));
    SpeedButton2 = Named(new QToolButton(group), "SpeedButton2");
    GiveFolderIconWhenShown(*SpeedButton2);
    SpeedButton2->setAutoRaise(true);
    Button23 = PageButton(group, "Button23", QStringLiteral("?"));
    // The folder's picture button and its "?" stand together right after "...".
    auto* folderButtons = new QHBoxLayout;
    folderButtons->setContentsMargins(0, 0, 0, 0);
    folderButtons->addWidget(SpeedButton2);
    folderButtons->addWidget(Button23);
    folderButtons->addStretch();
    rows.Add(QStringLiteral("Output Dir:"), OutputDirLabeledEdit, Button28);
    // rows.row - 1 is the row that the Output Dir Add just filled, so the folder buttons share
    // that row in column 3.
    grid->addLayout(folderButtons, rows.row - 1, 3);
    EncoderOutputFilenameLabeledEdit = Named(new QLineEdit(group), "EncoderOutputFilenameLabeledEdit");
    rows.Add(QStringLiteral("Output Filename:"), EncoderOutputFilenameLabeledEdit);
    EncoderConvertUseOutputDirCheckBox =
        Named(new QCheckBox(QStringLiteral("Always to Output Dir"), group), "EncoderConvertUseOutputDirCheckBox");
    grid->addWidget(EncoderConvertUseOutputDirCheckBox, rows.row++, 1, 1, 3);
    CDTracksFormattingLabeledEdit = Named(new QLineEdit(group), "CDTracksFormattingLabeledEdit");
    Button27 = PageButton(group, "Button27", QStringLiteral("?"));
    rows.Add(QStringLiteral("CD Tracks Format:"), CDTracksFormattingLabeledEdit, Button27);
    // The row after the last field takes the spare height, which keeps the fields packed at the
    // top.
    grid->setRowStretch(rows.row, 1);
    // The fields take the page's width; the buttons keep theirs beside them.
    grid->setColumnStretch(1, 1);

    // The name box's Enter is seen at the combo box itself (entry_list_editing.h).
    for (QObject* field : {static_cast<QObject*>(EncodersComboBox), static_cast<QObject*>(EncodersCmdLineLabeledEdit),
                           static_cast<QObject*>(EncoderOutputFileExtLabeledEdit),
                           static_cast<QObject*>(EncoderOutputFilenameLabeledEdit),
                           static_cast<QObject*>(CDTracksFormattingLabeledEdit)})
        field->installEventFilter(this);

    connect(EncodersComboBox, &QComboBox::activated, this, [this] { EncodersComboBoxClick(); });
    // A new input bits choice is stored into the entry in use at once, with no Enter needed. It is
    // stored together with whatever the other encoder fields hold at that moment.
    connect(EncoderInputBitsComboBox, &QComboBox::activated, this,
            [this] { StoreEncoderFromControls(Options_LastUsedEncoder.Value); });
    connect(Button19, &QPushButton::clicked, this, [this] { Button19Click(); });
    connect(Button20, &QPushButton::clicked, this, [this] { Button20Click(); });
    connect(Button17, &QPushButton::clicked, this, [this] { Button17Click(); });
    connect(Button24, &QPushButton::clicked, this, [this] { Button24Click(); });
    // The recording window, when up, holds its input open at the format chosen.
    connect(RecordingSamplingRateComboBox, &QComboBox::activated, this, [this](int index) {
        Options_RecordingSamplingRate.Value = RecordingSamplingRateComboBox->itemData(index).toInt();
        RefreshVisibleRecordingDialog();
    });
    connect(RecordingChannelsComboBox, &QComboBox::activated, this, [](int index) {
        // Index 0 ("1") stores 1 channel, and index 1 ("2") stores 2.
        Options_RecordingChannels.Value = index + 1;
        RefreshVisibleRecordingDialog();
    });
    connect(RecordingInputsComboBox, &QComboBox::activated, this, [this] { RecordingInputsComboBoxClick(); });
    connect(Button28, &QPushButton::clicked, this, [this] { Button28Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(Button23, &QPushButton::clicked, this, [this] { Button23Click(); });
    connect(Button27, &QPushButton::clicked, this, [this] { Button27Click(); });
    // The setting is written on each click; there is nothing to confirm.
    connect(EncoderConvertUseOutputDirCheckBox, &QCheckBox::clicked, this,
            [](bool on) { Options_EncoderConvertUseOutputDir.Value = on; });

    // The hook holds one handler: assigning it replaces any earlier one, and the destructor clears
    // it again.
    EngineHooks.EncoderListReplaced = [this] { ShowEncoderList(); };
    FillPage();
}

EncoderPreferencesPage::~EncoderPreferencesPage()
{
    // Cleared so that a later list replacement does not call ShowEncoderList on a destroyed page.
    EngineHooks.EncoderListReplaced = nullptr;
}

void EncoderPreferencesPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each show reloads every control from the settings and the lists, so text that was typed but
    // never stored is replaced.
    FillPage();
}

void EncoderPreferencesPage::FillPage()
{
    ShowEncoderList();
    RecordingInputsComboBox->clear();
    RecordingInputsComboBox->addItems(MORVEX_AUDIOVIDEO_API_RecordingInputs);
    // The stored input index is used only when the freshly filled list has that many items.
    // Otherwise nothing is selected: a stored 3 with two inputs gives index -1.
    RecordingInputsComboBox->setCurrentIndex(Options_RecordingSourceInput.Value < RecordingInputsComboBox->count()
                                                 ? Options_RecordingSourceInput.Value
                                                 : -1);
    OutputDirLabeledEdit->setText(RecordingOutputDirWithDelimiter());
    EncoderOutputFilenameLabeledEdit->setText(Options_EncoderOutputFile.Value);
    CDTracksFormattingLabeledEdit->setText(Options_CDTracksFormatting.Value);
    // The fields ask for the room their texts need (within reason), so the dialog shows them whole.
    for (QLineEdit* field : {OutputDirLabeledEdit, CDTracksFormattingLabeledEdit}) {
        // For example, a text 300 pixels wide asks for 316, and one 700 wide is held to 560.
        const int needed = field->fontMetrics().horizontalAdvance(field->text()) + 16;
        field->setMinimumWidth(std::min(needed, 560));
    }
    // findData gives -1 for a rate missing from the list, which leaves the box empty.
    RecordingSamplingRateComboBox->setCurrentIndex(
        RecordingSamplingRateComboBox->findData(Options_RecordingSamplingRate.Value));
    RecordingChannelsComboBox->setCurrentIndex(
        RecordingChannelsComboBox->findText(QString::number(Options_RecordingChannels.Value)));
    EncoderConvertUseOutputDirCheckBox->setChecked(Options_EncoderConvertUseOutputDir.Value);
}

void EncoderPreferencesPage::ShowEncoderList()
{
    // Refilling selects the last used encoder. Through the helper's show call, that loads the
    // encoder's fields and stores the index again.
    m_encoders->Fill(Options_LastUsedEncoder.Value);
}

void EncoderPreferencesPage::EncodersComboBoxClick()
{
    const int index = EncodersComboBox->currentIndex();
    // When EncoderAt yields no entry, the fields and Options_LastUsedEncoder keep their values.
    const EncoderStructure* entry = EncoderAt(index);
    if (!entry)
        return;
    EncodersCmdLineLabeledEdit->setText(entry->EncCmdLine);
    EncoderOutputFileExtLabeledEdit->setText(entry->EncOutputFileExt);
    EncoderInputBitsComboBox->setCurrentIndex(EncoderInputBitsComboBox->findText(entry->EncInputBits));
    // Remembered so that Enter and the input bits box store into this entry. The recording window
    // is then refreshed to the new choice.
    Options_LastUsedEncoder.Value = index;
    RefreshVisibleRecordingDialog();
}

void EncoderPreferencesPage::StoreEncoderFromControls(int Index)
{
    // A negative index means no encoder is in use, so nothing is stored.
    if (Index < 0)
        return;
    // The name comes from the combo box's current text, which for this editable box is what its
    // line edit holds.
    StoreEncoder(Index, {EncodersComboBox->currentText(), EncodersCmdLineLabeledEdit->text(),
                         EncoderOutputFileExtLabeledEdit->text(), EncoderInputBitsComboBox->currentText()});
}

void EncoderPreferencesPage::Button19Click()
{
    m_encoders->AddEntry();
}

void EncoderPreferencesPage::Button20Click()
{
    // The helper handles both the removal and the new selection. It does nothing when the list
    // reports that nothing was removed.
    m_encoders->RemoveCurrent();
}

void EncoderPreferencesPage::Button17Click()
{
    // Nothing here refills the combo box. In this page, ShowEncoderList runs only from FillPage or
    // from the EncoderListReplaced hook.
    ParseEncoderLines(DefaultEncoderLines());
}

void EncoderPreferencesPage::Button24Click()
{
    ShowMessage(EncoderDirectivesText());
}

void EncoderPreferencesPage::RecordingInputsComboBoxClick()
{
    // The combo box row is passed on as is, so its order must match
    // MORVEX_AUDIOVIDEO_API_RecordingInputs, from which FillPage builds the list.
    SelectRecordingInput(RecordingInputsComboBox->currentIndex());
    RefreshVisibleRecordingDialog();
}

void EncoderPreferencesPage::Button28Click()
{
    // A false result leaves the field and the recording window as they were.
    if (ChangeRecordingOutputDir()) {
        OutputDirLabeledEdit->setText(RecordingOutputDirWithDelimiter());
        RefreshVisibleRecordingDialog();
    }
}

void EncoderPreferencesPage::SpeedButton2Click()
{
    // OpenDocumentFile gets the same text the field shows, trailing delimiter included.
    OpenDocumentFile(RecordingOutputDirWithDelimiter());
}

void EncoderPreferencesPage::Button23Click()
{
    ShowMessage(OutputDirUsesText());
}

void EncoderPreferencesPage::Button27Click()
{
    ShowMessage(CDTrackFormattingText());
}

bool EncoderPreferencesPage::eventFilter(QObject* watched, QEvent* event)
{
    // Enter commits only the field it was pressed in. It always stores into the encoder last shown
    // (Options_LastUsedEncoder), not into whatever the combo box now points at.
    if (IsEnterKey(event)) {
        const int current = Options_LastUsedEncoder.Value;
        if (watched == EncodersComboBox) {
            // The list item takes the typed name before the entry is stored, so the list and the
            // stored entry carry the same name.
            m_encoders->RenameInUse(current);
            StoreEncoderFromControls(current);
        } else if (watched == EncodersCmdLineLabeledEdit || watched == EncoderOutputFileExtLabeledEdit) {
            StoreEncoderFromControls(current);
        } else if (watched == EncoderOutputFilenameLabeledEdit) {
            Options_EncoderOutputFile.Value = EncoderOutputFilenameLabeledEdit->text();
            RefreshVisibleRecordingDialog();
        } else if (watched == CDTracksFormattingLabeledEdit) {
            Options_CDTracksFormatting.Value = CDTracksFormattingLabeledEdit->text();
        }
        // Only the name box's Enter is eaten, so the combo box does not act on it itself. In the
        // other fields the key goes on as usual.
        return watched == EncodersComboBox;
    }
    // The encoder fields are not put back when focus leaves them. Their typed text stays visible,
    // unstored, until Enter or the next fill.
    if (event->type() == QEvent::FocusOut) {
        // Text left without Enter is dropped.
        if (watched == EncoderOutputFilenameLabeledEdit)
            EncoderOutputFilenameLabeledEdit->setText(Options_EncoderOutputFile.Value);
        else if (watched == CDTracksFormattingLabeledEdit)
            CDTracksFormattingLabeledEdit->setText(Options_CDTracksFormatting.Value);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace morvex
