// Storing an entry in the local CD database; see local_cddb_store.h.
#include "cddb/local_cddb_store.h"

#include "cddb/cddb_categories.h"
#include "core/atomic_file.h"
#include "core/ui_service.h"

#include <QDir>

namespace morvex {

QString LocalCDDBFolder(const QString& DatabasePath)
{
    QString path = DatabasePath;
    // E.g. "db" becomes "db/"; a path already ending in "/" is kept.
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

bool WriteLocalCDDBEntryIn(const QString& DatabasePath, const TCDDBEntry& Entry)
{
    const QString category = CDDBCategoryName(Entry.Category);
    const QStringList& raw = Entry.RawLines;
    // An empty category name means the category is not accepted; the reply must hold at least a
    // status line and end with ".".
    if (category.isEmpty() || !IsCDDBDiscID(Entry.DiscID) || raw.size() < 2 || raw.last() != QLatin1String("."))
        return false;
    const QString folder = LocalCDDBFolder(DatabasePath) + category;
    const QString file = folder + QLatin1Char('/') + Entry.DiscID;
    QString text;
    for (qsizetype i = 1; i + 1 < raw.size(); ++i)
        text += raw[i] + QLatin1Char('\n');
    if (QDir().mkpath(folder) && WriteFileAtomically(file, text.toUtf8()))
        return true;
    ShowMessage(QStringLiteral("Saving ") + file + QStringLiteral(" Failed..."));
    return false;
}

} // namespace morvex
