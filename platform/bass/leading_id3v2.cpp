// Skipping the ID3v2 tags that lead a file; see leading_id3v2.h.
#include "platform/bass/leading_id3v2.h"

#include "platform/bass/file_read_bounds.h"
#include "platform/bass/file_view.h"

namespace morvex::bass {

namespace {

constexpr int64_t kHeaderBytes = 10;

// The whole size of the tag whose header `h` is, header and footer included; 0 when `h` is no
// ID3v2 header ("ID3", a version and revision that are not 0xff, the flags, and the size after
// the header in four bytes of seven bits each). Flag 0x10 says a ten-byte footer follows the
// tag. This is the rule of FFmpeg's demuxers and of TagLib alike.
int64_t TagBytes(const uint8_t* h)
{
    if (h[0] != 'I' || h[1] != 'D' || h[2] != '3' || h[3] == 0xff || h[4] == 0xff)
        return 0;
    int64_t size = 0;
    for (int i = 6; i < 10; ++i) {
        if (h[i] & 0x80)
            return 0;
        size = size << 7 | h[i];
    }
    return kHeaderBytes + size + ((h[5] & 0x10) ? kHeaderBytes : 0);
}

} // namespace

int64_t LeadingId3v2End(int fd, int64_t fileSize)
{
    // The headers are read a block at a time: a file of nothing but empty tags, one after the
    // other, costs no more reading than a demuxer may do of a header.
    uint8_t block[4096];
    int64_t blockAt = 0;
    int64_t blockBytes = 0;
    int64_t read = 0;
    int64_t at = 0;
    for (;;) {
        if (at + kHeaderBytes > blockAt + blockBytes) {
            if (read >= kMaxFileTagBytes)
                break;
            const int64_t n = ReadAt(fd, block, sizeof block, at);
            if (n < kHeaderBytes)
                break;
            blockAt = at;
            blockBytes = n;
            read += n;
        }
        const int64_t bytes = TagBytes(block + (at - blockAt));
        if (bytes == 0 || bytes > fileSize - at)
            break;
        at += bytes;
    }
    return at;
}

} // namespace morvex::bass
