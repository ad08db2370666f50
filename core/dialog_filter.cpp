// Conversion of the player's dialog filters to Qt's form; see dialog_filter.h.
#include "core/dialog_filter.h"

namespace morvex {

QList<DialogFilterEntry> ParseDialogFilter(const QString& filter)
{
    QList<DialogFilterEntry> entries;
    const QStringList parts = filter.split(u'|');
    // Parts are taken in pairs, so a last description without a pattern part is dropped.
    // "Music|*.mp3|Odd" gives one entry.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        DialogFilterEntry entry;
        entry.description = parts[i];
        // "*.a; *.b;" gives "*.a" and "*.b": empty pieces are skipped and spaces are trimmed.
        for (const QString& p : parts[i + 1].split(u';', Qt::SkipEmptyParts))
            entry.patterns << p.trimmed();
        entries << entry;
    }
    return entries;
}

QStringList DialogFilterToQt(const QString& filter)
{
    QStringList result;
    for (const auto& entry : ParseDialogFilter(filter))
        result << entry.description + QStringLiteral(" (") + entry.patterns.join(u' ') + u')';
    return result;
}

} // namespace morvex
