// Where the stream of a local file ends when tags follow it. Taggers append them to MP3 files
// (and to others): an ID3v1 tag (the last 128 bytes, "TAG" first), an APE tag (a 32-byte
// footer, "APETAGEX" first, that gives the tag's size and whether a header of the same size
// leads it) and a Lyrics3 v2 block ("LYRICSBEGIN", the fields, their size in six digits,
// "LYRICS200"), in whatever order they were written. None of them is part of the stream: a
// demuxer shown them takes them for audio, and FFmpeg's MP3 demuxer, which reckons the length of
// a stream without a frame count from its size and bit rate, makes the song longer by them and
// lands every seek too far by as much (a cover of tens of megabytes in an APE tag is not rare).
// The tags are TagLib's to read, from the file itself.
#pragma once

#include <cstdint>

namespace morvex::bass {

// The offset of the first byte of the tags at the end of the open file `fd`, `fileSize` bytes
// long, that follow its stream, which begins at `streamStart`; `fileSize` when none follow. A
// tag that claims to begin before the stream, or whose beginning is not where its size puts it
// (an APE tag's header, a Lyrics3 block's "LYRICSBEGIN"), ends the search: what lies before it
// stays stream.
int64_t TrailingTagsStart(int fd, int64_t fileSize, int64_t streamStart);

} // namespace morvex::bass
