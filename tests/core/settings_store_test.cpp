// The settings store against real files in a temporary program folder.
#include "core/program_paths.h"
#include "core/settings_store.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace morvex;
using morvex::test::ReadAll;
using morvex::test::TempProgramFolder;
using morvex::test::UiRecorder;
using morvex::test::WriteAll;

namespace {

// The file a save writes right after SetDefaultSettings: every key, in file order, with its
// default (Booleans as 1/0; the skin name still empty; the recordings folder not yet filled in).
const char* const kDefaultFile =
    "[Settings]\n"
    "Options_SkinToBeLoaded=\n"
    "Options_SongsDir=\n"
    "Options_MinimizeToTrayState=0\n"
    "Options_StayOnTopState=0\n"
    "Options_PlaylistAddSubDirectories=1\n"
    "Options_ApplicationTitleScrolling=0\n"
    "Options_PlaylistHaltOnDefectiveFile=1\n"
    "Options_PlaylistAdvancedMode=0\n"
    "Options_ShowSplashScreen=1\n"
    "Options_EnableWideHotkeysSupport=0\n"
    "Options_ScreenSaverState=1\n"
    "Options_UsefreedbSupportState=1\n"
    "Options_freedbUserEmail=morvex4user@example.org\n"
    "Options_freedbLastUsedServer=0\n"
    "Options_LastUsedEncoder=0\n"
    "Options_EncoderOutputFile=recordedfile\n"
    "Options_RecordingOutputDir=\n"
    "Options_CDTracksFormatting=%02 - %03\\%09 - %02 - %01\n"
    "Options_EncoderConvertUseOutputDir=1\n"
    "Options_RecordingSourceInput=0\n"
    "Options_RecordingSamplingRate=44100\n"
    "Options_RecordingChannels=2\n"
    "Options_DeckLeft=100\n"
    "Options_DeckTop=170\n"
    "Options_BalanceButtonCurrValue=50\n"
    "Options_PitchButtonCurrValue=50\n"
    "Options_VolumeButtonCurrValue=78\n"
    "Options_NonInterpolatedMixingState=0\n"
    "Options_DSPSamplingRate=48000\n"
    "Options_CDPlaybackMethod=0\n"
    "Options_BufferLength=500\n"
    "Options_FadeIn_Out_Msecs=0\n"
    "Options_RampingMode=1\n"
    "Options_SurroundMode=0\n"
    "Options_MODPlaybackMode=0\n"
    "Options_MODPanSeperationLevel=50\n"
    "Options_RepeatButtonState=0\n"
    "Options_ShuffleButtonState=0\n"
    "Options_ShowTimeMode=0\n"
    "Options_SongArtistWindowTextEffect=1\n"
    "Options_SongTitleWindowTextEffect=1\n"
    "Options_DeckCurrentVisualEffect=7\n"
    "Options_EQVisibleState=1\n"
    "Options_EQLeft=400\n"
    "Options_EQTop=170\n"
    "Options_EQTempoButton=50\n"
    "Options_EQSampleRateButton=50\n"
    "Options_EQPreAmpButtonCurrValue=50\n"
    "Options_EQBandButton1CurrValue=50\n"
    "Options_EQBandButton2CurrValue=50\n"
    "Options_EQBandButton3CurrValue=50\n"
    "Options_EQBandButton4CurrValue=50\n"
    "Options_EQBandButton5CurrValue=50\n"
    "Options_EQBandButton6CurrValue=50\n"
    "Options_EQBandButton7CurrValue=50\n"
    "Options_EQBandButton8CurrValue=50\n"
    "Options_EQBandButton9CurrValue=50\n"
    "Options_EQBandButton10CurrValue=50\n"
    "Options_EQCurrentVisualEffect=7\n"
    "Options_EQVisualEffectsVolLevelState=1\n"
    "Options_EQOnButtonState=0\n"
    "Options_EQAutoButtonState=0\n"
    "Options_PLVisibleState=1\n"
    "Options_PLLeft=100\n"
    "Options_PLTop=300\n"
    "Options_PLWidth=300\n"
    "Options_PLHeight=130\n"
    "Options_PlayListBoxDrawMethod=2\n"
    "Options_PlayListBoxShowCounter=1\n"
    "Options_PlayListBoxCurrentSongIndex=0\n"
    "Options_VisExVisibleState=1\n"
    "Options_VisExLeft=400\n"
    "Options_VisExTop=300\n"
    "Options_VisExWidth=300\n"
    "Options_VisExHeight=130\n"
    "Options_DBVisibleState=1\n"
    "Options_DBLeft=100\n"
    "Options_DBTop=430\n"
    "Options_DBWidth=600\n"
    "Options_DBHeight=260\n"
    "Options_VisExCurrentPluginName=default/SoniqueVisTemplates.svp\n"
    "Options_VXDSPCurrentPluginName=None\n"
    "Options_LastVXDSPState=0\n"
    "Options_Lib_ColumnsOrderString=14,1,2,3,9,4,5,6,7,8,10,11,12,13,15,\n"
    "Options_Lib_IndexColRecWidth=48\n"
    "Options_Lib_ArtistNameColRecWidth=98\n"
    "Options_Lib_AlbumNameColRecWidth=95\n"
    "Options_Lib_TitleNameColRecWidth=140\n"
    "Options_Lib_TitleAlbumGenreColRecWidth=0\n"
    "Options_Lib_TitleAlbumYearColRecWidth=0\n"
    "Options_Lib_TitleCDIndexColRecWidth=0\n"
    "Options_Lib_FilenameColRecWidth=0\n"
    "Options_Lib_FileExtensionColRecWidth=0\n"
    "Options_Lib_FilePlaybackLengthColRecWidth=43\n"
    "Options_Lib_FileSizeColRecWidth=0\n"
    "Options_Lib_FileDateColRecWidth=0\n"
    "Options_Lib_TitleRatingColRecWidth=0\n"
    "Options_Lib_CDDB_IDColRecWidth=0\n"
    "Options_Lib_DisplayArtWorkColRecWidth=119\n"
    "Options_Lib_FullPathAndFilenameColRecWidth=0\n"
    "Options_UpdateCheckAddress=\n";

// A settings file with every key away from its default, written in file order.
QByteArray NonDefaultFile()
{
    // Resets the settings first so that every r.Default read below is the start-up default,
    // whatever an earlier test left in the records.
    SetDefaultSettings();
    QByteArray text = "[Settings]\n";
    // n numbers the settings from 1 in the order ForEachSetting visits them, which is the file
    // order, so each line gets a value no other line has. For example, Options_CDTracksFormatting
    // is the 18th, giving "value 18 a\b,c,", and Options_DeckLeft is the 23rd, giving 100 + 3 + 23
    // = 126.
    int n = 0;
    auto line = [&](const QString& key, const QString& value) { text += (key + "=" + value + "\n").toUtf8(); };
    // The generic lambda is called once per record; strings get a numbered text with a backslash
    // and commas, integers their default shifted by 3 + n, and every other record is written as
    // the opposite of its default, 1 or 0.
    ForEachSetting([&](auto& r) {
        ++n;
        using R = std::decay_t<decltype(r)>;
        // if constexpr keeps each branch compiled only for its own record type, since r.Default is
        // a QString in one branch and a number in another.
        if constexpr (std::is_same_v<R, SettingsVariableStringRecord>)
            line(r.Key, "value " + QString::number(n) + " a\\b,c,");
        else if constexpr (std::is_same_v<R, SettingsVariableIntegerRecord>)
            line(r.Key, QString::number(r.Default + 3 + n));
        else
            line(r.Key, r.Default ? "0" : "1");
    });
    return text;
}

// The settings live in records shared by every test, so SetUp resets them to their defaults before
// each one.
class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultSettings(); }
    TempProgramFolder folder;
    UiRecorder ui;
    // The settings file that SaveDefaultSettingsFile writes and LoadDefaultSettingsFile reads,
    // inside the temporary program folder.
    QString File() const { return folder.File("morvex4.ini"); }
};

} // namespace

TEST_F(SettingsStore, SaveAfterDefaultsWritesEveryKeyInOrder)
{
    // The defaults have just been set by SetUp, so this save writes one line per key into a file
    // that did not exist.
    SaveDefaultSettingsFile();
    EXPECT_EQ(ReadAll(File()), QByteArray(kDefaultFile));
    EXPECT_TRUE(ui->messages.empty());
    int count = 0;
    ForEachSetting([&](const auto& r) {
        ++count;
        EXPECT_EQ(r.Section, "Settings");
    });
    // 101 keys, all in the Settings section, matching the key lines of kDefaultFile.
    EXPECT_EQ(count, 101);
    // The skin's Default differs from the empty value the save just wrote; the load test below
    // shows a key missing from the file getting this Default.
    EXPECT_EQ(Options_SkinToBeLoaded.Default, "Default");
}

TEST_F(SettingsStore, FirstStartWithoutFileGivesDefaults)
{
    Options_DeckLeft.Value = 5; // a key the file lacks takes its default, whatever it held
    LoadDefaultSettingsFile();
    EXPECT_FALSE(QFile::exists(File())); // loading never creates the file
    EXPECT_EQ(Options_SkinToBeLoaded.Value, "Default");
    EXPECT_EQ(Options_DeckLeft.Value, 100);
    // The recordings folder is written empty by the save but filled in on load as the program
    // folder plus "recordedfiles"; an empty value in the file gets the same treatment (see
    // UnreadableValuesAndCorrections), unlike Options_SongsDir.
    EXPECT_EQ(Options_RecordingOutputDir.Value, ProgramFolder() + "recordedfiles");
    EXPECT_TRUE(Options_VisExVisibleState.Value);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SettingsStore, NonDefaultFileRoundTripsIdenticallyAndKeepsOtherSections)
{
    // The other sections hold a comment, a value with spaces around it, a line without "=", an
    // empty line and a value that itself holds "=", all of which must survive the save byte for
    // byte.
    const QByteArray before =
        "; search histories of the two search dialogs\n"
        "[PLSearchHistory]\n"
        "Item0 = first  \n"
        "weird line without equals\n"
        "\n";
    const QByteArray after =
        "[CDDBSearchHistory]\n"
        "item1=x=y\n";
    const QByteArray content = before + NonDefaultFile() + after;
    WriteAll(File(), content);

    // Resetting again makes every checked value come from the file rather than from what
    // NonDefaultFile set up.
    SetDefaultSettings();
    LoadDefaultSettingsFile();
    EXPECT_EQ(Options_CDTracksFormatting.Value, "value 18 a\\b,c,");
    EXPECT_EQ(Options_Lib_ColumnsOrderString.Value, "value 84 a\\b,c,");
    EXPECT_EQ(Options_DeckLeft.Value, 100 + 3 + 23);
    // Its default is 1, so NonDefaultFile wrote 0.
    EXPECT_FALSE(Options_ShowSplashScreen.Value);
    EXPECT_FALSE(Options_VisExVisibleState.Value);

    SaveDefaultSettingsFile();
    // Nothing was changed since the load, so the whole file, foreign sections included, comes back
    // unchanged.
    EXPECT_EQ(ReadAll(File()), content);

    // A changed value rewrites its own line only.
    Options_DeckLeft.Value = 1;
    SaveDefaultSettingsFile();
    QByteArray expected = content;
    // 126 is the value NonDefaultFile gave Options_DeckLeft (default 100, plus 3, plus its place
    // 23).
    expected.replace("Options_DeckLeft=126\n", "Options_DeckLeft=1\n");
    EXPECT_EQ(ReadAll(File()), expected);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SettingsStore, VisualsScreenFollowsTheEffectCanvasesOnlyWhenTheFileIsSilent)
{
    // When the file has no Options_VisExVisibleState, the screen is shown if either effect is 7
    // (rows one to three); when the file has the key, its value wins whatever the effects are
    // (rows four and five).
    struct {
        const char* lines;
        bool shown;
    } cases[] = {
        {"Options_DeckCurrentVisualEffect=3\nOptions_EQCurrentVisualEffect=2\n", false},
        {"Options_DeckCurrentVisualEffect=7\nOptions_EQCurrentVisualEffect=2\n", true},
        {"Options_DeckCurrentVisualEffect=3\nOptions_EQCurrentVisualEffect=7\n", true},
        {"Options_DeckCurrentVisualEffect=7\nOptions_EQCurrentVisualEffect=7\nOptions_VisExVisibleState=0\n", false},
        {"Options_DeckCurrentVisualEffect=1\nOptions_EQCurrentVisualEffect=1\nOptions_VisExVisibleState=1\n", true},
    };
    for (const auto& c : cases) {
        WriteAll(File(), QByteArray("[Settings]\n") + c.lines);
        // Each case starts from the defaults, so nothing carries over from the previous file.
        SetDefaultSettings();
        LoadDefaultSettingsFile();
        EXPECT_EQ(Options_VisExVisibleState.Value, c.shown) << c.lines;
    }
}

TEST_F(SettingsStore, UnreadableValuesAndCorrections)
{
    // The section and key are spelled in lower case here, yet they are still read.
    WriteAll(File(),
             "[settings]\n"
             "options_showsplashscreen=yes\n"
             "Options_StayOnTopState=10\n"
             "Options_PlaylistAddSubDirectories=\n"
             "Options_DeckLeft=abc\n"
             "Options_DeckTop=$10\n"
             "Options_EQLeft= -12 \n"
             "Options_EQTop=99999999999\n"
             "Options_RecordingOutputDir=\n"
             "Options_RecordingSamplingRate=0\n"
             "Options_RecordingChannels=-1\n"
             "Options_SongsDir=\n");
    Options_SongsDir.Default = "not used"; // an empty value in the file is a value
    LoadDefaultSettingsFile();
    // "yes" is not read as true; the value becomes false, not the default of 1.
    EXPECT_FALSE(Options_ShowSplashScreen.Value);
    // Any nonzero number reads as true.
    EXPECT_TRUE(Options_StayOnTopState.Value);
    EXPECT_TRUE(Options_PlaylistAddSubDirectories.Value); // empty: default
    EXPECT_EQ(Options_DeckLeft.Value, 100);
    EXPECT_EQ(Options_DeckTop.Value, 170); // not decimal
    // The spaces around -12 are ignored.
    EXPECT_EQ(Options_EQLeft.Value, -12);
    // 99999999999 does not fit in 32 bits, so the default 170 is kept.
    EXPECT_EQ(Options_EQTop.Value, 170); // beyond 32 bits
    EXPECT_EQ(Options_SongsDir.Value, "");
    EXPECT_EQ(Options_RecordingOutputDir.Value, ProgramFolder() + "recordedfiles");
    // A sampling rate of 0 and -1 channels are replaced by their defaults, 44100 and 2, and the
    // save below writes these corrected values.
    EXPECT_EQ(Options_RecordingSamplingRate.Value, 44100);
    EXPECT_EQ(Options_RecordingChannels.Value, 2);

    SaveDefaultSettingsFile();
    const QByteArray saved = ReadAll(File());
    EXPECT_TRUE(saved.contains("Options_RecordingSamplingRate=44100\n"));
    EXPECT_TRUE(saved.contains("Options_RecordingChannels=2\n"));
    // The save rewrites the line it read from, with the value from ShowSplashScreen, instead of
    // adding a line in the usual spelling.
    EXPECT_TRUE(saved.contains("options_showsplashscreen=0\n")); // the key keeps its spelling
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SettingsStore, LineBreaksNeverReachTheFile)
{
    // The value tries to end its line and open a section of its own holding another key.
    Options_SongsDir.Value = "/music\r\n[Evil]\nOptions_DeckLeft=1";
    SaveDefaultSettingsFile();
    const QByteArray saved = ReadAll(File());
    // Every CR and LF is dropped from the value, so the rest stays on the SongsDir line.
    EXPECT_TRUE(saved.contains("Options_SongsDir=/music[Evil]Options_DeckLeft=1\n"));
    // 102 line ends: the section header plus one line per key, so no extra line appeared.
    EXPECT_EQ(saved.count("\n"), 102);
    SetDefaultSettings();
    LoadDefaultSettingsFile();
    // Options_DeckLeft keeps its default, so the text inside SongsDir never became a key.
    EXPECT_EQ(Options_DeckLeft.Value, 100);
    EXPECT_EQ(Options_SongsDir.Value, "/music[Evil]Options_DeckLeft=1");
}

TEST_F(SettingsStore, AFileThatCannotBeWrittenIsReported)
{
    // Writing happens when the ini object is freed. (A settings file that cannot be read is
    // damaged_settings_file_test's.)
    const QString nowhere = folder.File("missing/folder/x.ini");
    std::shared_ptr<IniFile> ini;
    // The folders of the path do not exist, so the write cannot succeed and the error names the
    // full path.
    SaveSettingsToINIFile(ini, nowhere);
    EXPECT_EQ(ui->MessageTexts(), QStringList{"Close_File Error: " + nowhere});
    // The call leaves the shared pointer empty.
    EXPECT_FALSE(ini);
}
