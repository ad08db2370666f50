// Closing the button panels like menus; see button_panel_closing.h.
#include "skin/button_panel_closing.h"

#include "skin/skin_window_operations.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace morvex {

ButtonPanelCloser::ButtonPanelCloser(QWidget& window, QWidget& panel) : m_window(window), m_panel(panel)
{
    m_panel.installEventFilter(this);
}

ButtonPanelCloser::~ButtonPanelCloser()
{
    if (m_watching && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool ButtonPanelCloser::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* panel = &m_panel;
    if (watched == panel) {
        // Watch the application from the panel's show to its hide.
        const bool shown = event->type() == QEvent::Show;
        if ((shown || event->type() == QEvent::Hide) && shown != m_watching && QCoreApplication::instance()) {
            m_watching = shown;
            if (shown)
                QCoreApplication::instance()->installEventFilter(this);
            else
                QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }
    if (!m_watching || !panel->isVisible())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A press inside the panel is the panel's own; any other press closes it and goes on.
        auto* target = qobject_cast<QWidget*>(watched);
        if (target && target != panel && !panel->isAncestorOf(target))
            CloseButtonPanel(m_window, m_panel);
        return false;
    }
    case QEvent::KeyPress: {
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        CloseButtonPanel(m_window, m_panel);
        // Escape meant for a dialog still reaches it; in the panel's own window it only closed
        // the panel.
        auto* target = qobject_cast<QWidget*>(watched);
        return target && (target == &m_window || m_window.isAncestorOf(target));
    }
    default: return false;
    }
}

void CloseButtonPanel(QWidget& Window, QWidget& Panel)
{
    if (!Panel.isVisible())
        return;
    Panel.hide();
    Window.update();
}

bool OwnsCurrentPanel(const SkinControlIdSet& WindowControls)
{
    return CurrentPanelID != Form_NullControl && WindowControls.test(size_t(CurrentPanelID));
}

} // namespace morvex
