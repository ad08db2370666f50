// Shoutcast metadata blocks; see icy_meta_block.h.
#include "icy_meta_block.h"

#include <algorithm>

namespace morvex::test {

std::string MetaBlock(const std::string& text, size_t padTo)
{
    std::string body = text;
    body.resize(std::max(padTo, (body.size() + 15) / 16 * 16), '\0');
    return std::string(1, static_cast<char>(body.size() / 16)) + body;
}

} // namespace morvex::test
