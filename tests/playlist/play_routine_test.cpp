// The play routine against the fake engine and a scripted list: the order of the engine calls
// around an opening, the ends of the list, failing rows, resume after the current row was
// deleted, requests arriving while a stream connects, and members of compressed files.
#include "playlist/play_routine.h"

#include "core/program_globals.h"
#include "core/settings_store.h"
#include "engine/supported_file_types.h"
#include "playlist/play_row_choice.h"
#include "playlist/playlist_hooks.h"
#include "playlist/playlist_state.h"
#include "playlist/playlist_window_callbacks.h"
#include "playlist/skin_control_calls.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"
#include "tests/support/fake_audio_engine.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"
#include "tests/support/test_input_plugins.h"
#include "tests/support/zip_writer.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace morvex::test {
namespace {

// Short names for the playing options PlaySong takes: back, play the selected or first row, resume
// the paused item, and forward.
constexpr auto kBack = MORVEX_AUDIOVIDEO_API_ofPlayPreviousSong;
constexpr auto kPlay = MORVEX_AUDIOVIDEO_API_ofPlayCurrentSong;
constexpr auto kResume = MORVEX_AUDIOVIDEO_API_ofPlayPausedCurrentSong;
constexpr auto kForward = MORVEX_AUDIOVIDEO_API_ofPlayNextSong;

// Each test plays a PlaylistModel of its own against the fake engine, whose calls are recorded as
// strings; the routine reads and writes process-wide settings, hooks and player state, so SetUp
// puts them in a known state and TearDown restores them for the next test.
class PlayRoutine : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDefaultSettings();
        // Halt is off by default here so a failing row is skipped; the tests of the halting path
        // switch it on themselves.
        Options_PlaylistHaltOnDefectiveFile.Value = false;
        PlaylistHooks = {};
        // Row draws come from the draws script: with it empty every draw is 0, otherwise the front
        // value is taken modulo the bound, so draws {1, 0} with a bound of 2 give 1 and then 0,
        // and no scripted value can fall out of range.
        PlayRowRandom = [this](int32_t bound) { return draws.empty() ? 0 : TakeDraw() % bound; };
        // CurrentSong is cleared so a test cannot pass on a song left by an earlier one.
        CurrentSong = {};
    }
    void TearDown() override
    {
        PlaylistHooks = {};
        SkinControlCalls = {};
        PlaylistWindowCallbacks = {};
        // DrawRandomRow is put back so later code draws rows as the program does.
        PlayRowRandom = DrawRandomRow;
        SetDefaultSettings();
    }

    // Appends one row per path; the path is what list.Text and the engine's OpenFile calls show,
    // and the title is built from the path with a fixed artist.
    void AddRows(const QStringList& paths)
    {
        for (const QString& path : paths) {
            TPlayListBoxItem item;
            item.FullPathAndFilename = path;
            item.TitleName = "Title of " + path;
            item.ArtistName = "Artist";
            list.Append(item);
        }
    }
    // Scripts the engine so that opening this path fails; the first field of a script is the
    // failure flag, as the stream scripts below show with false for a stream that opens and true
    // for one that fails.
    void Fails(const QString& path) { engine.Script(path, {true}); }

    // The files opened, in order.
    QStringList Opened() const
    {
        QStringList files;
        // The prefix "OpenFile " has 9 characters, so mid(9) leaves the path: "OpenFile b.mp3"
        // gives "b.mp3".
        for (const QString& call : engine.CallsStartingWith({"OpenFile "}))
            files << call.mid(9);
        return files;
    }

    int32_t TakeDraw()
    {
        // Only called when draws is not empty, as the lambda in SetUp checks first.
        const int32_t r = draws.front();
        draws.erase(draws.begin());
        return r;
    }

    // Records every engine call as a string in calls, and also keeps the file left open and the
    // errors shown.
    FakeAudioEngine engine;
    PlaylistModel list;
    std::vector<int32_t> draws;
};

TEST_F(PlayRoutine, EngineCallsAroundOneOpening)
{
    // Every effect on, a WAV file being written, sliders the skin hands over.
    Options_EQOnButtonState.Value = true;
    MORVEX_AUDIOVIDEO_API_FadeInOutMsecs = 500;
    Options_EQAutoButtonState.Value = true;
    Options_LastVXDSPState.Value = true;
    MORVEX_AUDIOVIDEO_API_WaveWriterActive = true;
    std::vector<QString> skin;
    // Each slider read returns its control id, so the values sent to the engine below are fixed
    // numbers whatever the defaults are.
    SkinControlCalls.GetControlValue = [](int32_t id) { return id; };
    SkinControlCalls.SetSliderValueAny = [&](int32_t id, int32_t value) {
        skin.push_back(QString("set %1 %2").arg(id).arg(value));
    };
    PlaylistHooks.ClickSkinControl = [&](int32_t id) { skin.push_back(QString("click %1").arg(id)); };
    // The hook is logged into the engine's own call list so its place between SwitchEqualizer on
    // and SwitchFade on can be checked.
    PlaylistHooks.HandEqualizerValuesToEngine = [&] { engine.calls.push_back("equalizer values"); };
    AddRows({"a.mp3", "b.mp3"});
    list.SetSelected(1, true);

    PlaySong(list, kPlay);

    const std::vector<QString> effectsOff = {"SwitchEqualizer off", "SwitchFade off", "SwitchAutoGain off",
                                             "SwitchDSPPlugin off"};
    // The previous item is left first (wave writer detached, resumed, stopped), the effects go off
    // before and again after CloseFile, then the selected row b.mp3 is opened, each effect goes
    // back on with the equalizer values handed over right after the equalizer, the wave writer is
    // attached, and the slider values are sent before Play.
    std::vector<QString> expected = {"DetachWaveWriter", "Resume", "Stop"};
    expected.insert(expected.end(), effectsOff.begin(), effectsOff.end());
    expected.push_back("CloseFile");
    expected.insert(expected.end(), effectsOff.begin(), effectsOff.end());
    expected.insert(expected.end(),
                    {"OpenFile b.mp3", "SwitchEqualizer on", "equalizer values", "SwitchFade on", "SwitchAutoGain on",
                     "SwitchDSPPlugin on", "AttachWaveWriter", "Stop", "SetVolume 29", "SetBalance 31", "SetPitch 33",
                     "SetTempo 54", "SetSampleRate 56", "Play"});
    EXPECT_EQ(engine.calls, expected);
    // The slider sets and the click go to the skin hooks in this order, kept apart from the
    // engine's calls.
    EXPECT_EQ(skin, (std::vector<QString>{"set 35 0", "click 35", "set 171 0"}));
    EXPECT_EQ(list.CurrentIndex(), 1);
    EXPECT_EQ(CurrentSong.FullPathAndFilename, "b.mp3");
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psPlaying);
}

// Only auto gain is switched on: it alone appears, off once before and once after closing and on
// once after opening, so an effect whose setting is off gets no Switch call at all, and no wave
// writer call is made.
TEST_F(PlayRoutine, EffectsWhoseSettingIsOffAreLeftAlone)
{
    Options_EQAutoButtonState.Value = true;
    AddRows({"a.mp3"});
    PlaySong(list, kPlay);
    EXPECT_EQ(engine.CallsStartingWith({"Switch", "AttachWaveWriter", "DetachWaveWriter"}),
              (std::vector<QString>{"SwitchAutoGain off", "SwitchAutoGain off", "SwitchAutoGain on"}));
}

TEST_F(PlayRoutine, SongRecordMarksAndTitles)
{
    int32_t titlesNumber = 0;
    QString titlesSong;
    PlaylistHooks.ShowSongTitles = [&](const TPlayListBoxItem& song, int32_t number) {
        titlesSong = song.FullPathAndFilename;
        titlesNumber = number;
    };
    SetControlValue(DeckForm_PitchImage, 50);
    SetControlValue(EqualizerForm_EQBand10Image, 50);
    TPlayListBoxItem item;
    item.FullPathAndFilename = "c.ogg";
    item.TitleName = "Song";
    item.ArtistName = "Band";
    item.PlaybackStartPos = 12;
    item.PlaybackEndPos = 40;
    item.PitchValue = 250; // a damaged playlist file
    item.EQBandValues[9] = 7;
    AddRows({"a.mp3", "b.mp3"});
    list.Append(item);
    list.SetCurrentIndex(1);

    // Forward from row 1 plays the appended row 2, whose record is copied whole into CurrentSong
    // along with its start and end positions; ShowSongTitles gets the 1-based number 3.
    PlaySong(list, kForward);
    EXPECT_EQ(CurrentSong, item);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_StartPosition, 12);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_EndPosition, 40);
    EXPECT_EQ(titlesSong, "c.ogg");
    EXPECT_EQ(titlesNumber, 3);
    EXPECT_EQ(ProgramTitleText, "Velmora Audio Player v4.0 (Song - Band)     ");
    // Only in advanced mode do the sliders take the song's own values, limited to their range.
    EXPECT_EQ(GetControlValue(DeckForm_PitchImage), 50);

    // In advanced mode the pitch of 250 is limited to 100 and band 10 takes the record's
    // EQBandValues[9] of 7; outside it the sliders keep the 50 set above.
    Options_PlaylistAdvancedMode.Value = true;
    // Back to row 1 so forward picks row 2 again.
    list.SetCurrentIndex(1);
    PlaySong(list, kForward);
    EXPECT_EQ(GetControlValue(DeckForm_PitchImage), 100);
    EXPECT_EQ(GetControlValue(EqualizerForm_EQBand10Image), 7);
}

// The played row becomes the one selected row of its list; only the player's own playlist also
// moves the playlist window's cursor to it.
TEST_F(PlayRoutine, PlayedRowIsSelectedAndOnlyThePlaylistMovesTheWindowsCursor)
{
    std::vector<int> cursor;
    PlaylistWindowCallbacks.ShowItemIndex = [&](int row) { cursor.push_back(row); };
    // The same steps run on a list of the test's and then on PlayListBox(), the player's own; in
    // both, the two earlier selections give way to row 1, but ShowItemIndex is called only once,
    // for the second.
    for (PlaylistModel* played : {&list, &PlayListBox()}) {
        played->Clear();
        for (const QString path : {"a.mp3", "b.mp3", "c.mp3"}) {
            TPlayListBoxItem item;
            item.FullPathAndFilename = path;
            played->Append(item);
        }
        played->SetSelected(0, true);
        played->SetSelected(2, true);
        played->SetCurrentIndex(0);
        PlaySong(*played, kForward);
        EXPECT_EQ(played->SelectedCount(), 1);
        EXPECT_TRUE(played->IsSelected(1));
    }
    EXPECT_EQ(cursor, std::vector<int>{1});
    // PlayListBox() outlives the test, so its rows are removed for later tests.
    PlayListBox().Clear();
}

TEST_F(PlayRoutine, RowsAtTheEndsOfTheList)
{
    struct Case {
        const char* name;
        MORVEX_AUDIOVIDEO_API_PlayingOption option;
        int32_t current;
        bool repeat;
        QString opened;
        bool plays;
    };
    // Forward from the last row without repeat still opens row 0 but leaves it stopped; back from
    // row 0 wraps to the last row without needing repeat.
    const Case cases[] = {
        {"forward on the last row without repeat loads row 0, stopped", kForward, 2, false, "a.mp3", false},
        {"forward on the last row with repeat plays row 0", kForward, 2, true, "a.mp3", true},
        {"back on row 0 plays the last row", kBack, 0, false, "c.mp3", true},
        {"forward in the middle", kForward, 0, false, "b.mp3", true},
    };
    AddRows({"a.mp3", "b.mp3", "c.mp3"});
    for (const Case& c : cases) {
        // The rows are shared by all cases; clearing the calls and setting the current row and
        // repeat keeps each case on its own.
        engine.calls.clear();
        list.SetCurrentIndex(c.current);
        Options_RepeatButtonState.Value = c.repeat;
        PlaySong(list, c.option);
        EXPECT_EQ(Opened(), QStringList{c.opened}) << c.name;
        EXPECT_EQ(engine.Count("Play"), c.plays ? 1 : 0) << c.name;
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState,
                  c.plays ? MORVEX_AUDIOVIDEO_API_psPlaying : MORVEX_AUDIOVIDEO_API_psStopped)
            << c.name;
        // openFile shows the item left open, which in the stopped case is still row 0.
        EXPECT_EQ(engine.openFile, c.opened) << c.name;
    }
}

TEST_F(PlayRoutine, EmptyListStopsThePreviousItemAndKeepsTheIndex)
{
    list.SetCurrentIndex(3);
    // On an empty list forward still leaves the previous item (Resume, Stop, CloseFile) and sets
    // the index to 0, as the row choice for forward does, though no row exists; kPlay then finds
    // no row at all, makes no engine call and leaves the index at -1.
    PlaySong(list, kForward);
    EXPECT_EQ(engine.calls, (std::vector<QString>{"Resume", "Stop", "CloseFile"}));
    EXPECT_EQ(list.CurrentIndex(), 0);
    engine.calls.clear();
    PlaySong(list, kPlay); // no row at all: nothing happens
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(list.CurrentIndex(), -1);
}

TEST_F(PlayRoutine, FailingRowsAreSkippedOnceEachWithHaltOff)
{
    Options_EQOnButtonState.Value = true;
    MORVEX_AUDIOVIDEO_API_WaveWriterActive = true;
    AddRows({"a.mp3", "bad1.mp3", "bad2.mp3", "d.mp3"});
    Fails("bad1.mp3");
    Fails("bad2.mp3");
    list.SetCurrentIndex(0);
    PlaySong(list, kForward);

    // With halt off each failing row is opened once and skipped, and the equalizer and wave writer
    // are switched on and attached only once, for d.mp3 that plays; no engine error is shown.
    EXPECT_EQ(Opened(), (QStringList{"bad1.mp3", "bad2.mp3", "d.mp3"}));
    EXPECT_EQ(list.CurrentIndex(), 3);
    EXPECT_EQ(CurrentSong.FullPathAndFilename, "d.mp3");
    EXPECT_EQ(engine.Count("SwitchEqualizer on"), 1);
    EXPECT_EQ(engine.Count("AttachWaveWriter"), 1);
    EXPECT_EQ(engine.Count("Play"), 1);
    EXPECT_TRUE(engine.errorsShown.isEmpty());
    EXPECT_EQ(engine.openFile, "d.mp3");
}

TEST_F(PlayRoutine, FailingLastRowWrapsToRowZeroAndStopsWithoutRepeat)
{
    AddRows({"a.mp3", "b.mp3", "bad.mp3"});
    Fails("bad.mp3");
    list.SetCurrentIndex(1);
    PlaySong(list, kForward);
    // bad.mp3 is the last row, so the next untried row is row 0, reached by passing the end: it is
    // opened but not played, since repeat is off.
    EXPECT_EQ(Opened(), (QStringList{"bad.mp3", "a.mp3"}));
    EXPECT_EQ(engine.Count("Play"), 0);
    EXPECT_EQ(list.CurrentIndex(), 0);
}

TEST_F(PlayRoutine, FailingRowHaltsWithHaltOn)
{
    Options_PlaylistHaltOnDefectiveFile.Value = true;
    Options_EQOnButtonState.Value = true;
    AddRows({"a.mp3", "bad.mp3", "c.mp3"});
    Fails("bad.mp3");
    list.SetCurrentIndex(0);
    PlaySong(list, kForward);

    // With halt on the engine is told to show its errors, bad.mp3 is the only file opened and its
    // error is shown, and the failed row stays current and in CurrentSong with nothing playing;
    // the equalizer was still switched on once.
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_ShowEngineErrors);
    EXPECT_EQ(Opened(), QStringList{"bad.mp3"});
    EXPECT_EQ(engine.errorsShown, QStringList{"bad.mp3"});
    EXPECT_EQ(list.CurrentIndex(), 1);
    EXPECT_EQ(CurrentSong.FullPathAndFilename, "bad.mp3");
    EXPECT_EQ(engine.Count("Play"), 0);
    EXPECT_EQ(engine.Count("SwitchEqualizer on"), 1);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psStopped);
}

TEST_F(PlayRoutine, ListWhereEveryRowFailsEndsStopped)
{
    AddRows({"x.mp3", "y.mp3", "z.mp3"});
    for (const char* path : {"x.mp3", "y.mp3", "z.mp3"})
        Fails(path);
    // Each of the three rows is opened once in both orders, even with repeat on, and the request
    // ends stopped with the media type left unsupported; the opened names are sorted because the
    // shuffled order follows the draws, which the fixture reduces modulo each bound.
    for (bool shuffle : {false, true}) {
        engine.calls.clear();
        Options_ShuffleButtonState.Value = shuffle;
        Options_RepeatButtonState.Value = true;
        draws = {1, 0, 1, 0};
        list.SetCurrentIndex(0);
        PlaySong(list, kForward);
        QStringList opened = Opened();
        EXPECT_EQ(opened.size(), 3) << shuffle;
        opened.sort();
        EXPECT_EQ(opened, (QStringList{"x.mp3", "y.mp3", "z.mp3"})) << shuffle;
        EXPECT_EQ(engine.Count("Play"), 0);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psStopped);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MediaType, MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE);
        // CurrentSong matches whatever row ended current, whichever order the rows were tried in.
        EXPECT_EQ(CurrentSong.FullPathAndFilename, list.Text(list.CurrentIndex()));
    }
}

TEST_F(PlayRoutine, ResumeAfterTheCurrentRowWasDeletedWhilePaused)
{
    AddRows({"a.mp3", "b.mp3"});
    list.SetCurrentIndex(0);
    PlaySong(list, kForward);
    MORVEX_AUDIOVIDEO_API_Pause();
    // Removing the playing row b.mp3 leaves no current row, which the ASSERT below makes sure of
    // before resuming.
    list.Remove(1);
    ASSERT_EQ(list.CurrentIndex(), -1);
    engine.calls.clear();

    // Resume sends only Resume: no row is chosen and nothing is closed, so b.mp3 stays open and
    // plays.
    PlaySong(list, kResume);
    EXPECT_EQ(engine.calls, std::vector<QString>{"Resume"});
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psPlaying);
    EXPECT_EQ(engine.openFile, "b.mp3");
}

TEST_F(PlayRoutine, ResumeNeitherReopensNorMovesTheRow)
{
    AddRows({"a.mp3", "b.mp3"});
    list.SetSelected(0, true);
    list.SetCurrentIndex(1);
    // The selected row 0 is ignored by resume, which sends nothing but Resume and keeps row 1
    // current.
    PlaySong(list, kResume);
    EXPECT_EQ(engine.calls, std::vector<QString>{"Resume"});
    EXPECT_EQ(list.CurrentIndex(), 1);
}

TEST_F(PlayRoutine, NewestRequestWinsWhileAStreamConnects)
{
    // Forward is pressed while the station of row 0 still connects: the connecting item is left
    // (closed) by the newer request, which plays row 1; the first request then ends at once.
    Options_EQOnButtonState.Value = true;
    AddRows({"http://radio.example/live", "b.mp3"});
    bool nestedRan = false;
    // The callback runs while the engine is opening the stream, so the nested forward request
    // starts before the outer kPlay request returns.
    engine.Script("http://radio.example/live", {false, MORVEX_AUDIOVIDEO_API_mtShoutcastStream, 1, [&] {
                                                    nestedRan = true;
                                                    PlaySong(list, kForward);
                                                }});
    PlaySong(list, kPlay);

    ASSERT_TRUE(nestedRan);
    EXPECT_EQ(Opened(), (QStringList{"http://radio.example/live", "b.mp3"}));
    // Play is the last call and comes once, and the equalizer goes on once: the outer request adds
    // no call once the nested one has played.
    EXPECT_EQ(engine.calls.back(), "Play");
    EXPECT_EQ(engine.Count("Play"), 1);
    EXPECT_EQ(engine.Count("SwitchEqualizer on"), 1);
    EXPECT_EQ(list.CurrentIndex(), 1);
    EXPECT_EQ(CurrentSong.FullPathAndFilename, "b.mp3");
    // The newer request closed the connecting item before it opened its own.
    const auto open = std::find(engine.calls.begin(), engine.calls.end(), "OpenFile b.mp3");
    EXPECT_NE(std::find(engine.calls.begin(), open, "CloseFile"), open);
}

TEST_F(PlayRoutine, ResumeWhileAStreamConnectsIsIgnored)
{
    AddRows({"http://radio.example/live"});
    engine.Script("http://radio.example/live",
                  {false, MORVEX_AUDIOVIDEO_API_mtShoutcastStream, 1, [&] { PlaySong(list, kResume); }});
    PlaySong(list, kPlay);
    EXPECT_EQ(engine.Count("Resume"), 1); // the leaving step's only
    EXPECT_EQ(engine.calls.back(), "Play");
}

TEST_F(PlayRoutine, RowsRemovedWhileAFailingStreamConnectsEndTheRequest)
{
    AddRows({"http://radio.example/live", "b.mp3"});
    engine.Script("http://radio.example/live",
                  {true, MORVEX_AUDIOVIDEO_API_mtShoutcastStream, 1, [&] { list.Clear(); }});
    PlaySong(list, kPlay);
    EXPECT_EQ(Opened(), QStringList{"http://radio.example/live"});
    EXPECT_EQ(engine.Count("Play"), 0);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psStopped);
}

// Adds the zip test plug-in and registers .zip as compressed files read by it and .mp3 as a stream
// type, so archive member paths resolve to the plug-in; folder gives the program folder that holds
// tempunzipped.
class PlayRoutineArchives : public PlayRoutine {
protected:
    void SetUp() override
    {
        PlayRoutine::SetUp();
        // An ASSERT in SetUp stops the test if the plug-in failed to load.
        ASSERT_TRUE(plugins.Loaded());
        AddSupportedFileType(".zip", MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES, "libvxinput_testzip.so", "1",
                             "Zip archives (*.zip)");
        AddSupportedFileType(".mp3", MORVEX_AUDIOVIDEO_API_mtStream, "libbass.so", "1", "MP3 (*.mp3)");
    }

    TempProgramFolder folder;
    TestInputPlugins plugins{{"testzip"}};
};

TEST_F(PlayRoutineArchives, MemberIsUnpackedByItsNameAndOnlyThatFileRemoved)
{
    const QString archive = folder.File("music.zip");
    ASSERT_TRUE(WriteZip(archive, {ZipFile("album/song.mp3", "audio")}));
    // The member sits in the folder album inside the archive, yet it is unpacked to tempunzipped
    // under its file name alone.
    const QString unpacked = folder.File("tempunzipped/song.mp3");
    // A file of the user's in the unpacking folder, played as a row of its own.
    QDir().mkpath(folder.File("tempunzipped"));
    const QString usersFile = folder.File("tempunzipped/mine.mp3");
    QFile(usersFile).open(QIODevice::WriteOnly);
    AddRows({archive + "/album/song.mp3", usersFile, "c.mp3"});

    // The engine opens the unpacked copy while CurrentSong keeps the archive path of the row.
    PlaySong(list, kPlay);
    EXPECT_EQ(Opened(), QStringList{unpacked});
    EXPECT_TRUE(QFile::exists(unpacked));
    EXPECT_EQ(CurrentSong.FullPathAndFilename, archive + "/album/song.mp3");

    // Moving off the member deletes its unpacked copy.
    PlaySong(list, kForward);
    EXPECT_FALSE(QFile::exists(unpacked));
    PlaySong(list, kForward);
    EXPECT_TRUE(QFile::exists(usersFile)); // left, but never unpacked by the player
}

TEST_F(PlayRoutineArchives, AMemberPastThePluginsBoundFailsWithTheReason)
{
    // The test plug-in refuses members over 1 MiB as too large.
    const QString archive = folder.File("music.zip");
    // 2 << 20 bytes is 2 MiB, twice the plug-in's 1 MiB bound.
    ASSERT_TRUE(WriteZip(archive, {ZipFile("big.mp3", QByteArray(2 << 20, '\0'))}));
    const QString unpacked = folder.File("tempunzipped/big.mp3");
    AddRows({archive + "/big.mp3", "c.mp3"});
    Fails(unpacked); // as a missing file does
    for (const bool halt : {true, false}) {
        SCOPED_TRACE(halt);
        UiRecorder ui;
        engine.calls.clear();
        Options_PlaylistHaltOnDefectiveFile.Value = halt;
        // A copy left from before is not what plays.
        QDir().mkpath(folder.File("tempunzipped"));
        WriteAll(unpacked, "stale");

        // With no current row and no selection kPlay takes row 0, the archive member, on each
        // pass.
        list.SetCurrentIndex(-1);
        PlaySong(list, kPlay);
        // The stale copy is gone after the failed unpack under either halt setting.
        EXPECT_FALSE(QFile::exists(unpacked));
        if (halt) {
            EXPECT_EQ(Opened(), QStringList{unpacked});
            // The plug-in's reason reaches the message box together with the row's archive path.
            EXPECT_EQ(ui->MessageTexts(),
                      QStringList{"Can't unpack " + archive
                                  + "/big.mp3\r\n(Error Message: the member is too large to unpack)"});
            EXPECT_TRUE(engine.errorsShown.isEmpty()); // one box, with the reason
            EXPECT_EQ(engine.Count("Play"), 0);
        } else {
            // Skipped as any file that cannot be opened is.
            EXPECT_EQ(Opened(), (QStringList{unpacked, "c.mp3"}));
            EXPECT_TRUE(ui->MessageTexts().isEmpty());
        }
    }
}

TEST_F(PlayRoutineArchives, MemberThatIsNoFileNameIsNotUnpacked)
{
    const QString archive = folder.File("music.zip");
    ASSERT_TRUE(WriteZip(archive, {ZipFile("song.mp3", "audio")}));
    AddRows({archive + "/album/..", "b.mp3"});
    // album/.. names no file, so the engine is handed the row's path as it is and nothing is
    // written into tempunzipped.
    PlaySong(list, kPlay);
    EXPECT_EQ(Opened(), QStringList{archive + "/album/.."});
    EXPECT_TRUE(QDir(folder.File("tempunzipped")).isEmpty());
}

} // namespace
} // namespace morvex::test
