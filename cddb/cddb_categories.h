// The eleven freedb categories (the local CD database's folders, searched in this order) and
// the rules that decide whether a name from a server may become a folder or file name there.
#pragma once

#include <QString>
#include <QStringList>

namespace morvex {

// "blues", "classical", "country", "data", "folk", "jazz", "newage", "reggae", "rock",
// "soundtrack", "misc".
const QStringList& CDDBCategories();
// The table's (lower-case) spelling of a category written in any case; "" for any other text.
QString CDDBCategoryName(const QString& Text);
// True for exactly eight hexadecimal digits: the only disc ids used as file names.
bool IsCDDBDiscID(const QString& Text);

} // namespace morvex
