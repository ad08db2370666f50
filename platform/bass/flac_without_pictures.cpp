// Leaving the PICTURE blocks out of a FLAC stream; see flac_without_pictures.h.
#include "platform/bass/flac_without_pictures.h"

#include <vector>

namespace morvex::bass {

namespace {

constexpr uint8_t kLastBlock = 0x80;
constexpr uint8_t kStreamInfo = 0;
constexpr uint8_t kPicture = 6;
constexpr uint8_t kInvalid = 127;
constexpr int64_t kBlockHeaderBytes = 4;
// More metadata blocks than any encoder writes: a stream that claims more is left as it is.
constexpr int kMaxBlocks = 4096;

struct Block {
    int64_t at;    // of its header
    int64_t bytes; // header included
    uint8_t first; // the header's first byte: the last-block flag and the type
};

} // namespace

bool AddFlacWithoutPictures(FileView& view, int fd, int64_t fileSize, int64_t at)
{
    uint8_t magic[4];
    if (!ReadExactly(fd, magic, 4, at) || magic[0] != 'f' || magic[1] != 'L' || magic[2] != 'a' || magic[3] != 'C')
        return false;
    std::vector<Block> kept;
    bool leftOut = false;
    int64_t next = at + 4;
    bool last = false;
    for (int blocks = 0; !last; ++blocks) {
        uint8_t h[kBlockHeaderBytes];
        if (blocks >= kMaxBlocks || !ReadExactly(fd, h, kBlockHeaderBytes, next))
            return false;
        const uint8_t type = h[0] & ~kLastBlock;
        const int64_t bytes = kBlockHeaderBytes + (int64_t(h[1]) << 16 | int64_t(h[2]) << 8 | h[3]);
        if (type == kInvalid || (next == at + 4 && type != kStreamInfo) || bytes > fileSize - next)
            return false;
        last = (h[0] & kLastBlock) != 0;
        if (type == kPicture)
            leftOut = true;
        else
            kept.push_back(Block{next, bytes, h[0]});
        next += bytes;
    }
    if (!leftOut)
        return false;
    view.AddFile(at, 4);
    for (size_t i = 0; i + 1 < kept.size(); ++i)
        view.AddFile(kept[i].at, kept[i].bytes);
    // The last block kept ends the metadata: when a picture came after it, its header says so
    // now. The headers of the others said already that more follow.
    const Block& lastKept = kept.back();
    if (lastKept.first & kLastBlock) {
        view.AddFile(lastKept.at, lastKept.bytes);
    } else {
        const int64_t length = lastKept.bytes - kBlockHeaderBytes;
        view.AddOwn(
            {uint8_t(lastKept.first | kLastBlock), uint8_t(length >> 16), uint8_t(length >> 8), uint8_t(length)});
        view.AddFile(lastKept.at + kBlockHeaderBytes, lastKept.bytes - kBlockHeaderBytes);
    }
    view.AddRestOfFile(next);
    return true;
}

} // namespace morvex::bass
