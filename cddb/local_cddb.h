// The local CD database: a copy of every freedb entry fetched or submitted, so a disc met
// again is named without asking the service. One folder per freedb category under
// LocalCDDBPath, one xmcd file per disc named by its disc id, written in UTF-8 whatever the
// protocol level (and read as UTF-8, or ISO-8859-1 for a file that is not valid UTF-8).
//
// Only names we can vouch for reach the file system: a category must be one of the eleven
// (stored in its lower-case spelling) and a disc id exactly eight hex digits, so nothing a
// server sends can create a folder or a file outside the database.
#pragma once

#include "cddb/cddb_entry.h"

#include <QString>

namespace morvex {

class TCDDBConnect;

// The artwork folder of the last entry read; the CD entry editor shows artwork from it.
inline QString CDArtworkFolder;

// Files larger than this are not entries (a damaged or foreign file).
inline constexpr qint64 kMaxLocalCDDBFileBytes = 1024 * 1024;

// The first category, in the table's order, whose folder holds a file named DiscID (compared
// without regard to case).
bool FindLocalCDDBCategory(const TCDDBConnect& Client, const QString& DiscID, QString& Category);
// The disc's local file (the first category, in the table's order, that holds it); "" when none.
QString LocalCDDBEntryFile(const TCDDBConnect& Client, const QString& DiscID);
// Fills the entry from its local file (after the placeholder entry when ClearFirst); true only
// when the file was found and read as an xmcd entry, with Category set to its folder.
bool ReadLocalCDDBEntry(TCDDBConnect& Client, TCDDBEntry& Entry, bool ClearFirst);
// Stores the entry's reply lines without the status line and the final "." as its local file,
// creating the category folder when needed. False, with nothing written, when the entry holds
// no complete reply, its category or disc id is not one we accept, or the write fails.
bool WriteLocalCDDBEntry(const TCDDBConnect& Client, const TCDDBEntry& Entry);
// Rebuilds a disc's query text "<disc id> <n> <offsets...> <seconds>" from a local file, so
// the entry can be edited and submitted again; "" when the file is not a readable xmcd entry.
void ReadXmcdFile(const QString& FileName, QString& QueryString);

} // namespace morvex
