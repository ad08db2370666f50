// The one rule for what FFmpeg's demuxers may open by themselves: nothing (playlists,
// references to other files or addresses). Every input the layer decodes is opened by the
// layer and handed to FFmpeg as its own I/O.
#pragma once

extern "C" {
#include <libavformat/avformat.h>
}

#include <cerrno>

namespace morvex::bass {

inline int RefuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**)
{
    return AVERROR(EPERM);
}

} // namespace morvex::bass
