// Small helpers of the preferences tests: keys and focus changes sent to a field as the user's
// typing would send them.
#pragma once

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace morvex::test {

inline void TypeAndPressEnter(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &release);
}

inline void Focus(QLineEdit* edit, bool in)
{
    QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut);
    QApplication::sendEvent(edit, &event);
}

inline void TypeAndLeave(QLineEdit* edit, const QString& text)
{
    Focus(edit, true);
    edit->setText(text);
    Focus(edit, false);
}

} // namespace morvex::test
