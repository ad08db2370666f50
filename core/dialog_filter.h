// File-dialog filters are stored and built in the player's own form,
// "Description|*.a;*.b|Description|*.*"; only the dialog itself speaks Qt's form,
// "Description (*.a *.b);;Description (*.*)".
#pragma once

#include <QString>
#include <QStringList>

namespace morvex {

struct DialogFilterEntry {
    QString description;
    QStringList patterns;
};

QList<DialogFilterEntry> ParseDialogFilter(const QString& filter);
// Qt's filter strings, one per entry, in order.
QStringList DialogFilterToQt(const QString& filter);

} // namespace morvex
