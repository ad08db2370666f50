// The playlist's and media library's text timer; see window_text_timer.h.
#include "skin/window_text_timer.h"

#include "skin/form_timers.h"
#include "skin/skin_loader.h"

#include <QEvent>
#include <QWidget>

namespace morvex {

WindowTextTimer::WindowTextTimer(QWidget& Window, SkinWindowIndex Index, std::function<void()> PutTexts, int IntervalMs)
    : m_window(Window), m_index(Index), m_putTexts(std::move(PutTexts))
{
    m_timer.setInterval(IntervalMs);
    // Tick runs only while Update has started the timer.
    connect(&m_timer, &QTimer::timeout, this, [this] { Tick(); });
    m_window.installEventFilter(this);
    // The registered callback sets whether the timer may run. It then runs only while enabled and
    // while the window is visible.
    m_formTimer = RegisterFormTimer([this](bool on) {
        m_enabled = on;
        Update();
    });
}

WindowTextTimer::~WindowTextTimer()
{
    // The form-timer callback and the event filter both use this object, so both are removed here.
    UnregisterFormTimer(m_formTimer);
    m_window.removeEventFilter(this);
}

void WindowTextTimer::Update()
{
    if (m_enabled && m_window.isVisible())
        m_timer.start();
    else
        m_timer.stop();
}

void WindowTextTimer::Tick()
{
    // Until a skin is loaded, nothing is put or repainted, though the timer keeps running.
    if (!SkinLoaded)
        return;
    if (m_putTexts)
        m_putTexts();
    RepaintChangedControls(*m_looks, FormControlSets[m_index], &m_window);
}

bool WindowTextTimer::eventFilter(QObject* watched, QEvent* event)
{
    // Show and Hide re-evaluate the timer, so a hidden window stops ticking. The event is always
    // passed on.
    if (watched == &m_window && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        Update();
    return QObject::eventFilter(watched, event);
}

} // namespace morvex
