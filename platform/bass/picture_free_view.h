// What the layer's readers are shown of a local file: the file without the pictures that its
// FLAC or Ogg stream carries (flac_without_pictures.h, ogg_without_pictures.h), which the player
// never shows. FFmpeg's demuxer is shown the stream alone: from its first byte on, past the
// ID3v2 tags that lead it (leading_id3v2.h), so that the bound on what it reads of a header
// (file_read_bounds.h) covers the stream's own headers, and up to the tags that follow it
// (trailing_tags.h), so that it counts no tag as audio. TagLib is shown those tags too, since
// they are tags.
#pragma once

#include "platform/bass/file_view.h"

#include <cstdint>

namespace morvex::bass {

// Whether the view shows the tags that lead and follow the stream.
enum class StreamTags { Kept, LeftOut };

// The view of the open file `fd`, `fileSize` bytes long.
FileView PictureFreeView(int fd, int64_t fileSize, StreamTags tags);

} // namespace morvex::bass
