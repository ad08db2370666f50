// The entry point of libvxinput_playlists.so, the one symbol the library exports.
#include "inputplugins/playlists/playlists_plugin.h"

extern "C" __attribute__((visibility("default"))) Tvxinput_plugin_structure* vxinput_Plugin_Interface()
{
    return morvex::inputplugins::PlaylistsPlugin();
}
