// A skinned window's pop-up button panel closes the way a menu closes: Escape, a press anywhere
// outside the panel (another control, another window, a dialog, the start of a window drag) or
// the window losing the focus. The closer watches the application only while its panel is
// shown, so a closed panel costs nothing per event.
#pragma once

#include "skin/skin_control_sets.h"

#include <QObject>

class QWidget;

namespace morvex {

class ButtonPanelCloser : public QObject {
public:
    // Panel is Window's button panel; both outlive the closer.
    ButtonPanelCloser(QWidget& window, QWidget& panel);
    ~ButtonPanelCloser() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    QWidget& m_panel;
    bool m_watching = false;
};

// Hides the window's button panel and repaints the window (its menu button's look).
void CloseButtonPanel(QWidget& Window, QWidget& Panel);

// A panel is painted only in the window whose controls it belongs to: CurrentPanelID is shared
// by all windows, and a panel left shown in one window must not draw another window's items.
bool OwnsCurrentPanel(const SkinControlIdSet& WindowControls);

} // namespace morvex
