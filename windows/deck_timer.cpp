// The main window's update timer; see deck_timer.h.
//
// Outline of a tick: the end check of the engine, then (only while a skin is loaded) the
// displays in a fixed order, each writing the control records; then the controls of the main
// window and the visible full-screen bar whose look differs from the last tick are repainted;
// last the subtitles of a video.
#include "windows/deck_timer.h"

#include "core/call_hook.h"
#include "core/program_title.h"
#include "core/settings_records.h"
#include "engine/audio_engine_interface.h"
#include "playlist/playlist_hooks.h"
#include "skin/control_look_watch.h"
#include "skin/form_timers.h"
#include "skin/player_display_state.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_loader.h"
#include "skin/skin_mouse_state.h"
#include "skin/skin_painter.h"
#include "skin/skin_slider_values.h"
#include "skin/skin_window_operations.h"
#include "skin/text_window_effects.h"
#include "windows/deck_stream_texts.h"
#include "windows/deck_time_display.h"
#include "windows/deck_timer_tick.h"
#include "windows/full_screen_controls_form.h"
#include "windows/preferences_calls.h"
#include "windows/visuals_screen_form.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace morvex {

namespace {

constexpr int kDeckTimerInterval = 400; // ms

ControlLookWatch& LookWatch()
{
    static ControlLookWatch watch;
    return watch;
}

QPointer<QWidget>& DeckWindowOfTimer()
{
    static QPointer<QWidget> window;
    return window;
}

bool FullScreenBarVisible()
{
    return FullScreenControlsForm && FullScreenControlsForm->isVisible();
}

// Steps 1 and 2: the engine's end check; a song that ended moves on through the Forward
// button's click procedure, whose PlaySong decides what comes next.
void MoveOnAtEndOfSong()
{
    MORVEX_AUDIOVIDEO_API_CheckPlaybackEnd();
    if (!MORVEX_AUDIOVIDEO_API_SongEnded.exchange(false))
        return;
    if (MORVEX_AUDIOVIDEO_API_PlayerState == MORVEX_AUDIOVIDEO_API_psEndOfAudioFile)
        RunControlClickProcedure(DeckForm_ForwardButton);
}

void ShowPosition()
{
    if (PositionBarSeeking)
        return; // the user's drag owns the slider
    MORVEX_AUDIOVIDEO_API_GetPosition();
    SetSliderValueAny(DeckForm_PosBarImage, MORVEX_AUDIOVIDEO_API_PositionValue);
    if (FullScreenBarVisible())
        SetSliderValueAny(FullScreenForm_FSPosBarImage, MORVEX_AUDIOVIDEO_API_PositionValue);
}

void ShowRates()
{
    const MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord info = MORVEX_AUDIOVIDEO_API_ChannelsInfo.load();
    OutputChannelState = SetMonoStereoState(info.Channels);
    ShowMonoStereoGlyphs();
    KbpsText = QString::number(MORVEX_AUDIOVIDEO_API_Bitrate.load());
    KHzText = QString::number(info.Frequency);
    SetControlHint(DeckForm_KbpsTextWindow, KbpsText);
    SetControlText(DeckForm_KbpsTextWindow, KbpsText);
    SetControlHint(DeckForm_KHzTextWindow, KHzText);
    SetControlText(DeckForm_KHzTextWindow, KHzText);
}

void ShowCpuUsage()
{
    MORVEX_AUDIOVIDEO_API_GetCPUUsage();
    CallHook(PreferencesCalls.ShowCPUText, FormatCpuUsage(MORVEX_AUDIOVIDEO_API_CPUUsage));
}

void ScrollTexts()
{
    if (!TextScrollingEnabled)
        return; // a pressed slider shows its read-out in the artist window meanwhile
    ScrollTextWindow(DeckForm_SongArtistWindow, Options_SongArtistWindowTextEffect.Value,
                     GetTextWindowMaxChars(DeckForm_SongArtistWindow), SongArtistScrollStep);
    ScrollTextWindow(DeckForm_SongTitleWindow, Options_SongTitleWindowTextEffect.Value,
                     GetTextWindowMaxChars(DeckForm_SongTitleWindow), SongTitleScrollStep);
}

// Only what changed is drawn again: the time text of a stopped player, for one, never is.
void RepaintChangedDeckControls()
{
    SkinControlIdSet watched = FormControlSets[swDeck];
    if (FullScreenBarVisible())
        watched |= FormControlSets[swFullScreen];
    RepaintChangedControls(LookWatch(), watched, DeckWindowOfTimer());
}

void ShowSubtitles()
{
    if (MORVEX_AUDIOVIDEO_API_MediaType != MORVEX_AUDIOVIDEO_API_mtVIDEOStream || !VisualsScreenForm
        || !VisualsScreenForm->isVisible() || !MORVEX_AUDIOVIDEO_API_ShowSubtitles
        || !MORVEX_AUDIOVIDEO_API_SubtitlesLoaded)
        return;
    if (VisualsScreenForm->SubtitlesPanel1a)
        VisualsScreenForm->SubtitlesPanel1a->setText(MORVEX_AUDIOVIDEO_API_SubtitleLine1);
    if (VisualsScreenForm->SubtitlesPanel2a)
        VisualsScreenForm->SubtitlesPanel2a->setText(MORVEX_AUDIOVIDEO_API_SubtitleLine2);
}

} // namespace

void MORVEX_TimerTimer()
{
    MoveOnAtEndOfSong();
    if (!SkinLoaded)
        return;
    ShowPosition();
    if (!PlayerPausedFlag)
        UpdateTimeDisplay(TimeDisplayModeOptions(Options_ShowTimeMode.Value));
    BlinkPausedTime();
    ShowFileTypeGlyphs();
    ShowRates();
    ShowStreamTexts();
    ShowCpuUsage();
    ScrollTexts();
    CallHook(OnDeckTimerTick);
    if (Options_ApplicationTitleScrolling.Value)
        SetProgramTitle(RotateTitleLeft(ProgramTitle()));
    RepaintChangedDeckControls();
    ShowSubtitles();
}

void InstallDeckTimer(QWidget& DeckWindow)
{
    DeckWindowOfTimer() = &DeckWindow;
    auto* timer = new QTimer(&DeckWindow); // owned by the window
    timer->setInterval(kDeckTimerInterval);
    QObject::connect(timer, &QTimer::timeout, &DeckWindow, [] { MORVEX_TimerTimer(); });
    const QPointer<QTimer> alive(timer);
    const int handle = RegisterFormTimer([alive](bool on) {
        if (alive)
            on ? alive->start() : alive->stop();
    });
    SkinLoaderHooks().resetDeckDisplayState = &ResetDeckDisplayState;
    // A new item was prepared: the player no longer counts as stopped, the glyph shows its type.
    PlaylistHooks.ShowNewItem = [](MORVEX_AUDIOVIDEO_API_MediaFileType) {
        PlayerStoppedFlag = false;
        SetFileTypeButtonState();
    };
    // The timer goes with its window, and the window's hooks with it.
    QObject::connect(timer, &QObject::destroyed, [handle] {
        UnregisterFormTimer(handle);
        SkinLoaderHooks().resetDeckDisplayState = nullptr;
        PlaylistHooks.ShowNewItem = nullptr;
    });
}

} // namespace morvex
