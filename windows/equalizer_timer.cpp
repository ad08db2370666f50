// The equalizer window's timer; see equalizer_timer.h.
#include "windows/equalizer_timer.h"

#include "engine/audio_engine_interface.h"
#include "playlist/playlist_hooks.h"
#include "skin/form_timers.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_loader.h"
#include "windows/equalizer_tick.h"

#include <QEvent>

namespace morvex {

namespace {

// The meters take a tick's levels on the next tick, so two ticks after the player stopped the
// empty data is on every canvas and meter.
constexpr int kSettleTicks = 2;

bool Playing()
{
    return MORVEX_AUDIOVIDEO_API_PlayerState == MORVEX_AUDIOVIDEO_API_psPlaying;
}

} // namespace

TEqualizerTimer::TEqualizerTimer(QWidget& Equalizer) : m_equalizer(Equalizer)
{
    m_timer.setInterval(IntervalMsecs);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Timer1Timer(); });
    m_equalizer.installEventFilter(this);
    PlaylistHooks.PlaybackStarted = [this] { PlaybackStarted(); };
    m_formTimer = RegisterFormTimer([this](bool enabled) {
        m_enabled = enabled;
        Update();
    });
}

TEqualizerTimer::~TEqualizerTimer()
{
    UnregisterFormTimer(m_formTimer);
    PlaylistHooks.PlaybackStarted = nullptr;
}

void TEqualizerTimer::WatchMainWindow(QWidget* Deck)
{
    if (m_deck)
        m_deck->removeEventFilter(this);
    m_deck = Deck;
    if (m_deck)
        m_deck->installEventFilter(this);
    Update();
}

bool TEqualizerTimer::ShouldRun() const
{
    if (!m_enabled || !SkinLoaded || !m_deck || !m_deck->isVisible())
        return false;
    if (!Playing() && m_quietTicks >= kSettleTicks)
        return false;
    return m_equalizer.isVisible()
           || FedEffect(DeckForm_GraphicsEffectsCanvas, Options_DeckCurrentVisualEffect.Value) != veNoneVisualEffect;
}

void TEqualizerTimer::Update()
{
    if (!ShouldRun())
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
}

void TEqualizerTimer::PlaybackStarted()
{
    m_quietTicks = 0;
    Update();
}

void TEqualizerTimer::Timer1Timer()
{
    if (SkinLoaded && m_deck && m_deck->isVisible()) {
        RunEqualizerTick({m_equalizer.isVisible()});
        m_quietTicks = Playing() ? 0 : m_quietTicks + 1;
    }
    Update();
}

bool TEqualizerTimer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::MouseButtonRelease:
        // A window shown again may need one settling round of ticks even while stopped.
        if (event->type() == QEvent::Show)
            m_quietTicks = 0;
        // After the window's own handling (a click changes the canvas's effect first).
        QMetaObject::invokeMethod(
            this, [this] { Update(); }, Qt::QueuedConnection);
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace morvex
