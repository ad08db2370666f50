// The "Encoders Options" page as a widget: showing and editing the encoder list (also a name
// typed key by key, across closing and opening the page's dialog), its limits, the recording
// set-up fields and their Enter-or-discard rule, and the "?" texts.
#include "prefs/encoder_preferences_page.h"

#include "tests/prefs/prefs_test_support.h"

#include "core/settings_records.h"
#include "engine/audio_api_defaults.h"
#include "engine/audio_engine_interface.h"
#include "engine/encoder_list.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

namespace morvex::test {
namespace {

// Counts calls to the engine's recording-input switch, which SetUp points at this function so a
// switch can be counted without a device; SetUp also zeroes the count before each test.
int g_inputSwitches = 0;
void CountInputSwitch()
{
    ++g_inputSwitches;
}

// Fixture that loads the default encoder list and gives each encoder and recording setting a value
// other than its default, so every shown value can be traced to its setting. The page is built
// last, because the first test reads its controls without filling it again.
class EncoderPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParseEncoderLines(DefaultEncoderLines());
        // With the default list, index 4 is the entry the first test expects as "LAME".
        Options_LastUsedEncoder.Value = 4;
        Options_RecordingOutputDir.Value = "/rec";
        Options_EncoderOutputFile.Value = "recordedfile";
        // The escaped backslash makes the stored text %02\%01.
        Options_CDTracksFormatting.Value = "%02\\%01";
        // 22050 is not the first rate in the list, whose item 0 is "96000 Hz", so showing it
        // proves the page selects the stored rate and not the first item.
        Options_RecordingSamplingRate.Value = 22050;
        Options_RecordingChannels.Value = 1;
        // Input index 1 is the second name in the list set just below, "Line ( undefined )".
        Options_RecordingSourceInput.Value = 1;
        MORVEX_AUDIOVIDEO_API_RecordingInputs = {"Mic ( undefined )", "Line ( undefined )"};
        MORVEX_AUDIOVIDEO_API_SetRecordingInput = &CountInputSwitch;
        g_inputSwitches = 0;
        page = std::make_unique<EncoderPreferencesPage>(&parent);
    }
    void TearDown() override
    {
        // The page goes first, so it is destroyed before the global settings and the encoder list
        // it shows are reset.
        page.reset();
        SetAudioAPIDefaults();
        Encoders = {};
        // String settings and integer settings are restored in two loops, because a braced list of
        // pointers must all have one type.
        for (auto* s : {&Options_RecordingOutputDir, &Options_EncoderOutputFile, &Options_CDTracksFormatting})
            s->Value = s->Default;
        for (auto* i : {&Options_LastUsedEncoder, &Options_RecordingSamplingRate, &Options_RecordingChannels,
                        &Options_RecordingSourceInput})
            i->Value = i->Default;
    }
    TempProgramFolder folder;
    // Records message boxes and folder dialogs instead of showing them, and answers folder dialogs
    // from folderAnswers in order.
    UiRecorder ui;
    // Parent that TypeEnterAndReopen closes and opens again around the page.
    QDialog parent; // the preferences dialog's part
    std::unique_ptr<EncoderPreferencesPage> page;
};

TEST_F(EncoderPageTest, ShowsTheListAndTheSetUp)
{
    EXPECT_EQ(page->EncodersComboBox->count(), 8);
    EXPECT_EQ(page->EncodersComboBox->currentText(), "LAME");
    EXPECT_EQ(page->EncodersCmdLineLabeledEdit->text(), "lame.exe --alt-preset standard - %outputfile%");
    EXPECT_EQ(page->EncoderOutputFileExtLabeledEdit->text(), ".mp3");
    EXPECT_EQ(page->EncoderInputBitsComboBox->currentText(), "24");
    EXPECT_EQ(page->RecordingSamplingRateComboBox->currentText(), "22050 Hz");
    EXPECT_EQ(page->RecordingSamplingRateComboBox->itemText(0), "96000 Hz");
    EXPECT_EQ(page->RecordingChannelsComboBox->currentText(), "1");
    EXPECT_EQ(page->RecordingInputsComboBox->currentText(), "Line ( undefined )");
    // The stored folder is "/rec", but the field shows it with a trailing separator.
    EXPECT_EQ(page->OutputDirLabeledEdit->text(), "/rec/");
    EXPECT_EQ(page->EncoderOutputFilenameLabeledEdit->text(), "recordedfile");
    EXPECT_EQ(page->CDTracksFormattingLabeledEdit->text(), "%02\\%01");
}

TEST_F(EncoderPageTest, EditsAreStoredWithEnterOnly)
{
    // Leaving the field without Enter must not reach the encoder, which keeps its default command
    // line.
    TypeAndLeave(page->EncodersCmdLineLabeledEdit, "changed - %outputfile%");
    EXPECT_EQ(Encoders.Encoder[4].EncCmdLine, "lame.exe --alt-preset standard - %outputfile%");
    TypeAndPressEnter(page->EncodersCmdLineLabeledEdit, "lame - %outputfile%");
    EXPECT_EQ(Encoders.Encoder[4].EncCmdLine, "lame - %outputfile%");
    // Entering a name in the combo box renames the current entry in place, so the list still holds
    // 8 items and item 4 shows the new name.
    TypeAndPressEnter(*page->EncodersComboBox, "My LAME");
    EXPECT_EQ(Encoders.Encoder[4].EncName, "My LAME");
    EXPECT_EQ(page->EncodersComboBox->itemText(4), "My LAME");
    EXPECT_EQ(page->EncodersComboBox->count(), 8);

    TypeAndLeave(page->EncoderOutputFilenameLabeledEdit, "lost");
    // A discarded edit also puts the stored text back into the field.
    EXPECT_EQ(page->EncoderOutputFilenameLabeledEdit->text(), "recordedfile");
    TypeAndPressEnter(page->EncoderOutputFilenameLabeledEdit, "take");
    EXPECT_EQ(Options_EncoderOutputFile.Value, "take");
    TypeAndPressEnter(page->CDTracksFormattingLabeledEdit, "%09 - %01");
    EXPECT_EQ(Options_CDTracksFormatting.Value, "%09 - %01");

    // Setting the index does not store anything by itself. Calling the click handler stores the
    // setting and the engine's index, and calls the switch exactly once.
    page->RecordingInputsComboBox->setCurrentIndex(0);
    page->RecordingInputsComboBoxClick();
    EXPECT_EQ(Options_RecordingSourceInput.Value, 0);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_RecordingInputIndex, 0);
    EXPECT_EQ(g_inputSwitches, 1);
}

// Typed into the name box as the user types, Enter keeps the name in the list and in the
// encoder in use; the dialog closed with Escape and opened again shows it. The first name of a
// new encoder likewise.
TEST_F(EncoderPageTest, TypedNameIsKeptWithEnterAcrossClosing)
{
    // ASSERT stops the test if the dialog could not be closed and reopened, so later checks never
    // run against a page that was not reopened. The count stays 8, and the command line is
    // untouched, so only the name changed.
    ASSERT_TRUE(TypeEnterAndReopen(parent, *page->EncodersComboBox, "Mine"));
    EXPECT_EQ(Encoders.Count, 8);
    EXPECT_EQ(Encoders.Encoder[4].EncName, "Mine");
    EXPECT_EQ(Encoders.Encoder[4].EncCmdLine, "lame.exe --alt-preset standard - %outputfile%");
    EXPECT_EQ(page->EncodersComboBox->currentText(), "Mine");
    EXPECT_EQ(page->EncodersComboBox->itemText(4), "Mine");

    // Button19 appends a new encoder at index 8 and selects it, so the typed name becomes that
    // entry's first name.
    page->Button19->click();
    ASSERT_TRUE(TypeEnterAndReopen(parent, *page->EncodersComboBox, "Opus"));
    EXPECT_EQ(Encoders.Count, 9);
    EXPECT_EQ(Encoders.Encoder[8].EncName, "Opus");
    EXPECT_EQ(page->EncodersComboBox->currentIndex(), 8);
    EXPECT_EQ(page->EncodersComboBox->itemText(8), "Opus");
}

TEST_F(EncoderPageTest, NewRemoveAndResetKeepTheirLimits)
{
    // A new encoder gets placeholder texts and becomes the last-used encoder, index 8 = Count - 1.
    page->Button19->click();
    EXPECT_EQ(Encoders.Count, 9);
    EXPECT_EQ(page->EncodersComboBox->currentText(), "Enter Encoder Name");
    EXPECT_EQ(page->EncodersCmdLineLabeledEdit->text(), "Enter Encoder Command Line");
    EXPECT_EQ(page->EncoderOutputFileExtLabeledEdit->text(), "Empty");
    EXPECT_EQ(Options_LastUsedEncoder.Value, 8);
    while (Encoders.Count < 99)
        page->Button19->click();
    // At 99 entries a further click must add nothing, either to the list or to the combo box.
    page->Button19->click();
    EXPECT_EQ(Encoders.Count, 99);
    EXPECT_EQ(page->EncodersComboBox->count(), 99);

    // Button17 restores the default list of 8 encoders.
    page->Button17->click();
    EXPECT_EQ(Encoders.Count, 8);
    page->EncodersComboBox->setCurrentIndex(0);
    // Button20 removes the current entry; the next one moves up to index 0 and is shown.
    page->Button20->click();
    EXPECT_EQ(Encoders.Encoder[0].EncName, "WAV Writer");
    EXPECT_EQ(page->EncodersComboBox->currentText(), "WAV Writer");
    while (Encoders.Count > 1)
        page->Button20->click();
    // The last encoder can't be removed, so the count stays at 1.
    page->Button20->click();
    EXPECT_EQ(Encoders.Count, 1);
    EXPECT_EQ(page->EncodersComboBox->count(), 1);
}

// Squeezed to its smallest, the page still shows its fields' texts whole; wider, the fields take
// the width, and each "?" stands right beside the controls of its row.
TEST_F(EncoderPageTest, FieldsShowWholeStretchAndQuestionMarksStandBesideTheirRows)
{
    // The long folder text and the long input name make the smallest width depend on the texts,
    // not on the layout's fixed parts.
    Options_RecordingOutputDir.Value = "/home/listener/Music/Recordings of the evening concerts";
    MORVEX_AUDIOVIDEO_API_RecordingInputs = {"Mic ( undefined )",
                                             "Monitor of Built-in Audio Analog Stereo ( undefined )"};
    EncoderPreferencesPage& shown = *page;
    // Detached from the dialog, the page becomes a top-level window that can be resized freely;
    // the unique_ptr still owns it.
    shown.setParent(nullptr);
    // Refilled so the page picks up the long texts set after its construction.
    shown.FillPage();
    shown.show();
    // Laid out at once, whatever else the machine is doing.
    auto layOut = [&shown](int width) {
        shown.resize(width, 600);
        for (int pass = 0; pass < 3; ++pass) { // nested layouts settle one level a pass
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QApplication::processEvents();
        }
    };
    layOut(shown.minimumSizeHint().width());
    for (QLineEdit* field : {shown.OutputDirLabeledEdit, shown.CDTracksFormattingLabeledEdit})
        EXPECT_GT(field->width(), field->fontMetrics().horizontalAdvance(field->text())) << field->text().toStdString();
    EXPECT_GE(shown.RecordingInputsComboBox->width(), shown.RecordingInputsComboBox->sizeHint().width());
    QWidget* const fields[] = {shown.OutputDirLabeledEdit, shown.RecordingInputsComboBox,
                               shown.CDTracksFormattingLabeledEdit};
    std::vector<int> narrow;
    for (QWidget* field : fields)
        narrow.push_back(field->width());
    // 300 pixels wider, each of the three fields must grow by exactly 300, so no other control in
    // its row takes any of the extra width.
    layOut(shown.width() + 300);
    for (size_t i = 0; i < std::size(fields); ++i)
        EXPECT_EQ(fields[i]->width(), narrow[i] + 300) << fields[i]->objectName().toStdString();

    // Pairs each "?" button with the control it must stand beside.
    struct Beside {
        QWidget* before;
        QPushButton* question;
    } const rows[] = {{shown.SpeedButton2, shown.Button23},
                      {shown.CDTracksFormattingLabeledEdit, shown.Button27},
                      {shown.EncodersCmdLineLabeledEdit, shown.Button24}};
    for (const Beside& row : rows) {
        const QRect before = row.before->geometry();
        const QRect question = row.question->geometry();
        // The gap is at most 12 px, the button lies strictly to the right, and the vertical
        // centres are within 3 px.
        EXPECT_LE(question.left() - before.right(), 12) << row.question->objectName().toStdString();
        EXPECT_GT(question.left(), before.right());
        EXPECT_LE(std::abs(question.center().y() - before.center().y()), 3);
    }
}

TEST_F(EncoderPageTest, QuestionMarksAndTheFolderChooser)
{
    // Clicked in order: command line help, output folder help, CD track formatting help. texts[i]
    // follows this order, and the help texts use "\r" as the line break.
    page->Button24->click();
    page->Button23->click();
    page->Button27->click();
    const QStringList texts = ui->MessageTexts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[0].startsWith("Command line directives explanation:"));
    EXPECT_TRUE(texts[0].contains("%outputfile%: Output Filename\r%01 : Title"));
    EXPECT_TRUE(texts[1].startsWith("The Output Dir has the following uses:"));
    EXPECT_TRUE(texts[2].startsWith("CD Track Formatting options:\r%01 : Title"));

    // While recording, the folder button only shows a refusal and opens no dialog.
    MORVEX_AUDIOVIDEO_API_RecordingState = MORVEX_AUDIOVIDEO_API_rsRecording;
    page->Button28->click();
    EXPECT_EQ(ui->MessageTexts().last(), "Changing Output Directory is NOT allowed when Recording is in progress");
    EXPECT_TRUE(ui->folderDialogs.empty());
    MORVEX_AUDIOVIDEO_API_RecordingState = MORVEX_AUDIOVIDEO_API_rsRecordingStopped;
    // The queued answer is taken by the next folder dialog. It is stored without its trailing
    // separator and shown with one.
    ui->folderAnswers.push_back(QString("/new/place/"));
    page->Button28->click();
    EXPECT_EQ(ui->folderDialogs, std::vector<QString>({"Add Directory To Playlist"}));
    EXPECT_EQ(Options_RecordingOutputDir.Value, "/new/place");
    EXPECT_EQ(page->OutputDirLabeledEdit->text(), "/new/place/");
}

} // namespace
} // namespace morvex::test
