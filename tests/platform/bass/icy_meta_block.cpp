// Shoutcast metadata blocks and live WAV headers; see icy_meta_block.h.
#include "icy_meta_block.h"

#include <algorithm>
#include <cstdint>

namespace morvex::test {

// The body is rounded up to a multiple of 16, or to padTo when that is larger. For example, 18
// characters pad to 32 bytes with length byte 2, and an empty text gives one zero byte.
std::string MetaBlock(const std::string& text, size_t padTo)
{
    std::string body = text;
    body.resize(std::max(padTo, (body.size() + 15) / 16 * 16), '\0');
    return std::string(1, static_cast<char>(body.size() / 16)) + body;
}

std::string LiveWavHeader()
{
    // The 0xff bytes fill the RIFF and data size fields, so the header carries no usable length.
    std::string s = "RIFF\xff\xff\xff\xffWAVEfmt ";
    auto put32 = [&](uint32_t v) { s.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { s.append(reinterpret_cast<const char*>(&v), 2); };
    // The fmt chunk holds size 16, PCM tag 1, two channels, 44100 Hz, byte rate 44100*4, block
    // align 4 and 16 bits, written in the host's byte order.
    put32(16);
    put16(1);
    put16(2);
    put32(44100);
    put32(44100 * 4);
    put16(4);
    put16(16);
    s += "data\xff\xff\xff\xff";
    return s;
}

} // namespace morvex::test
