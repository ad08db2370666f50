// Converting playlist rows: what the engine's convert slot is given for a CD track, an archive
// member and a plain file, the progress window it runs under, and its Cancel flag.
#include "playlist/playlist_convert.h"

#include "core/settings_records.h"
#include "engine/audio_engine_interface.h"
#include "engine/encoder_list.h"
#include "core/progress_dialog_forms.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace morvex::test {
namespace {

// One record per call to the engine's convert slot: its arguments plus what the progress window
// showed at that moment.
struct ConvertCall {
    QString input, source, dest;
    bool useDest = false, keep = false;
    int encoder = -1;
    TMORVEX_AUDIOVIDEO_API_AudioFileTags tags;
    QString caption, text1, text2, text3;
    bool modal = false;
    // Whether clicking Button1 set the engine's Cancel flag.
    bool cancelSeen = false;
};
// Global because FakeConvert is stored as a plain function in the slot and cannot capture a
// container.
std::vector<ConvertCall> g_calls;

// Copies every argument. If the progress bar's window is the enhanced progress dialog, it reads
// the caption and the three labeled edits, checks that the dialog is shown window-modal, clicks
// Button1 and notes Cancel afterwards. Always returns true.
bool FakeConvert(const QString& InputFile, const QString& SourceName, const QString& DestFolder, bool UseDestFolder,
                 int32_t EncoderIndex, QProgressBar* Progress, bool KeepSourceFolders,
                 const TMORVEX_AUDIOVIDEO_API_AudioFileTags& Tags, bool& Cancel)
{
    ConvertCall call;
    call.input = InputFile;
    call.source = SourceName;
    call.dest = DestFolder;
    call.useDest = UseDestFolder;
    call.keep = KeepSourceFolders;
    call.encoder = EncoderIndex;
    call.tags = Tags;
    // A null progress bar gives nullptr, and the dynamic_cast of nullptr stays nullptr, so no
    // window fields are recorded.
    auto* dialog = dynamic_cast<TProgressDialogEnhancedForm*>(Progress ? Progress->window() : nullptr);
    if (dialog) {
        call.caption = dialog->windowTitle();
        call.text1 = dialog->LabeledEdit1Label->text() + dialog->LabeledEdit1->text();
        call.text2 = dialog->LabeledEdit2Label->text() + dialog->LabeledEdit2->text();
        call.text3 = dialog->LabeledEdit3Label->text() + dialog->LabeledEdit3->text();
        call.modal = dialog->isVisible() && dialog->windowModality() == Qt::WindowModal;
        dialog->Button1->click();
        call.cancelSeen = Cancel;
    }
    g_calls.push_back(call);
    return true;
}

class PlaylistConvertTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_calls.clear();
        MORVEX_AUDIOVIDEO_API_ConvertFile = &FakeConvert;
        ParseEncoderLines(DefaultEncoderLines());
        // Encoder 1 is expected in every call. The output folder is off here, yet CD rows still
        // get "/rec/" with useDest set.
        Options_LastUsedEncoder.Value = 1;
        Options_RecordingOutputDir.Value = "/rec";
        Options_EncoderConvertUseOutputDir.Value = false;
        Options_CDTracksFormatting.Value = Options_CDTracksFormatting.Default;
    }
    void TearDown() override
    {
        // Puts back the real engine slots and the settings changed in SetUp, so later tests see
        // neither the fake nor this encoder list.
        ResetAudioAPISlots();
        Encoders = {};
        Options_LastUsedEncoder.Value = 0;
        Options_EncoderConvertUseOutputDir.Value = true;
    }
    TPlayListBoxItem Row(const QString& path)
    {
        TPlayListBoxItem item;
        item.FullPathAndFilename = path;
        item.TitleName = "Song";
        item.ArtistName = "Band";
        item.AlbumName = "Live";
        item.TitleAlbumYear = "1999";
        item.TitleAlbumGenre = "Rock";
        // CD index 2 differs from "Track03" on purpose: the track tag "3" and the "03" in the
        // source name follow the file name.
        item.TitleCDIndex = 2;
        return item;
    }
    TempProgramFolder folder;
    UiRecorder ui;
    QWidget owner;
};

TEST_F(PlaylistConvertTest, EachRowKindGoesToTheEngineWithItsProgressWindow)
{
    PlaylistModel list;
    list.append(Row("/cd/dev/sr0/Track03.CDA"));
    list.append(Row("/music/a b.mp3"));
    ConvertPlaylistRows(list, {0, 1}, &owner);
    ASSERT_EQ(g_calls.size(), 2u);

    const ConvertCall& cd = g_calls[0];
    EXPECT_EQ(cd.input, "/cd/dev/sr0/Track03.CDA");
    // Built from the default CD track formatting as artist, album, a backslash, then the two-digit
    // track, artist and title.
    EXPECT_EQ(cd.source, "Band - Live\\03 - Band - Song");
    EXPECT_EQ(cd.dest, "/rec/");
    EXPECT_TRUE(cd.useDest);
    EXPECT_TRUE(cd.keep);
    EXPECT_EQ(cd.encoder, 1);
    EXPECT_EQ(cd.tags.Title, "Song");
    EXPECT_EQ(cd.tags.Track, "3");
    EXPECT_EQ(cd.tags.Year, "1999");
    EXPECT_EQ(cd.caption, "Converting File: ");
    EXPECT_EQ(cd.text1, "Source file: /cd/dev/sr0/Track03.CDA");
    EXPECT_EQ(cd.text2, "Encoder : WAV Writer");
    EXPECT_EQ(cd.text3, "Dest Dir : /rec/");
    EXPECT_TRUE(cd.modal);
    EXPECT_TRUE(cd.cancelSeen);

    const ConvertCall& file = g_calls[1];
    EXPECT_EQ(file.input, "/music/a b.mp3");
    EXPECT_EQ(file.source, "/music/a b.mp3");
    // For a plain file the output-folder setting (false) decides, and source folders are not kept.
    EXPECT_FALSE(file.useDest);
    EXPECT_FALSE(file.keep);
    EXPECT_EQ(file.text1, "Source File: /music/a b.mp3");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(PlaylistConvertTest, NoRowAsksForOne)
{
    PlaylistModel list;
    // Row -1 and an empty row set each show "Please Select a CD Track" once and never call the
    // engine.
    ConvertSelectedFile(list, -1, &owner);
    ConvertPlaylistRows(list, {}, &owner);
    EXPECT_EQ(ui->messageTexts(), QStringList({"Please Select a CD Track", "Please Select a CD Track"}));
    EXPECT_TRUE(g_calls.empty());
}

} // namespace
} // namespace morvex::test
