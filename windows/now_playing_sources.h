// Where the now-playing record's fields come from: the program file, the main window's texts,
// the playing item and the playlist's colours, as the player holds them at a timer tick.
#pragma once

#include "plugins/now_playing_record.h"

namespace morvex {

NowPlayingSources CurrentNowPlayingSources();

} // namespace morvex
