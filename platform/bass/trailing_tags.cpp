// Finding the tags that follow a file's stream; see trailing_tags.h.
#include "platform/bass/trailing_tags.h"

#include "platform/bass/file_view.h"

#include <algorithm>
#include <cstring>

namespace morvex::bass {

namespace {

constexpr int64_t kId3v1Bytes = 128;
constexpr int64_t kApeFooterBytes = 32; // a header has the same size
constexpr uint32_t kApeHasHeader = 0x80000000u;
constexpr uint32_t kApeIsHeader = 0x20000000u;
constexpr int64_t kLyricsBeginBytes = 11; // "LYRICSBEGIN"
constexpr int64_t kLyricsEndBytes = 15;   // the size in six digits and "LYRICS200"
// More tags than any tagger writes one after the other: a file that ends in more is taken as
// stream before them.
constexpr int kMaxTags = 8;

uint32_t Little32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The size of the APE tag whose footer `f` is, header included; 0 when `f` is no footer of an
// APE tag of version 1 or 2.
int64_t ApeTagBytes(const uint8_t* f)
{
    if (std::memcmp(f, "APETAGEX", 8) != 0)
        return 0;
    const uint32_t version = Little32(f + 8);
    const int64_t size = Little32(f + 12); // items and footer
    const uint32_t flags = Little32(f + 20);
    if ((version != 1000 && version != 2000) || size < kApeFooterBytes || (flags & kApeIsHeader))
        return 0;
    return size + ((flags & kApeHasHeader) ? kApeFooterBytes : 0);
}

// The size of the Lyrics3 v2 block whose last bytes `e` are, its end marks included; 0 when
// they are no such marks. Where the block begins is checked by the caller.
int64_t Lyrics3v2Bytes(const uint8_t* e)
{
    if (std::memcmp(e + 6, "LYRICS200", 9) != 0)
        return 0;
    int64_t size = 0;
    for (int i = 0; i < 6; ++i) {
        if (e[i] < '0' || e[i] > '9')
            return 0;
        size = size * 10 + (e[i] - '0');
    }
    return size < kLyricsBeginBytes ? 0 : size + kLyricsEndBytes;
}

// The size of the tag that ends at `end` and begins at `from` or later; 0 when none does.
int64_t TagBytesBefore(int fd, int64_t end, int64_t from)
{
    uint8_t tail[kId3v1Bytes];
    const int64_t n = std::min(kId3v1Bytes, end - from);
    if (n < kApeFooterBytes || !ReadExactly(fd, tail, n, end - n))
        return 0;
    // Whether the `size` bytes before the end begin with `mark`.
    const auto beginsWith = [&](int64_t size, const char* mark, int64_t markBytes) {
        uint8_t begin[kLyricsBeginBytes];
        return size <= end - from && ReadExactly(fd, begin, markBytes, end - size)
               && std::memcmp(begin, mark, size_t(markBytes)) == 0;
    };
    const uint8_t* footer = tail + n - kApeFooterBytes;
    int64_t bytes = ApeTagBytes(footer);
    if (bytes > 0 && (Little32(footer + 20) & kApeHasHeader) && !beginsWith(bytes, "APETAGEX", 8))
        return 0; // the header it claims is not there: the footer's size is not to be trusted
    if (bytes == 0) {
        bytes = Lyrics3v2Bytes(tail + n - kLyricsEndBytes);
        if (bytes > 0 && !beginsWith(bytes, "LYRICSBEGIN", kLyricsBeginBytes))
            bytes = 0;
    }
    // Three letters tell less than the others' marks: a tag whose last bytes they are is
    // taken as that tag first.
    if (bytes == 0 && n == kId3v1Bytes && std::memcmp(tail, "TAG", 3) == 0)
        bytes = kId3v1Bytes;
    return bytes <= end - from ? bytes : 0;
}

} // namespace

int64_t TrailingTagsStart(int fd, int64_t fileSize, int64_t streamStart)
{
    int64_t end = fileSize;
    for (int tags = 0; tags < kMaxTags; ++tags) {
        const int64_t bytes = TagBytesBefore(fd, end, streamStart);
        if (bytes == 0)
            break;
        end -= bytes;
    }
    return end;
}

} // namespace morvex::bass
