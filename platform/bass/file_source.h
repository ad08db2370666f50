// Audio files decoded with FFmpeg, as a ChannelSource.
#pragma once

#include "platform/bass/channel_source.h"

#include <memory>
#include <string>

namespace morvex::bass {

// Opens `path` (UTF-8). `prescan`: count the packets for an exact length. On failure returns
// null and sets `error`: BASS_ERROR_FILEOPEN when the file cannot be read, BASS_ERROR_FILEFORM
// when no demuxer we allow recognises it, BASS_ERROR_CODEC when its codec is missing.
std::unique_ptr<ChannelSource> OpenFileSource(const std::string& path, bool prescan, int& error);

} // namespace morvex::bass
