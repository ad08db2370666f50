// Fills the hooks by which the lower folders ask the higher ones (the `*_hooks.h` header of each
// folder) from here, once every window exists; the core's way to end the program among them, and
// the CD entry editor's artwork (cddb_hooks.h) through the file information it installs
// (library/file_information.cpp). Three sets are filled by the part that owns what they reach, at
// start as well: the input plug-ins' (engine_hooks.h's EngineInputPlugins and skin_hooks.h's
// SkinArchiveUnpacker) by InstallInputPluginHost when the program's modules start, the skin
// loader's window part by InstallSkinnedWindows with the program's windows, and the text-settings
// chain by each window that shows list text. A hook that a window fills from its own instance
// while it lives (the main window and its timer, the equalizer's timer, the preferences dialog, a
// preferences page) is left as that window set it.
#pragma once

namespace morvex {

void InstallHooks();

} // namespace morvex
