// The two recording windows: the settings window's fields, start and stop through a scripted
// engine, its close rule and output-folder button; the status window's figures and its refusal
// to close.
#include "prefs/recording_progress_form.h"
#include "prefs/recording_settings_form.h"

#include "core/settings_records.h"
#include "engine/audio_api_defaults.h"
#include "engine/audio_engine_interface.h"
#include "engine/bass_engine_recording.h"
#include "engine/encoder_list.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/test_files.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace morvex::test {
namespace {

class RecordingDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetAudioAPIDefaults();
        ParseEncoderLines(DefaultEncoderLines());
        Options_LastUsedEncoder.Value = 1;
        Options_RecordingOutputDir.Value = "/rec";
        Options_EncoderOutputFile.Value = "recordedfile";
        Options_RecordingSourceInput.Value = 0;
        MORVEX_AUDIOVIDEO_API_RecordingInputs = {"Null capture ( undefined )"};
    }
    void TearDown() override
    {
        BASSAPI_RecordHandle = 0;
        SetAudioAPIDefaults();
        Encoders = {};
        Options_LastUsedEncoder.Value = 0;
        Options_RecordingOutputDir.Value = "";
    }
    UiRecorder ui;
};

TEST_F(RecordingDialogTest, ShowRefreshesTheFieldsWhenTheSetUpIsValid)
{
    TRecordingDialogForm dialog;
    EXPECT_EQ(dialog.windowTitle(), "Recording Settings");
    EXPECT_GE(dialog.width(), 379);
    EXPECT_EQ(dialog.height(), 218);
    dialog.show();
    EXPECT_EQ(dialog.LabeledEdit1->text(), "Null capture ( undefined )");
    EXPECT_EQ(dialog.LabeledEdit2->text(), "WAV Writer");
    EXPECT_EQ(dialog.LabeledEdit3->text(), "/rec");
    EXPECT_EQ(dialog.LabeledEdit4->text(), "recordedfile.wav");
    dialog.hide();
    // No input, or none chosen: the fields keep their texts.
    Options_LastUsedEncoder.Value = 2;
    Options_RecordingSourceInput.Value = -1;
    dialog.show();
    EXPECT_EQ(dialog.LabeledEdit2->text(), "WAV Writer");
}

// The file name shown is the one the engine writes: with the plain name taken, a number follows;
// while recording, the recording's own file. Without any input the window says so.
TEST_F(RecordingDialogTest, FileNameIsTheOneWrittenAndAMissingInputIsSaid)
{
    QTemporaryDir dir;
    Options_RecordingOutputDir.Value = dir.path();
    WriteAll(dir.filePath("recordedfile.wav"), "RIFF");
    TRecordingDialogForm dialog;
    dialog.show();
    EXPECT_EQ(dialog.LabeledEdit4->text(), "recordedfile (1).wav");
    BASSAPI_RecordHandle = 12345;
    BASSAPI_RecordOutputFile = dir.filePath("recordedfile (7).wav");
    dialog.UpdateLabeledEditControlsForRecording();
    EXPECT_EQ(dialog.LabeledEdit4->text(), "recordedfile (7).wav");
    BASSAPI_RecordHandle = 0;
    BASSAPI_RecordOutputFile.clear();

    MORVEX_AUDIOVIDEO_API_RecordingInputs.clear();
    dialog.UpdateLabeledEditControlsForRecording();
    EXPECT_EQ(dialog.LabeledEdit1->text(), "No recording input was found");
    EXPECT_EQ(dialog.LabeledEdit2->text(), "WAV Writer");
}

// Every caption and note of the window shows whole inside it.
TEST_F(RecordingDialogTest, NoTextIsCutOff)
{
    TRecordingDialogForm dialog;
    dialog.show();
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    ASSERT_GE(labels.size(), 6);
    for (const QLabel* label : labels) {
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_TRUE(dialog.rect().contains(label->geometry())) << label->text().toStdString();
    }
}

TEST_F(RecordingDialogTest, StartStopAndCloseFollowTheRecordingHandle)
{
    TRecordingDialogForm dialog;
    dialog.show();
    // The engine is not loaded here: starting fails with the library's message and the
    // button keeps its caption.
    dialog.Button1->click();
    EXPECT_EQ(dialog.Button1->text(), "Start Recording");
    EXPECT_EQ(BASSAPI_Encoder.OutputFileBase, "/rec/recordedfile");
    EXPECT_EQ(BASSAPI_Encoder.EncoderName, "WAV Writer");
    ASSERT_FALSE(ui->messages.empty());
    EXPECT_TRUE(ui->messages[0].text.startsWith("Couldn't start recording"));

    // A running recording (by its handle) is stopped by the button, whatever the state says.
    BASSAPI_RecordHandle = 12345;
    dialog.Button1->setText("Stop Recording");
    dialog.Button1->click();
    EXPECT_EQ(BASSAPI_RecordHandle.load(), 0u);
    EXPECT_EQ(dialog.Button1->text(), "Start Recording");

    BASSAPI_RecordHandle = 12345;
    MORVEX_AUDIOVIDEO_API_RecordingState = MORVEX_AUDIOVIDEO_API_rsRecording;
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(BASSAPI_RecordHandle.load(), 0u);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_RecordingState, MORVEX_AUDIOVIDEO_API_rsRecordingStopped);
}

// The window is made at every start but seldom opened: its controls wait for its first use, and
// fields written before then are what the first showing shows when the set-up gives none.
TEST_F(RecordingDialogTest, ControlsAreMadeAtTheFirstUseAndKeepWhatWasWritten)
{
    TRecordingDialogForm fresh;
    EXPECT_TRUE(fresh.findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(fresh.Button1, nullptr);
    EXPECT_EQ(fresh.windowTitle(), "Recording Settings");
    EXPECT_EQ(fresh.size(), QSize(379, 218));
    fresh.show();
    ASSERT_NE(fresh.Button1, nullptr);
    EXPECT_EQ(fresh.Button1->text(), "Start Recording");
    EXPECT_EQ(fresh.LabeledEdit2->text(), "WAV Writer");
    EXPECT_GE(fresh.findChildren<QLabel*>().size(), 6);

    TRecordingDialogForm written;
    written.UpdateLabeledEditControls("in", "enc", "/dir", "file.wav");
    Options_LastUsedEncoder.Value = 99; // no such encoder: the showing keeps the fields
    written.show();
    EXPECT_EQ(written.LabeledEdit1->text(), "in");
    EXPECT_EQ(written.LabeledEdit2->text(), "enc");
    EXPECT_EQ(written.LabeledEdit3->text(), "/dir");
    EXPECT_EQ(written.LabeledEdit4->text(), "file.wav");
    EXPECT_EQ(written.findChildren<QLineEdit*>().size(), 4); // made once
}

TEST_F(RecordingDialogTest, FolderButtonsAndTheTrailingDelimiter)
{
    TRecordingDialogForm dialog;
    dialog.BuildControls();
    Options_RecordingOutputDir.Value = "/rec/";
    dialog.Button1->click();
    EXPECT_EQ(BASSAPI_Encoder.OutputFileBase, "/rec/recordedfile");
    ui->folderAnswers.push_back(QString("/other"));
    dialog.ChangeOutputDirButton->click();
    EXPECT_EQ(Options_RecordingOutputDir.Value, "/other");
}

TEST(RecordStatusWindow, FiguresTimerAndCloseRefused)
{
    struct Case {
        uint64_t bytes;
        uint32_t rate;
        uint8_t channels, bytesPerSample;
        const char* text;
    };
    for (const Case& c : {Case{1764000, 44100, 2, 2, "10 secs"}, Case{1763999, 44100, 2, 2, "9 secs"},
                          Case{500, 0, 2, 2, "0"}, Case{0, 44100, 2, 2, "0 secs"}})
        EXPECT_EQ(RecordedTimeText(c.bytes, c.rate, c.channels, c.bytesPerSample), c.text) << c.bytes;

    SetAudioAPIDefaults();
    MORVEX_AUDIOVIDEO_API_ChannelsInfo = MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord{44100, 2, 16, 2};
    MORVEX_AUDIOVIDEO_API_WaveWriterDataBytes = 1764000;
    TRecordDialogForm status;
    EXPECT_EQ(status.windowTitle(), "MORVEX Recording in progress");
    status.show();
    EXPECT_TRUE(status.Timer1.isActive());
    EXPECT_EQ(status.Label6->text(), "44100 Hz");
    EXPECT_EQ(status.Label8->text(), "16 Bits");
    EXPECT_EQ(status.Label9->text(), "2 Bytes");
    status.Timer1Timer();
    EXPECT_EQ(status.Label11->text(), "1764000 Bytes");
    EXPECT_EQ(status.Label13->text(), "10 secs");
    status.close();
    EXPECT_TRUE(status.isVisible());
    EXPECT_FALSE(status.Timer1.isActive());
    SetAudioAPIDefaults();
}

} // namespace
} // namespace morvex::test
