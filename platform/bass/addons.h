// Loaded add-ons (BASS_PluginLoad) as the file-stream opener sees them.
#pragma once

#include "platform/bass/channel_source.h"

#include <memory>
#include <string>

namespace morvex::bass {

// Tries every loaded add-on on `path`; null with BASS_ERROR_FILEFORM when none takes it.
std::unique_ptr<ChannelSource> OpenAddonSource(const std::string& path, int& error);

// The loaded add-on, of those that leave decoding to the layer, whose format stands for the
// layer-decoded stream of `codec` (an FFmpeg codec name) in the file `path`: a format that
// also lists the file's extension comes first, then the first in load order. Sets `ctype` to
// that format's channel type; 0 (and `ctype` untouched) when none claims it.
HPLUGIN ClaimLayerDecodedStream(const std::string& codec, const std::string& path, uint32_t& ctype);

} // namespace morvex::bass
