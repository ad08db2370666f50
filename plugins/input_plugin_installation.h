// The input plug-in host serves two folders below it: the engine loads, releases and scans the
// plug-ins, and the skin loader unpacks archived skins through them. They reach the host only
// through their hooks, which this fills in once at program start.
#pragma once

namespace morvex {

// Points the engine's input plug-in hooks and the skin loader's unpacker at the host.
void InstallInputPluginHost();

} // namespace morvex
