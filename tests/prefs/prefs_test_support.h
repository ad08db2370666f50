// Small helpers of the preferences tests: keys and focus changes sent to a field as the user's
// typing would send them.
#pragma once

#include "tests/support/typing.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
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

// Text typed key by key over an editable list box's text, Enter, the box's dialog closed with
// Escape and shown again. True when Escape closed it.
inline bool TypeEnterAndReopen(QDialog& dialog, QComboBox& box, const QString& text)
{
    dialog.show();
    QWidget& focused = TypeOver(*box.lineEdit(), text);
    TypeKey(focused, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    TypeKey(focused, Qt::Key_Escape);
    const bool closed = !dialog.isVisible();
    dialog.show();
    return closed;
}

} // namespace morvex::test
