// Small pieces the preferences pages share: naming a control after its field, a button that
// never takes the dialog's default, and the Enter key of a field.
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace morvex {

template <class T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

inline QPushButton* PageButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = Named(new QPushButton(text, parent), name);
    button->setAutoDefault(false);
    return button;
}

// Return or Enter, pressed (or released, with type KeyRelease).
inline bool IsEnterKey(QEvent* event, QEvent::Type type = QEvent::KeyPress)
{
    if (event->type() != type)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace morvex
