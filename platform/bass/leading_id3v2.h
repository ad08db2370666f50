// Where the stream of a local file begins when ID3v2 tags lead it. A tag is no part of the
// stream, and its first ten bytes give its size: the demuxer can begin past it, so that it never
// takes in what the tag holds (a cover picture of tens of megabytes is not rare) and the bound
// on what it may read before its header is done (file_read_bounds.h) covers the stream's own
// headers alone. The tags are TagLib's to read, from the file itself.
#pragma once

#include <cstdint>

namespace morvex::bass {

// The offset of the first byte after the ID3v2 tags at the start of the open file `fd`,
// `fileSize` bytes long; 0 when it starts with none. A tag that claims to run past the end of
// the file ends the skipping: the stream begins at that tag, and the demuxer meets it as before,
// within its bounds.
int64_t LeadingId3v2End(int fd, int64_t fileSize);

} // namespace morvex::bass
