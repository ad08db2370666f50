// The text timer of the playlist and media-library windows (400 ms) and of the visuals screen
// (1 s): it runs while the window timers are on (form_timers.h) and its window is visible, and
// on each tick puts the window's text-window texts and repaints only the controls whose look
// changed - an unchanged count, total time or plug-in name costs no drawing at all.
#pragma once

#include "skin/control_look_watch.h"
#include "skin/skin_control_sets.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

namespace morvex {

class WindowTextTimer : public QObject {
public:
    static constexpr int IntervalMsecs = 400;

    // `PutTexts` sets the texts of the window's text windows (SetControlText). The window owns
    // the timer and outlives it; the timer follows its showing and hiding.
    WindowTextTimer(QWidget& Window, SkinWindowIndex Index, std::function<void()> PutTexts,
                    int IntervalMs = IntervalMsecs);
    ~WindowTextTimer() override;
    WindowTextTimer(const WindowTextTimer&) = delete;
    WindowTextTimer& operator=(const WindowTextTimer&) = delete;

    QTimer& Timer() { return m_timer; }
    // Starts or stops the timer as the switch and the window's visibility ask.
    void Update();
    // One tick (the timer's own; tests call it directly).
    void Tick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    SkinWindowIndex m_index;
    std::function<void()> m_putTexts;
    QTimer m_timer;
    int m_formTimer = 0;
    bool m_enabled = false;
    // Big (one look per control of the table): kept off the window object.
    std::unique_ptr<ControlLookWatch> m_looks = std::make_unique<ControlLookWatch>();
};

} // namespace morvex
