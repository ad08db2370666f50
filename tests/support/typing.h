// Typing into the player's text boxes in tests: a text set as the user would leave it, then the
// Enter key sent to the widget that has the focus.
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

} // namespace morvex::test
