// How two playlist rows compare when the list is sorted: one text key per row, compared
// byte by byte with only a..z folded to upper case, a prefix before the longer text. Sizes and
// dates are compared as their decimal texts, so 10 sorts before 9 - the order users of the
// player have always seen.
#pragma once

#include "playlist/playlist_item.h"
#include "playlist/sorting_options.h"

#include <QByteArray>

namespace morvex {

// The key of a record for a sort option (its UTF-8 bytes). Options that do not sort give "".
QByteArray PlaylistSortKey(const TPlayListBoxItem& item, SortingOptions option);

// Below 0, 0 or above 0 as a sorts before, with or after b.
int ComparePlaylistKeys(const QByteArray& a, const QByteArray& b);

} // namespace morvex
