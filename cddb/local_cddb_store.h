// Where the local CD database lies and how an entry is stored there (local_cddb.h tells the
// database's layout): apart from reading it, so the freedb client stores what it submits
// without the client's own type.
#pragma once

#include "cddb/cddb_entry.h"

#include <QString>

namespace morvex {

// The database's folder (DatabasePath, the client's LocalCDDBPath) with a closing '/'.
QString LocalCDDBFolder(const QString& DatabasePath);
// Stores the entry's reply lines without the status line and the final "." as its local file
// under DatabasePath, creating the category folder when needed. False, with nothing written,
// when the entry holds no complete reply, its category or disc id is not one we accept, or the
// write fails; a failed write (a full disk) is also told to the user, since the lookup or the
// edit the entry holds would otherwise be lost without a word.
bool WriteLocalCDDBEntryIn(const QString& DatabasePath, const TCDDBEntry& Entry);

} // namespace morvex
