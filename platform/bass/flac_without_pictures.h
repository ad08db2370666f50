// A FLAC stream without its PICTURE metadata blocks. A FLAC file carries a cover or a scan as
// such blocks of up to 16 MB each, between the stream's other metadata and its frames; FFmpeg's
// demuxer reads each into an attached picture, and TagLib each into a picture of its tag, while
// the player shows none of them. Left out, the stream is "fLaC", the other metadata blocks (the
// last of them flagged as the last) and the frames, at the same distances from each other.
#pragma once

#include "platform/bass/file_view.h"

#include <cstdint>

namespace morvex::bass {

// Appends to `view` the FLAC stream at offset `at` of the open file `fd`, `fileSize` bytes
// long, without its PICTURE blocks, up to the end of the file. False, and `view` untouched, when
// the stream has none, or is no FLAC stream whose metadata blocks the file holds whole: the
// reader then meets it as it is.
bool AddFlacWithoutPictures(FileView& view, int fd, int64_t fileSize, int64_t at);

} // namespace morvex::bass
