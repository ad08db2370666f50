// Loaded add-ons (BASS_PluginLoad) as the file-stream opener sees them.
#pragma once

#include "platform/bass/channel_source.h"

#include <memory>
#include <string>

namespace morvex::bass {

// Tries every loaded add-on on `path`; null with BASS_ERROR_FILEFORM when none takes it.
std::unique_ptr<ChannelSource> OpenAddonSource(const std::string& path, int& error);

} // namespace morvex::bass
