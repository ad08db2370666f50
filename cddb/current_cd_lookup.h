// The disc lookup in progress: the entry of the disc being looked up, which the playlist's CD
// titles, the file information and the freedb dialog share, and the online lookup the freedb
// dialog offers them.
#pragma once

#include "cddb/cddb_entry.h"

#include <functional>

namespace morvex {

class TCDDBConnect;

// The entry of the disc being looked up.
inline TCDDBEntry CurrentCDDBEntry;

// The online lookup: the freedb dialog asks the service for the entry (disc id and query set)
// and stores what it finds; true when the entry was filled. Unset: no online lookup.
inline std::function<bool(TCDDBConnect& Client, TCDDBEntry& Entry)> OnlineCDLookup;

} // namespace morvex
