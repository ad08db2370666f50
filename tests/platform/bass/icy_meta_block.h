// Shoutcast metadata blocks for the loopback servers of the internet-stream tests.
#pragma once

#include <cstddef>
#include <string>

namespace morvex::test {

// One metadata block: the length byte (in units of 16) and the text padded with zeros to a
// multiple of 16 bytes, or to `padTo` bytes when that is longer.
std::string MetaBlock(const std::string& text, size_t padTo = 0);

} // namespace morvex::test
