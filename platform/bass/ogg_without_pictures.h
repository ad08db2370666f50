// An Ogg Vorbis or Ogg Opus stream whose comment packet leaves out its pictures. Such a stream
// carries a cover or a scan as a METADATA_BLOCK_PICTURE comment, in base64: a picture of 65 MB
// makes a comment packet of 87 MB over more than a thousand pages, which FFmpeg's demuxer joins,
// copies and decodes into an attached picture, and TagLib joins and decodes into a picture of
// its tag, while the player shows none of them. Left out, the stream is its first page (the
// identification header), new pages holding the comment packet without the pictures and the
// setup header (Vorbis), and the stream's own pages from the first audio page on, which keep
// their numbers: a reader sees a gap in the page numbers before the audio, and FFmpeg's demuxer
// and TagLib do not look at them. The pages made here have their checksums right, which FFmpeg
// checks, and the granule position 0 of header pages.
#pragma once

#include "platform/bass/file_view.h"

#include <cstdint>

namespace morvex::bass {

// Appends to `view` the Ogg stream at offset `at` of the open file `fd`, `fileSize` bytes long,
// with its comment packet rebuilt without METADATA_BLOCK_PICTURE comments, up to the end of the
// file. False, and `view` untouched, when the comment has none, or the stream is no single
// Vorbis or Opus stream whose headers the file holds whole and in order: the reader then meets
// it as it is.
bool AddOggWithoutPictures(FileView& view, int fd, int64_t fileSize, int64_t at);

} // namespace morvex::bass
