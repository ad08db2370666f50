// The archive input plug-in (kind 2): lists the members of ZIP, 7z, tar and RAR archives as
// the player's item records, and extracts a member that the player asks for. The player's
// compressed skins (".vxs") are ZIP archives and come through it too.
#pragma once

#include "plugins/include/vxinput_plugin.h"

namespace morvex::inputplugins {

// The plug-in's structure, as its library's entry point hands it to the player.
Tvxinput_plugin_structure* ArchivesPlugin();

} // namespace morvex::inputplugins
