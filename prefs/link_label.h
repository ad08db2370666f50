// A label that reads like a web link and hands its address to the desktop when clicked (the
// dialog's contact links and the skins page's mail link).
#pragma once

#include <QLabel>
#include <QString>

namespace morvex {

class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& Text, const QString& Address, QWidget* parent = nullptr);

    QString Address;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace morvex
