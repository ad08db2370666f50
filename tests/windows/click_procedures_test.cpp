// The click procedures on the running program with the fake engine: the transport as a table,
// the time and text windows' cycles, the level meters, the visuals toggle on either canvas, the
// record button, the playlist's save and load dialogs and the playing row's slider values.
#include "engine/audio_engine_interface.h"
#include "playlist/playlist_editor_form.h"
#include "playlist/playlist_operations.h"
#include "playlist/playlist_state.h"
#include "skin/player_display_state.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_table.h"
#include "skin/skin_mouse_state.h"
#include "skin/skin_window_operations.h"
#include "tests/windows/running_program.h"
#include "windows/equalizer_form.h"
#include "windows/playlist_file_dialogs.h"
#include "windows/visuals_screen_form.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace morvex;

namespace {

// Appends one playlist row per name, in the given order, with only the full path set and every
// other field of the item left at its default.
void AddRows(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        TPlayListBoxItem item;
        item.FullPathAndFilename = QString::fromLatin1(name);
        AddPlaylistItem(PlayListBox(), item);
    }
}

// Reads the deck's status window text, so a case can check that what the player shows agrees with
// the engine state it reached.
QString Status()
{
    return GetControlText(DeckForm_PlayerStatusWindow);
}

} // namespace

// Table-driven test: each case rebuilds the same three-row playlist, runs its setup steps, then
// runs one action and checks the engine calls it made, the engine state, the status text and the
// paused flag together.
TEST(ClickProcedures, TransportKeepsEngineAndDisplayInStep)
{
    // Each step's value is the id of the control it names, so a step is handed straight to
    // RunControlClickProcedure as that control and the table reads as button names.
    enum Step {
        Back = DeckForm_BackwardButton,
        Play = DeckForm_PlayButton,
        Pause = DeckForm_PauseButton,
        Stop = DeckForm_StopButton,
        Next = DeckForm_ForwardButton,
        Seek = DeckForm_PosBarImage,
        FSSeek = FullScreenForm_FSPosBarImage
    };
    struct Case {
        const char* name;
        std::vector<Step> before;
        Step action;
        QStringList logged; // which engine calls the expectation covers
        // The calls expected, in order, once the fake's log is filtered down to the prefixes in
        // logged; an empty list would mean the action made none of them.
        std::vector<QString> calls;
        MORVEX_AUDIOVIDEO_API_CurrentAudioPlayerStateOptions state;
        QString status;
        bool paused;
    };
    // Prefixes for the cases that stay on the same song; next and back cases filter on OpenFile
    // instead, since what they show is which row's file was opened.
    const QStringList transport{"Pause", "Resume", "Stop", "SetPosition"};
    // One case a line, as a table reads; the formatter would give each field a line.
    // clang-format off
    const Case cases[] = {
        {"pause while playing pauses", {Play}, Pause, transport, {"Pause"}, MORVEX_AUDIOVIDEO_API_psPaused, "Paused", true},
        {"pause twice resumes", {Play, Pause}, Pause, transport, {"Resume"}, MORVEX_AUDIOVIDEO_API_psPlaying, "Playing", false},
        {"play while paused resumes", {Play, Pause}, Play, transport, {"Resume"}, MORVEX_AUDIOVIDEO_API_psPlaying, "Playing", false},
        {"stop shows Stopped", {Play}, Stop, transport, {"Stop"}, MORVEX_AUDIOVIDEO_API_psStopped, "Stopped", false},
        {"stop while paused ends the pause", {Play, Pause}, Stop, transport, {"Stop"}, MORVEX_AUDIOVIDEO_API_psStopped, "Stopped", false},
        {"seeking while stopped goes to 0", {Play, Stop}, Seek, transport, {"SetPosition 0"}, MORVEX_AUDIOVIDEO_API_psStopped, "Stopped", false},
        {"seeking while playing", {Play}, Seek, transport, {"SetPosition 40"}, MORVEX_AUDIOVIDEO_API_psPlaying, "Playing", false},
        {"seeking while paused stays paused", {Play, Pause}, Seek, transport, {"SetPosition 40", "Pause"}, MORVEX_AUDIOVIDEO_API_psPaused, "Paused", true},
        {"the full-screen bar seeks by its own slider", {Play, Pause}, FSSeek, transport, {"SetPosition 70", "Pause"}, MORVEX_AUDIOVIDEO_API_psPaused, "Paused", true},
        {"next plays the next row", {Play}, Next, {"OpenFile"}, {"OpenFile /m/b.wav"}, MORVEX_AUDIOVIDEO_API_psPlaying, "Playing", false},
        {"back plays the previous row", {Play, Next}, Back, {"OpenFile"}, {"OpenFile /m/a.wav"}, MORVEX_AUDIOVIDEO_API_psPlaying, "Playing", false},
        {"next while paused plays unpaused", {Play, Pause}, Next, {"OpenFile"}, {"OpenFile /m/b.wav"}, MORVEX_AUDIOVIDEO_API_psPlaying, "Playing", false},
        {"next past the last row without repeat loads the first, stopped", {Play, Next, Next}, Next, {"OpenFile"}, {"OpenFile /m/a.wav"}, MORVEX_AUDIOVIDEO_API_psStopped, "Stopped", false},
    };
    // clang-format on
    test::RunningProgram program;
    // Example, the last case: Play opens a.wav, two Nexts reach c.wav, and a third Next wraps to
    // a.wav but leaves the player stopped, because repeat is off.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same state: the rows are rebuilt, the first row is current
        // and Stop clears any pause, position or state left by the previous case.
        ClearPlaylist(PlayListBox());
        AddRows({"/m/a.wav", "/m/b.wav", "/m/c.wav"});
        CurrentPlaylistIndex = 0;
        RunControlClickProcedure(DeckForm_StopButton);
        for (Step step : c.before)
            RunControlClickProcedure(step);
        // Cleared after the setup steps so only the action's own calls are compared.
        program.fake->calls.clear();
        // Each bar holds a different value, 40 and 70, so the expected SetPosition number shows
        // which bar a seek read; the stopped case expects SetPosition 0 even though the bar holds
        // 40.
        SetControlValue(DeckForm_PosBarImage, 40);
        SetControlValue(FullScreenForm_FSPosBarImage, 70);
        // Set as a drag on the bar would leave it, so the seek cases can check below that
        // finishing a seek clears it.
        PositionBarSeeking = true;
        RunControlClickProcedure(c.action);
        EXPECT_EQ(program.fake->CallsStartingWith(c.logged), c.calls);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, c.state);
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(PlayerPausedFlag, c.paused);
        if (c.action == Seek || c.action == FSSeek) {
            EXPECT_FALSE(PositionBarSeeking);
        }
    }
}

TEST(ClickProcedures, AnItemThatDoesNotOpenStopsThePlayer)
{
    test::RunningProgram program;
    // The fake is scripted so that opening this one path fails, and the halt-on-defective-file
    // option is turned on, so play must end in the stopped state rather than try another row.
    test::FakeOpening failing;
    failing.fails = true;
    program.fake->Script("/m/bad.wav", failing);
    Options_PlaylistHaltOnDefectiveFile.Value = true;
    AddRows({"/m/bad.wav"});
    CurrentPlaylistIndex = 0;
    RunControlClickProcedure(DeckForm_PlayButton);
    EXPECT_EQ(Status(), "Stopped");
    EXPECT_TRUE(PlayerStoppedFlag);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psStopped);
    // The option is a global setting, so it is put back by hand; EXPECT failures above do not
    // return early, so this line always runs.
    Options_PlaylistHaltOnDefectiveFile.Value = false;
}

TEST(ClickProcedures, SlidersAndSwitchesReachTheEngineAndTheSettings)
{
    test::RunningProgram program;
    struct Slider {
        MORVEXSkinControls_IDs id;
        int value;
        QString call;
    };
    // Each slider's value reaches the engine as exactly one call carrying the same number, e.g.
    // volume 30 gives only SetVolume 30.
    for (const Slider& s :
         {Slider{DeckForm_VolumeImage, 30, "SetVolume 30"}, Slider{DeckForm_BalanceImage, 70, "SetBalance 70"},
          Slider{DeckForm_PitchImage, 55, "SetPitch 55"}, Slider{EqualizerForm_EQTempoImage, 45, "SetTempo 45"},
          Slider{EqualizerForm_EQSampleRateImage, 60, "SetSampleRate 60"}}) {
        SCOPED_TRACE(s.id);
        program.fake->calls.clear();
        SetControlValue(s.id, s.value);
        RunControlClickProcedure(s.id);
        EXPECT_EQ(program.fake->calls, std::vector<QString>{s.call});
    }

    // The switches flip with each click; the setting and the engine follow.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        program.fake->calls.clear();
        const bool eqOn = !IsControlChecked(EqualizerForm_EQOnButton);
        const bool autoOn = !IsControlChecked(EqualizerForm_EQAutoButton);
        const bool repeat = !IsControlChecked(DeckForm_RepeatButton);
        const bool shuffle = !IsControlChecked(DeckForm_ShuffleButton);
        ClickSkinControl(EqualizerForm_EQOnButton, EqualizerForm);
        ClickSkinControl(EqualizerForm_EQAutoButton, EqualizerForm);
        ClickSkinControl(DeckForm_RepeatButton, DeckForm);
        ClickSkinControl(DeckForm_ShuffleButton, DeckForm);
        EXPECT_EQ(Options_EQOnButtonState.Value, eqOn);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_EqualizerEnabled, eqOn);
        EXPECT_EQ(Options_EQAutoButtonState.Value, autoOn);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_AutoGainEnabled, autoOn);
        EXPECT_EQ(Options_RepeatButtonState.Value, repeat);
        EXPECT_EQ(Options_ShuffleButtonState.Value, shuffle);
        // Only calls starting with Switch are compared, so repeat and shuffle are checked through
        // their settings alone.
        EXPECT_EQ(program.fake->CallsStartingWith({"Switch"}),
                  (std::vector<QString>{eqOn ? "SwitchEqualizer on" : "SwitchEqualizer off",
                                        autoOn ? "SwitchAutoGain on" : "SwitchAutoGain off"}));
    }
}

TEST(ClickProcedures, TimeAndTextWindowsCycleTheirModes)
{
    test::RunningProgram program;
    // Two clicks from elapsed go to remaining and back, so the time window toggles between just
    // these two modes.
    Options_ShowTimeMode.Value = tsTimeElapsed;
    RunControlClickProcedure(DeckForm_SongCurrectPlayingTimeWindow);
    EXPECT_EQ(Options_ShowTimeMode.Value, tsTimeRemaining);
    RunControlClickProcedure(DeckForm_SongCurrectPlayingTimeWindow);
    EXPECT_EQ(Options_ShowTimeMode.Value, tsTimeElapsed);

    // References to the global setting and scroll step, so the loop writes and reads the real
    // variables for each window.
    struct Window {
        MORVEXSkinControls_IDs id;
        SettingsVariableIntegerRecord& effect;
        int32_t& step;
    };
    for (const Window& w : {Window{DeckForm_SongArtistWindow, Options_SongArtistWindowTextEffect, SongArtistScrollStep},
                            Window{DeckForm_SongTitleWindow, Options_SongTitleWindowTextEffect, SongTitleScrollStep}}) {
        SCOPED_TRACE(w.id);
        w.effect.Value = seScrollRightToLeft;
        std::vector<int> seen;
        // Starting from right-to-left scrolling, four clicks walk the whole cycle and land back on
        // it; the step is set to 9 before each click so its reset to 0 is visible.
        for (int i = 0; i < 4; ++i) {
            w.step = 9;
            RunControlClickProcedure(w.id);
            seen.push_back(w.effect.Value);
            EXPECT_EQ(w.step, 0); // the new effect starts from its beginning
        }
        EXPECT_EQ(seen, (std::vector<int>{seDeleteOneLetterPerTime, seScrollUntilEndAndReverse, seStaticText,
                                          seScrollRightToLeft}));
    }
}

TEST(ClickProcedures, EitherLevelMeterSwitchesBoth)
{
    test::RunningProgram program;
    // With both meters on, a click on the left one turns both off, and a click on the right one
    // turns both back on: the two always share one state.
    SetControlChecked(EqualizerForm_EQLeftVolLevelCanvas, true);
    SetControlChecked(EqualizerForm_EQRightVolLevelCanvas, true);
    ClickSkinControl(EqualizerForm_EQLeftVolLevelCanvas, EqualizerForm);
    EXPECT_FALSE(IsControlChecked(EqualizerForm_EQLeftVolLevelCanvas));
    EXPECT_FALSE(IsControlChecked(EqualizerForm_EQRightVolLevelCanvas));
    ClickSkinControl(EqualizerForm_EQRightVolLevelCanvas, EqualizerForm);
    EXPECT_TRUE(IsControlChecked(EqualizerForm_EQLeftVolLevelCanvas));
    EXPECT_TRUE(IsControlChecked(EqualizerForm_EQRightVolLevelCanvas));
}

TEST(ClickProcedures, VisualsButtonWorksThroughTheCanvasInUse)
{
    struct Case {
        const char* name;
        bool equalizerCanvasShown;
        SettingsVariableIntegerRecord& used;
        SettingsVariableIntegerRecord& other;
    };
    for (const Case& c :
         {Case{"equalizer canvas", true, Options_EQCurrentVisualEffect, Options_DeckCurrentVisualEffect},
          Case{"skin without it: main window canvas", false, Options_DeckCurrentVisualEffect,
               Options_EQCurrentVisualEffect}}) {
        SCOPED_TRACE(c.name);
        test::RunningProgram program;
        // A skin shows one of the two canvases (the built-in one the equalizer's).
        SkinControlTable[EqualizerForm_EQGraphicsEffectsCanvas].Visible = c.equalizerCanvasShown;
        SkinControlTable[DeckForm_GraphicsEffectsCanvas].Visible = !c.equalizerCanvasShown;
        VisualsScreenForm->hide();
        // The used canvas starts on the bars effect and the other on the oscilloscope; opening the
        // screen switches only the used one to the SONIQUE effect, and the other must stay
        // untouched through every step.
        c.used.Value = veMORVEXFFT10BandBarsEffect;
        c.other.Value = veMORVEXOscilloscopeEffect;

        ClickSkinControl(DeckForm_VisExButton, DeckForm);
        EXPECT_TRUE(VisualsScreenForm->isVisible());
        EXPECT_EQ(c.used.Value, veSONIQUEVisualEffect);
        // The button is held in the clicked state while the screen is shown and released when it
        // hides.
        EXPECT_EQ(SkinControlTable[DeckForm_VisExButton].MouseState, meMouseClicked);

        ClickSkinControl(DeckForm_VisExButton, DeckForm);
        EXPECT_FALSE(VisualsScreenForm->isVisible());
        // Only checks that closing leaves the SONIQUE effect, not which effect it goes back to.
        EXPECT_NE(c.used.Value, veSONIQUEVisualEffect);
        EXPECT_EQ(SkinControlTable[DeckForm_VisExButton].MouseState, meMouseNOTClicked);

        // The visuals screen's close button hides it the same way.
        ClickSkinControl(DeckForm_VisExButton, DeckForm);
        ASSERT_TRUE(VisualsScreenForm->isVisible());
        RunControlClickProcedure(VisualsScreenForm_VisExCloseWindowButton);
        EXPECT_FALSE(VisualsScreenForm->isVisible());
        EXPECT_NE(c.used.Value, veSONIQUEVisualEffect);
        EXPECT_EQ(c.other.Value, veMORVEXOscilloscopeEffect);
    }
}

TEST(ClickProcedures, WindowTogglesAndCloseButtonsAgree)
{
    test::RunningProgram program;
    EqualizerForm->show();
    SetControlChecked(DeckForm_EQButton, true);
    ClickSkinControl(EqualizerForm_EQCloseWindowButton, EqualizerForm);
    EXPECT_FALSE(EqualizerForm->isVisible());
    EXPECT_FALSE(IsControlChecked(DeckForm_EQButton));
    // Closing a window that is not shown changes nothing.
    RunControlClickProcedure(EqualizerForm_EQCloseWindowButton);
    EXPECT_FALSE(IsControlChecked(DeckForm_EQButton));
    ClickSkinControl(DeckForm_EQButton, DeckForm);
    EXPECT_TRUE(EqualizerForm->isVisible());
    EXPECT_TRUE(IsControlChecked(DeckForm_EQButton));
}

TEST(ClickProcedures, RecordIsNotAvailable)
{
    test::RunningProgram program;
    // Cleared first, so the check below sees only what the record button reports.
    program.ui->messages.clear(); // a fresh start reports the missing default playlist
    RunControlClickProcedure(DeckForm_RecordButton);
    EXPECT_EQ(program.ui->MessageTexts(), QStringList{"NOT yet Available for Linux"});
}

TEST(ClickProcedures, SaveFilterGivesTheNameItsExtension)
{
    // Filter text in description|pattern pairs; with the indexes used here, 1 picks vxl, 2 picks
    // m3u and 3 the all-files pattern.
    const QString own = "Velmora Audio Player PlayList (*.vxl)|*.vxl;*.VXL|M3U list|*.m3u|All Files (*)|*|";
    // The old extension is replaced, a bare name gets one added, and with the all-files filter the
    // name is kept, including the dot in the folder name /d.x.
    EXPECT_EQ(NameWithFilterExtension("/d/a.txt", own, 1), "/d/a.vxl");
    EXPECT_EQ(NameWithFilterExtension("/d/a", own, 2), "/d/a.m3u");
    EXPECT_EQ(NameWithFilterExtension("/d.x/a.txt", own, 3), "/d.x/a.txt");
}

TEST(ClickProcedures, PlaylistSavedAndLoadedThroughTheDialogs)
{
    test::RunningProgram program;
    AddRows({"/m/a.wav", "/m/b.wav"});
    // One queued answer per dialog shown: the file mine.txt with filter 1; the file is then looked
    // for on disk as mine.VXL.
    program.ui->fileAnswers.push_back(FileDialogResult{{program.folder.File("mine.txt")}, 1});
    RunControlClickProcedure(PlayListEditorForm_PLSaveListButton);
    ASSERT_EQ(program.ui->fileDialogs.size(), 1u);
    EXPECT_EQ(program.ui->fileDialogs[0].caption, "Save PlayList");
    EXPECT_EQ(program.ui->fileDialogs[0].kind, FileDialogRequest::Kind::Save);
    const QString saved = program.folder.File("mine.VXL");
    ASSERT_TRUE(QFileInfo::exists(saved));

    ClearPlaylist(PlayListBox());
    AddRows({"/m/z.wav"});
    program.ui->fileAnswers.push_back(FileDialogResult{{saved}, 1});
    // Loading must replace the z.wav row with the two saved rows, in their saved order.
    RunControlClickProcedure(PlayListEditorForm_PLLoadListButton);
    EXPECT_EQ(program.ui->fileDialogs.back().caption, "Load PlayList");
    ASSERT_EQ(PlayListBox().Count(), 2); // the loaded list replaces the old one
    EXPECT_EQ(PlayListBox().Text(1), "/m/b.wav");

    // A cancelled dialog changes nothing.
    RunControlClickProcedure(PlayListEditorForm_PLLoadListButton);
    EXPECT_EQ(PlayListBox().Count(), 2);
}

TEST(ClickProcedures, SliderValuesReachOnlyARowInsideTheList)
{
    test::RunningProgram program;
    AddRows({"/m/a.wav", "/m/b.wav"});
    // The pitch and the third equalizer band (index 2 of the band array) as stored in a row.
    const auto stored = [](int row) {
        const TPlayListBoxItem& item = PlayListBox().Item(row);
        return std::pair{item.PitchValue, item.EQBandValues[2]};
    };
    struct Case {
        bool advanced;
        int row;
        std::pair<int, int> row1;
    };
    // Rows 5 and -1 lie outside the two-row list and advanced mode off stores nothing; only
    // advanced mode with row 1 stores 62 and 71 in row 1.
    for (const Case& c :
         {Case{true, 5, {0, 0}}, Case{true, -1, {0, 0}}, Case{false, 1, {0, 0}}, Case{true, 1, {62, 71}}}) {
        SCOPED_TRACE(testing::Message() << c.advanced << " " << c.row);
        Options_PlaylistAdvancedMode.Value = c.advanced;
        CurrentPlaylistIndex = c.row;
        program.fake->calls.clear();
        SetControlValue(DeckForm_PitchImage, 62);
        SetControlValue(EqualizerForm_EQBand3Image, 71);
        RunControlClickProcedure(DeckForm_PitchImage);
        RunControlClickProcedure(EqualizerForm_EQBand3Image);
        // The engine takes the value whatever happens to the rows.
        EXPECT_EQ(program.fake->CallsStartingWith({"SetPitch"}), std::vector<QString>{"SetPitch 62"});
        // Row 0 is never current in any case, so it must keep its defaults throughout.
        EXPECT_EQ(stored(0), (std::pair{0, 0}));
        EXPECT_EQ(stored(1), c.row1);
    }
}

TEST(ClickProcedures, ListButtonsMoveTheSelection)
{
    test::RunningProgram program;
    // On an empty list the button must do nothing and not fail.
    RunControlClickProcedure(PlayListEditorForm_PLListScrollDownButton); // empty: nothing
    AddRows({"/m/a.wav", "/m/b.wav"});
    PlayListBox().SetSelected(1, true);
    // With row 1 selected, the down button moves the selection to row 0, and the up button moves
    // it back to row 1.
    RunControlClickProcedure(PlayListEditorForm_PLListScrollDownButton);
    EXPECT_EQ(PlayListBox().FirstSelected(), 0);
    RunControlClickProcedure(PlayListEditorForm_PLListScrollUpButton);
    EXPECT_EQ(PlayListBox().FirstSelected(), 1);
}
