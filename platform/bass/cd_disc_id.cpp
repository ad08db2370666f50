// freedb disc id: the digit sums of each track's start second (mod 255) in the top byte, the
// playing time from the first track to the lead-out in seconds in the middle 16 bits, and the
// track count in the low byte.
#include "platform/bass/cd_disc_id.h"

#include <cstdio>

namespace morvex::bass {

namespace {

uint32_t DigitSum(int32_t n)
{
    uint32_t sum = 0;
    for (uint32_t v = n > 0 ? static_cast<uint32_t>(n) : 0; v > 0; v /= 10)
        sum += v % 10;
    return sum;
}

} // namespace

uint32_t FreedbDiscId(const std::vector<int32_t>& trackOffsets, int32_t leadout)
{
    if (trackOffsets.empty())
        return 0;
    uint32_t n = 0;
    for (int32_t offset : trackOffsets)
        n += DigitSum(offset / 75);
    const uint32_t t = static_cast<uint32_t>(leadout / 75 - trackOffsets.front() / 75);
    return (n % 0xFF) << 24 | (t & 0xFFFF) << 8 | (static_cast<uint32_t>(trackOffsets.size()) & 0xFF);
}

std::string FreedbQueryText(const std::vector<int32_t>& trackOffsets, int32_t leadout)
{
    char id[16];
    std::snprintf(id, sizeof id, "%08x", FreedbDiscId(trackOffsets, leadout));
    std::string text = id;
    text += ' ' + std::to_string(trackOffsets.size());
    for (int32_t offset : trackOffsets)
        text += ' ' + std::to_string(offset);
    text += ' ' + std::to_string(leadout / 75);
    return text;
}

} // namespace morvex::bass
