// When the equalizer timer ticks: only with the window timers on, a skin loaded, the main window
// visible, the player playing and something to feed; it notices every change of those itself
// (window shown or hidden, a canvas click, playback started through the play routine) and stops
// after two ticks once the player no longer plays, so a hidden or stopped equalizer costs nothing.
#include "core/settings_records.h"
#include "engine/audio_api_defaults.h"
#include "engine/audio_engine_interface.h"
#include "playlist/playlist_hooks.h"
#include "skin/form_timers.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_control_table.h"
#include "skin/skin_loader.h"
#include "tests/skin/skin_fixtures.h"
#include "windows/equalizer_form.h"
#include "windows/equalizer_tick.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace morvex {
namespace {

struct EqualizerTimer : ::testing::Test {
    EqualizerTimer()
    {
        ResetAudioAPISlots(); // the engine's analysis slots hand on what the test puts in
        SetAudioAPIDefaults();
        MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psPlaying;
        Options_DeckCurrentVisualEffect.Value = veSONIQUEVisualEffect;
        Options_EQCurrentVisualEffect.Value = veMORVEXFFT10BandBarsEffect;
        form.Timer1->WatchMainWindow(&deck);
        deck.show();
        form.show();
        EnableFormTimers();
        Settle();
    }
    ~EqualizerTimer() override
    {
        DisableFormTimers();
        SetAudioAPIDefaults();
    }

    // Lets the timer see the window events (it looks after the window's own handling).
    static void Settle() { QCoreApplication::processEvents(); }

    bool Ticking() const { return form.Timer1->IsTicking(); }

    test::LiveFixtureSkin skin;
    QWidget deck;
    TEqualizerForm form;
};

TEST_F(EqualizerTimer, TicksOnlyWhileEverythingItFeedsIsThere)
{
    EXPECT_TRUE(Ticking());

    DisableFormTimers();
    EXPECT_FALSE(Ticking());
    EnableFormTimers();
    EXPECT_TRUE(Ticking());

    // The equalizer hidden: the main window's canvas still needs data only for a data effect,
    // and only while the skin shows the canvas.
    SkinControlTable[DeckForm_GraphicsEffectsCanvas].Visible = true;
    form.hide();
    Settle();
    EXPECT_FALSE(Ticking());
    Options_DeckCurrentVisualEffect.Value = veMORVEXOscilloscopeEffect;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 75), QPointF(20, 75), Qt::LeftButton, {}, {});
    QCoreApplication::sendEvent(&deck, &release); // a canvas click changed the effect
    Settle();
    EXPECT_TRUE(Ticking());
    SkinControlTable[DeckForm_GraphicsEffectsCanvas].Visible = false;
    form.Timer1->Update();
    EXPECT_FALSE(Ticking());
    SkinControlTable[DeckForm_GraphicsEffectsCanvas].Visible = true;
    form.Timer1->Update();

    // The main window in the tray: effects and meters freeze.
    deck.hide();
    Settle();
    EXPECT_FALSE(Ticking());
    deck.show();
    Settle();
    EXPECT_TRUE(Ticking());

    SkinLoaded = false;
    form.Timer1->Update();
    EXPECT_FALSE(Ticking());
}

TEST_F(EqualizerTimer, StopsTwoTicksAfterThePlayerStoppedAndRestartsWithPlayback)
{
    SetControlValue(EqualizerForm_EQLeftVolLevelCanvas, 70);
    LevelLeftPercent = 70;
    MORVEX_AUDIOVIDEO_API_Level = 0; // the no-op engine hands this level on
    MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psPaused;
    EXPECT_TRUE(Ticking()); // the timer notices on its own tick
    form.Timer1->Timer1Timer();
    EXPECT_TRUE(Ticking());
    EXPECT_EQ(GetControlValue(EqualizerForm_EQLeftVolLevelCanvas), 70);
    form.Timer1->Timer1Timer();
    EXPECT_FALSE(Ticking());
    EXPECT_EQ(GetControlValue(EqualizerForm_EQLeftVolLevelCanvas), 0); // the empty level is shown

    // A window shown while stopped settles once more, then rests.
    form.hide();
    form.show();
    Settle();
    EXPECT_TRUE(Ticking());
    form.Timer1->Timer1Timer();
    form.Timer1->Timer1Timer();
    EXPECT_FALSE(Ticking());

    // The play routine tells the timer that playback started or resumed.
    MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psPlaying;
    ASSERT_TRUE(PlaylistHooks.PlaybackStarted);
    PlaylistHooks.PlaybackStarted();
    EXPECT_TRUE(Ticking());
    for (int i = 0; i < 5; ++i)
        form.Timer1->Timer1Timer();
    EXPECT_TRUE(Ticking());
}

TEST_F(EqualizerTimer, HiddenEqualizerComputesOnlyTheMainWindowsCanvas)
{
    MORVEX_AUDIOVIDEO_API_FFTData.fill(0.25f);
    MORVEX_AUDIOVIDEO_API_ChannelsInfo = {44100, 2, 16};
    Options_DeckCurrentVisualEffect.Value = veMORVEXFFT128BandBarsEffect;
    VisualEffectData = {};
    form.hide();
    Settle();
    // A canvas the skin hides is not fed.
    form.Timer1->Timer1Timer();
    EXPECT_EQ(VisualEffectData.Spectrum128Bars[7], 0);
    SkinControlTable[DeckForm_GraphicsEffectsCanvas].Visible = true;
    form.Timer1->Timer1Timer();
    EXPECT_EQ(VisualEffectData.Spectrum128Bars[7], 50);
    EXPECT_EQ(VisualEffectData.Spectrum10Bars[3], 0); // the equalizer's effect rests
    form.show();
    Settle();
    form.Timer1->Timer1Timer();
    EXPECT_EQ(VisualEffectData.Spectrum10Bars[3], 50);

    // A stored effect the skin does not offer stays chosen and is still fed.
    SkinControlTable[EqualizerForm_EQFFT10VisualEffects].Visible = false;
    VisualEffectData = {};
    form.Timer1->Timer1Timer();
    EXPECT_EQ(Options_EQCurrentVisualEffect.Value, veMORVEXFFT10BandBarsEffect);
    EXPECT_EQ(VisualEffectData.Spectrum10Bars[3], 50);
}

TEST(EqualizerForm, ItsTimerFillsItsPlaylistHookWhileItLives)
{
    EXPECT_FALSE(PlaylistHooks.PlaybackStarted);
    {
        TEqualizerForm form;
        EXPECT_EQ(form.windowTitle(), "MORVEX_Equalizer");
        EXPECT_TRUE(PlaylistHooks.PlaybackStarted);
    }
    EXPECT_FALSE(PlaylistHooks.PlaybackStarted);
}

} // namespace
} // namespace morvex
