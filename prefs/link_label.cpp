// A clickable link label; see link_label.h.
#include "prefs/link_label.h"

#include "core/ui_service.h"

#include <QMouseEvent>

namespace morvex {

LinkLabel::LinkLabel(const QString& Text, const QString& Address, QWidget* parent)
    : QLabel(Text, parent), Address(Address)
{
    // Plain text keeps QLabel from reading the caption as rich text or a link of its own; only the
    // style sheet makes it look like a link.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("color: #1a4fb0; text-decoration: underline"));
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The base handler runs first. The address opens only on a left-button release inside the
    // label, so pressing and then dragging off cancels the click.
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Ui().OpenWebAddress(Address);
}

} // namespace morvex
