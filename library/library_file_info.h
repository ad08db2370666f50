// The file information of a library entry: the entry's path and disc id go to the
// file-information window (file_info_callbacks.h).
#pragma once

#include "library/library_model.h"

namespace morvex {

// The information of the cursor row's item. An unreadable Index cell shows "Index Error"; a
// cursor past the items does nothing. True when the information was asked for.
bool ShowLibraryRowFileInfo(const LibraryModel& Library, int CursorRow);

} // namespace morvex
