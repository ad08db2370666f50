// Telling internet addresses from local paths.
#pragma once

#include <QString>

namespace morvex {

// True when the text holds "http://", "ftp://" or "mms://" (InternetAddressMarkers) anywhere,
// ignoring case. The marker may stand anywhere, as addresses often reach the player with a
// prefix in front of them.
bool IsURL(const QString& Text);

} // namespace morvex
