// freedb categories and disc ids; see cddb_categories.h.
#include "cddb/cddb_categories.h"

namespace morvex {

// Built once, on the first call. The reference stays valid for the whole run, and the order gives
// the indexes the category combo box uses.
const QStringList& CDDBCategories()
{
    static const QStringList categories = {
        QStringLiteral("blues"), QStringLiteral("classical"),  QStringLiteral("country"), QStringLiteral("data"),
        QStringLiteral("folk"),  QStringLiteral("jazz"),       QStringLiteral("newage"),  QStringLiteral("reggae"),
        QStringLiteral("rock"),  QStringLiteral("soundtrack"), QStringLiteral("misc")};
    return categories;
}

// "JAZZ" gives "jazz". Any text not in the table, "" included, gives "".
QString CDDBCategoryName(const QString& Text)
{
    for (const QString& category : CDDBCategories()) {
        if (Text.compare(category, Qt::CaseInsensitive) == 0)
            return category;
    }
    return {};
}

// "0a1B2c3D" passes, while seven or nine characters fail. Each UTF-16 unit is checked, so digits
// outside ASCII fail too.
bool IsCDDBDiscID(const QString& Text)
{
    if (Text.size() != 8)
        return false;
    for (const QChar c : Text) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

} // namespace morvex
