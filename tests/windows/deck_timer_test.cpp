// The main window's 400 ms timer against the fake engine with scripted interface variables: the
// time texts, moving on at the end of a song (and never while paused or stopped), the rate and
// channel texts and glyphs, the CPU text, the task-bar title's rotation, the station name of an
// internet stream reaching the right playlist item, the repaint of only what changed, and the
// hooks it fills going with its window.
#include "windows/deck_timer.h"

#include "core/program_title.h"
#include "core/settings_store.h"
#include "playlist/play_routine.h"
#include "playlist/playlist_hooks.h"
#include "playlist/playlist_state.h"
#include "skin/player_display_state.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_sets.h"
#include "skin/skin_control_table.h"
#include "skin/skin_loader.h"
#include "skin/skin_mouse_state.h"
#include "skin/skin_parameters.h"
#include "skin/skin_slider_values.h"
#include "skin/skin_window_operations.h"
#include "tests/support/fake_audio_engine.h"
#include "tests/support/temp_program_folder.h"
#include "windows/deck_time_display.h"
#include "windows/preferences_calls.h"
#include "windows/windows_hooks.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace morvex::test {
namespace {

// Fixture for driving the deck timer by hand: it sets defaults, installs the timer on a bare
// widget, counts clicks on the forward button and collects the ids of repainted controls, then
// resets the shared globals in TearDown.
class DeckTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDefaultSettings();
        FillDefaultSkinControls();
        BuildFormControlSets();
        SkinLoaded = true;
        // Together with the static text effects below, this sets the skin context the artist and
        // title window assertions are written against.
        CurrentSkinType = VelmoraAudioPlayerSkinType;
        // The plus and minus strings prefix the elapsed and remaining times. A length of 200 s at
        // 1:05 gives " 01:05" elapsed and "-02:15" remaining, since 200 − 65 = 135 s.
        SkinParameters.DeckForm_CurrectPlayingTimeProsimoPlusString = " ";
        SkinParameters.DeckForm_CurrectPlayingTimeProsimoMinusString = "-";
        Options_SongArtistWindowTextEffect.Value = seStaticText;
        Options_SongTitleWindowTextEffect.Value = seStaticText;
        // These flags are globals, so a value left by an earlier test would change what the first
        // tick shows.
        PlayerPausedFlag = PlayerStoppedFlag = TimeBlinkPhase = PositionBarSeeking = false;
        FileTypeGlyphCode = 0;
        // The hooks are cleared before the install, so the ShowNewItem hook checked later is the
        // one the timer itself put in.
        PlaylistHooks = {};
        InstallDeckTimer(deck);
        // Moving on at the end of a song goes through this click, so the counter tells how many
        // times the timer advanced.
        SkinControlTable[DeckForm_ForwardButton].OnClick = [this] { ++forwardClicks; };
        // The invalidate callback is the only route a repaint takes here, which lets the repaint
        // test compare exact id sets.
        SkinRepaintCallbacks().invalidateControlArea = [this](int id) { repainted.insert(id); };
        MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psPlaying;
        MORVEX_AUDIOVIDEO_API_MediaType = MORVEX_AUDIOVIDEO_API_mtStream;
    }
    void TearDown() override
    {
        // The callback and the table's click procedures capture this fixture. They are cleared so
        // nothing calls into it after destruction.
        SkinRepaintCallbacks() = {};
        WindowsHooks = {};
        PreferencesCalls = {};
        PlaylistHooks = {};
        PlayListBox().Clear();
        CurrentSongRowId = 0;
        SkinLoaded = false;
        // Emptying the table also drops the forward button's OnClick, which captures this.
        SkinControlTable = {};
        SetDefaultSettings();
    }

    static QString Text(int id) { return SkinControlTable[id].Text; }
    static void Position(int32_t minutes, int32_t seconds)
    {
        MORVEX_AUDIOVIDEO_API_PositionMinutes = minutes;
        MORVEX_AUDIOVIDEO_API_PositionSeconds = seconds;
    }

    // The members are destroyed in reverse order, so deck goes first and takes the timer's hooks
    // with it before the engine and the folder are released.
    TempProgramFolder folder;
    FakeAudioEngine engine;
    QWidget deck;
    int forwardClicks = 0;
    std::set<int> repainted;
};

// Each case sets the engine's variables, runs one tick and checks that the time text agrees in the
// shared string, the window text and the hint.
TEST_F(DeckTimerTest, TimeTexts)
{
    struct Case {
        const char* name;
        TimeDisplayModeOptions mode;
        MORVEX_AUDIOVIDEO_API_MediaFileType media;
        int32_t minutes, seconds;
        int64_t length;
        int seekingSliderValue; // -1: not seeking
        const char* playing;
        const char* total;
    };
    // Over 100 minutes the minutes grow to three digits: 10800 s shows as "180:00". A Shoutcast
    // stream in remaining mode still shows the elapsed time. A position of 3:30 on a 200 s song
    // clamps to "-00:00".
    const Case cases[] = {
        {"elapsed", tsTimeElapsed, MORVEX_AUDIOVIDEO_API_mtStream, 1, 5, 200, -1, " 01:05", "03:20"},
        {"remaining", tsTimeRemaining, MORVEX_AUDIOVIDEO_API_mtStream, 1, 5, 200, -1, "-02:15", "03:20"},
        {"stream in remaining mode", tsTimeRemaining, MORVEX_AUDIOVIDEO_API_mtShoutcastStream, 1, 5, 1, -1, " 01:05",
         "00:01"},
        {"over 100 minutes", tsTimeElapsed, MORVEX_AUDIOVIDEO_API_mtStream, 125, 7, 10800, -1, " 125:07", "180:00"},
        {"over 100 minutes remaining", tsTimeRemaining, MORVEX_AUDIOVIDEO_API_mtStream, 0, 0, 10800, -1, "-180:00",
         "180:00"},
        {"seeking preview", tsTimeElapsed, MORVEX_AUDIOVIDEO_API_mtStream, 0, 3, 200, 50, " 01:40", "03:20"},
        {"seeking preview remaining", tsTimeRemaining, MORVEX_AUDIOVIDEO_API_mtStream, 0, 3, 200, 25, "-02:30",
         "03:20"},
        {"position past the end", tsTimeRemaining, MORVEX_AUDIOVIDEO_API_mtStream, 3, 30, 200, -1, "-00:00", "03:20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options_ShowTimeMode.Value = c.mode;
        MORVEX_AUDIOVIDEO_API_MediaType = c.media;
        MORVEX_AUDIOVIDEO_API_Length = c.length;
        Position(c.minutes, c.seconds);
        // Seeking is reset for each case so a preview from the previous case cannot carry over.
        PositionBarSeeking = false;
        if (c.seekingSliderValue >= 0) {
            SetSliderValueAny(DeckForm_PosBarImage, c.seekingSliderValue);
            // While seeking, the slider value replaces the engine position as a share of the
            // length. 50 on 200 s previews 100 s ("01:40"), and 25 leaves 150 s remaining
            // ("-02:30"). The assert pins the value these numbers rest on.
            ASSERT_EQ(GetSliderValueFromPosition(DeckForm_PosBarImage), c.seekingSliderValue);
            PositionBarSeeking = true;
        }
        MORVEX_TimerTimer();
        EXPECT_EQ(PlayingTimeText, c.playing);
        EXPECT_EQ(Text(DeckForm_SongCurrectPlayingTimeWindow), c.playing);
        EXPECT_EQ(GetControlHint(DeckForm_SongCurrectPlayingTimeWindow), c.playing);
        EXPECT_EQ(Text(DeckForm_SongTotalTimeWindow), c.total);
        EXPECT_EQ(TotalTimeText, c.total);
    }
}

// With a 60 s song at 0:10, the skin's own strings give "+00:10" elapsed and "~00:50" remaining.
TEST_F(DeckTimerTest, SkinSignStringsAndPausedBlink)
{
    SkinParameters.DeckForm_CurrectPlayingTimeProsimoPlusString = "+";
    SkinParameters.DeckForm_CurrectPlayingTimeProsimoMinusString = "~";
    MORVEX_AUDIOVIDEO_API_Length = 60;
    Position(0, 10);
    MORVEX_TimerTimer();
    EXPECT_EQ(Text(DeckForm_SongCurrectPlayingTimeWindow), "+00:10");
    Options_ShowTimeMode.Value = tsTimeRemaining;
    MORVEX_TimerTimer();
    EXPECT_EQ(Text(DeckForm_SongCurrectPlayingTimeWindow), "~00:50");

    // Paused: the time stays and blinks with "  :  " on every tick.
    PlayerPausedFlag = true;
    Position(0, 20);
    MORVEX_TimerTimer();
    EXPECT_EQ(Text(DeckForm_SongCurrectPlayingTimeWindow), "  :  ");
    MORVEX_TimerTimer();
    EXPECT_EQ(Text(DeckForm_SongCurrectPlayingTimeWindow), "~00:50");
}

// Three ticks on one end mark click forward once and clear the mark, so a still-set end state does
// not skip several songs.
TEST_F(DeckTimerTest, EndOfSongMovesOnOnceAndNeverWhilePausedOrStopped)
{
    MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psEndOfAudioFile;
    MORVEX_AUDIOVIDEO_API_SongEnded = true;
    MORVEX_TimerTimer();
    MORVEX_TimerTimer();
    MORVEX_TimerTimer();
    EXPECT_EQ(forwardClicks, 1);
    EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_SongEnded);

    // In each of these states a stale end mark is cleared without a click.
    for (auto state :
         {MORVEX_AUDIOVIDEO_API_psPaused, MORVEX_AUDIOVIDEO_API_psStopped, MORVEX_AUDIOVIDEO_API_psPlaying}) {
        MORVEX_AUDIOVIDEO_API_PlayerState = state;
        MORVEX_AUDIOVIDEO_API_SongEnded = true; // a left-over end mark moves nothing on
        MORVEX_TimerTimer();
        MORVEX_TimerTimer();
        EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_SongEnded);
    }
    EXPECT_EQ(forwardClicks, 1);

    // The end check runs even while no skin is loaded (a skin load failed).
    SkinLoaded = false;
    MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psEndOfAudioFile;
    MORVEX_AUDIOVIDEO_API_SongEnded = true;
    MORVEX_TimerTimer();
    EXPECT_EQ(forwardClicks, 2);
}

TEST_F(DeckTimerTest, RatesChannelsAndFileTypeGlyphs)
{
    struct Channels {
        uint8_t count;
        msMonoStereoState state;
        bool monoLit, stereoLit;
    };
    // The channel count maps to the mono and stereo glyphs: 0 lights neither, 1 lights mono, 2
    // lights stereo, and 6 (surround) lights both.
    for (const Channels& c : {Channels{0, msNULLOutput, false, false}, Channels{1, msMonoOutput, true, false},
                              Channels{2, msStereoOutput, false, true}, Channels{6, msSurroundOutput, true, true}}) {
        SCOPED_TRACE(c.count);
        MORVEX_AUDIOVIDEO_API_ChannelsInfo = MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord{48000, c.count, 16, 2};
        MORVEX_AUDIOVIDEO_API_Bitrate = 320;
        MORVEX_TimerTimer();
        EXPECT_EQ(OutputChannelState, c.state);
        EXPECT_EQ(SkinControlTable[DeckForm_MonoButton].MouseState == meMouseClicked, c.monoLit);
        EXPECT_EQ(SkinControlTable[DeckForm_StereoButton].MouseState == meMouseClicked, c.stereoLit);
        EXPECT_EQ(Text(DeckForm_KHzTextWindow), "48000"); // Hz, not kHz
        EXPECT_EQ(GetControlHint(DeckForm_KHzTextWindow), "48000");
        EXPECT_EQ(Text(DeckForm_KbpsTextWindow), "320");
    }

    // The play routine's new item lights the glyph of its media type.
    struct Glyph {
        MORVEX_AUDIOVIDEO_API_MediaFileType media;
        int code;
        bool stopped;
    };
    // InstallDeckTimer is what fills this hook, so it must be set before the glyph cases.
    ASSERT_TRUE(PlaylistHooks.ShowNewItem);
    // The order of the rows matters. The input plug-in row expects 14 only because the Shoutcast
    // row before it set 14. An unsupported type also keeps 14 and leaves the player stopped.
    for (const Glyph& g :
         {Glyph{MORVEX_AUDIOVIDEO_API_mtStream, 10, false}, Glyph{MORVEX_AUDIOVIDEO_API_mtMOD, 11, false},
          Glyph{MORVEX_AUDIOVIDEO_API_mtCDTrack, 12, false}, Glyph{MORVEX_AUDIOVIDEO_API_mtCDAnalogTrack, 12, false},
          Glyph{MORVEX_AUDIOVIDEO_API_mtVIDEOStream, 13, false},
          Glyph{MORVEX_AUDIOVIDEO_API_mtShoutcastStream, 14, false},
          Glyph{MORVEX_AUDIOVIDEO_API_mtvxInputStream, 14, false}, // input plug-ins: unchanged
          Glyph{MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE, 14, true}}) {
        SCOPED_TRACE(int(g.media));
        // Setting the flag before each call shows whether the hook clears it for a type it
        // accepts.
        PlayerStoppedFlag = true;
        MORVEX_AUDIOVIDEO_API_MediaType = g.media;
        PlaylistHooks.ShowNewItem(g.media);
        EXPECT_EQ(FileTypeGlyphCode, g.code);
        EXPECT_EQ(PlayerStoppedFlag, g.stopped);
    }
    PlayerStoppedFlag = false;
    MORVEX_AUDIOVIDEO_API_MediaType = MORVEX_AUDIOVIDEO_API_mtMOD;
    PlaylistHooks.ShowNewItem(MORVEX_AUDIOVIDEO_API_mtMOD);
    MORVEX_TimerTimer();
    // After a MOD item and a tick, only the MOD glyph in the MP3-to-URL range is lit.
    for (int id = DeckForm_MP3Button; id <= DeckForm_URLButton; ++id)
        EXPECT_EQ(SkinControlTable[id].MouseState == meMouseClicked, id == DeckForm_MODButton) << id;
}

TEST_F(DeckTimerTest, CpuText)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The text always has five decimals. NaN, both infinities and −0 read "0.00000". Rounding
    // gives 3.14160, 12.34600 and 100.00000 for 99.999999, while 0.000001 vanishes to zero.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0.00000"},      {std::nan(""), "0.00000"}, {inf, "0.00000"},        {-inf, "0.00000"},
        {-0.0, "0.00000"},     {0.5, "0.50000"},          {3.14159265, "3.14160"}, {12.345678, "12.34600"},
        {0.000001, "0.00000"}, {99.999999, "100.00000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatCpuUsage(value), text) << value;

    // Each tick hands the engine's figure to whoever shows it.
    QStringList shown;
    // Each tick hands the formatted figure to the preferences side, so NaN arrives there as
    // "0.00000".
    PreferencesCalls.ShowCPUText = [&](const QString& text) { shown << text; };
    MORVEX_AUDIOVIDEO_API_CPUUsage = 1.5;
    MORVEX_TimerTimer();
    MORVEX_AUDIOVIDEO_API_CPUUsage = std::nan("");
    MORVEX_TimerTimer();
    EXPECT_EQ(shown, QStringList({"1.50000", "0.00000"}));
}

TEST_F(DeckTimerTest, TitleRotatesByCharacter)
{
    // The title is four characters but five UTF-16 units, because the note symbol is a surrogate
    // pair. The rotation must move that pair as one unit.
    const QString title = QStringLiteral("Ab") + QString::fromUcs4(U"\U0001F3B5") + QStringLiteral("c");
    SetProgramTitle(title);
    MORVEX_TimerTimer();
    EXPECT_EQ(ProgramTitle(), title) << "off: the title stays";

    // Scrolling is off after SetDefaultSettings, which is why the first tick left the title alone.
    Options_ApplicationTitleScrolling.Value = true;
    QStringList seen;
    // Each tick moves the first character to the end, so four ticks bring the four-character title
    // back to the start.
    for (int i = 0; i < 4; ++i) {
        MORVEX_TimerTimer();
        seen << ProgramTitle();
    }
    EXPECT_EQ(seen[0], QStringLiteral("b") + QString::fromUcs4(U"\U0001F3B5") + QStringLiteral("cA"));
    EXPECT_EQ(seen[1], QString::fromUcs4(U"\U0001F3B5") + QStringLiteral("cAb"));
    EXPECT_EQ(seen[2], QStringLiteral("cAb") + QString::fromUcs4(U"\U0001F3B5")); // never split
    EXPECT_EQ(seen[3], title);
}

// The station name reaches the item that plays, wherever a sort has moved it, and no item once
// the playing one has been removed.
TEST_F(DeckTimerTest, StationNameGoesToThePlayingItem)
{
    PlaylistModel& list = PlayListBox();
    for (const char* path : {"http://a.example/", "http://b.example/", "http://c.example/"}) {
        TPlayListBoxItem item;
        item.FullPathAndFilename = path;
        item.ArtistName = "old";
        list.Append(item);
    }
    // Only row 1 is scripted as a Shoutcast stream, so playing it makes row 1 the current item.
    engine.Script("http://b.example/", {false, MORVEX_AUDIOVIDEO_API_mtShoutcastStream});
    list.SetSelected(1, true);
    PlaySong(list, MORVEX_AUDIOVIDEO_API_ofPlayCurrentSong);
    ASSERT_EQ(CurrentPlaylistIndex, 1);
    ASSERT_EQ(MORVEX_AUDIOVIDEO_API_MediaType, MORVEX_AUDIOVIDEO_API_mtShoutcastStream);

    const auto announce = [](const QString& name) {
        MORVEX_AUDIOVIDEO_API_ShoutcastStation.Update([&](ShoutcastStationNameType& station) {
            station.StationName = name;
            station.StationNameChanged = true;
        });
    };
    // While connecting the connection text shows; once the name is known it gives way.
    MORVEX_AUDIOVIDEO_API_StreamDownloadText.Store("Connecting to http://b.example/");
    MORVEX_TimerTimer();
    EXPECT_EQ(GetControlHint(DeckForm_SongArtistWindow), "Connecting to http://b.example/");
    announce("Radio B");
    MORVEX_TimerTimer();
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_StreamDownloadText.Load().isEmpty());

    // Reorder moves row 1's item to row 0. The name must follow the item to row 0 rather than land
    // on row 1.
    list.Reorder({1, 2, 0}); // b, c, a: the current row goes with its item
    MORVEX_TimerTimer();
    EXPECT_EQ(GetControlHint(DeckForm_SongArtistWindow), "Radio B");
    EXPECT_EQ(list.Item(0).ArtistName, "Radio B");
    EXPECT_EQ(list.Item(1).ArtistName, "old");
    EXPECT_EQ(list.Item(2).ArtistName, "old");
    // Once the tick has handled the changed flag, it is reset, so the next tick does not rewrite
    // the item again.
    EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_ShoutcastStation.Load().StationNameChanged);

    // Row 0 is the playing item. After removing it, the new name still reaches the window, but no
    // remaining item takes it.
    list.Remove(0);
    announce("Radio B2");
    MORVEX_TimerTimer();
    EXPECT_EQ(GetControlHint(DeckForm_SongArtistWindow), "Radio B2");
    for (int row = 0; row < list.Count(); ++row)
        EXPECT_EQ(list.Item(row).ArtistName, "old") << row;

    // The stream title goes to the title window of the program's own skins.
    MORVEX_AUDIOVIDEO_API_ShoutcastMETA.Store({"Band - Song", {}, false});
    MORVEX_TimerTimer();
    EXPECT_EQ(Text(DeckForm_SongTitleWindow), "Band - Song");
}

// The first tick repaints everything. After that, only controls whose content changed are
// invalidated.
TEST_F(DeckTimerTest, UnchangedTickRepaintsNothing)
{
    MORVEX_AUDIOVIDEO_API_Length = 200;
    Position(0, 10);
    MORVEX_TimerTimer(); // the first tick draws everything once
    EXPECT_FALSE(repainted.empty());

    repainted.clear();
    MORVEX_TimerTimer();
    EXPECT_TRUE(repainted.empty());

    // Moving from 0:10 to 0:11 changes only the playing-time text, so only that window repaints.
    Position(0, 11);
    MORVEX_TimerTimer();
    EXPECT_EQ(repainted, std::set<int>({DeckForm_SongCurrectPlayingTimeWindow}));

    // A stopped player repaints only its glyph animation.
    repainted.clear();
    // Stopped with the glyph code at 0, the ticks step through the glyph animation. The first
    // lights nothing new and the second lights the MP3 glyph, which is all that repaints.
    PlayerStoppedFlag = true;
    FileTypeGlyphCode = 0;
    MORVEX_TimerTimer(); // code 0: nothing lit (as a stream showed before)
    MORVEX_TimerTimer(); // code 1: the first glyph
    EXPECT_EQ(repainted, std::set<int>({DeckForm_MP3Button}));
}

// This test has no fixture: a scoped widget shows that the hooks the timer fills are emptied when
// its window is destroyed.
TEST(DeckTimer, FillsItsHooksWhileItsWindowLives)
{
    {
        QWidget window;
        InstallDeckTimer(window);
        EXPECT_TRUE(SkinLoaderHooks().resetDeckDisplayState);
        EXPECT_TRUE(PlaylistHooks.ShowNewItem);
    }
    EXPECT_FALSE(SkinLoaderHooks().resetDeckDisplayState);
    EXPECT_FALSE(PlaylistHooks.ShowNewItem);
}

} // namespace
} // namespace morvex::test
