// The disc lookup in progress: the entry of the disc being looked up, which the playlist's CD
// titles, the file information and the freedb dialog share.
#pragma once

#include "cddb/cddb_entry.h"

namespace morvex {

// The entry of the disc being looked up.
inline TCDDBEntry CurrentCDDBEntry;

} // namespace morvex
