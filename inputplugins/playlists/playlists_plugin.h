// The playlist input plug-in (kind 1): M3U, M3U8 and PLS lists read into the player's item
// records and written back from them.
#pragma once

#include "plugins/include/vxinput_plugin.h"

namespace morvex::inputplugins {

// The plug-in's structure, as its library's entry point hands it to the player.
Tvxinput_plugin_structure* PlaylistsPlugin();

} // namespace morvex::inputplugins
