// Small pieces the preferences pages share: naming a control after its field, a button that
// never takes the dialog's default, the Enter key of a field, and the captioned rows of a page's
// grid.
#pragma once

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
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

// The rows of a page's grid, top down: a caption (the field's buddy), the field in column 1 and up
// to two controls beside it. Row is the next free row, for lines that span the grid.
struct PageGridRows {
    QGridLayout& grid;
    QWidget* parent;
    int row = 0;

    void Add(const QString& label, QWidget* field, QWidget* extra = nullptr, QWidget* extra2 = nullptr)
    {
        auto* caption = new QLabel(label, parent);
        caption->setBuddy(field);
        grid.addWidget(caption, row, 0);
        grid.addWidget(field, row, 1);
        if (extra)
            grid.addWidget(extra, row, 2);
        if (extra2)
            grid.addWidget(extra2, row, 3);
        ++row;
    }
};

} // namespace morvex
