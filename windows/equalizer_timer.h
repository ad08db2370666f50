// The equalizer window's 20 ms timer, which feeds the effect canvases of the main window and the
// equalizer and the equalizer's level meters.
//
// It ticks only while the window timers are on, a skin is loaded, the main window is visible
// (hidden, as in the tray, the effects freeze), the player plays, and something is there to
// feed: the equalizer window is visible, or the main window's canvas is visible in the skin and
// shows an effect with data.
// A hidden or stopped equalizer thus costs nothing. The timer notices every change of those
// conditions itself: it watches both windows being shown, hidden and clicked (a canvas click
// changes its effect), follows the switch of the window timers, is told by the play routine when
// playback starts or resumes, and stops on its own once its ticks find the player not playing
// (after letting the empty analysis data reach the canvases and meters).
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace morvex {

class TEqualizerTimer : public QObject {
public:
    explicit TEqualizerTimer(QWidget& Equalizer);
    ~TEqualizerTimer() override;
    TEqualizerTimer(const TEqualizerTimer&) = delete;
    TEqualizerTimer& operator=(const TEqualizerTimer&) = delete;

    static constexpr int IntervalMsecs = 20;

    // The main window whose canvas is fed and whose visibility the timer follows.
    void WatchMainWindow(QWidget* Deck);
    // Starts or stops the timer as the conditions above ask.
    void Update();
    // Playback started or resumed.
    void PlaybackStarted();
    bool IsTicking() const { return m_timer.isActive(); }

    // One tick (the timer's own; tests call it directly).
    void Timer1Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ShouldRun() const;

    QTimer m_timer;
    QWidget& m_equalizer;
    QPointer<QWidget> m_deck;
    bool m_enabled = false;
    int m_formTimer = 0;
    // Ticks run since the player was found not playing; a few more let the empty data show.
    int m_quietTicks = 0;
};

} // namespace morvex
