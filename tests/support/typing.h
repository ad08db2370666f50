// Typing into the player's text boxes in tests: a text set as the user would leave it, then the
// Enter key sent to the widget that has the focus; or every key typed, sent where the window
// system sends it.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace morvex::test {

inline void PressEnter(QWidget& widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(&widget, &press);
}

inline void TypeAndPressEnter(QLineEdit& edit, const QString& text)
{
    edit.setText(text);
    PressEnter(edit);
}

// An editable combo box has the focus itself and hands its keys to its text box.
inline void TypeAndPressEnter(QComboBox& box, const QString& text)
{
    box.setEditText(text);
    PressEnter(box);
}

// A key pressed and released at the widget.
inline void TypeKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&widget, &release);
}

// A click into Field, its text selected and Text typed over it key by key. Every key goes to the
// widget that then holds the keyboard focus in Field's window (for an editable combo box's text
// box that is the box), which is returned for the keys that follow.
inline QWidget& TypeOver(QWidget& field, const QString& text)
{
    field.setFocus(Qt::MouseFocusReason);
    QWidget* focused = field.window()->focusWidget();
    QWidget& target = focused ? *focused : field;
    TypeKey(target, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        TypeKey(target, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    return target;
}

} // namespace morvex::test
