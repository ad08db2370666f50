// Shoutcast metadata blocks and live WAV streams for the loopback servers of the internet-stream
// tests.
#pragma once

#include <cstddef>
#include <string>

namespace morvex::test {

// One metadata block: the length byte (in units of 16) and the text padded with zeros to a
// multiple of 16 bytes, or to `padTo` bytes when that is longer.
std::string MetaBlock(const std::string& text, size_t padTo = 0);

// The header of a live 16-bit stereo 44.1 kHz WAV stream: no lengths in it.
std::string LiveWavHeader();

} // namespace morvex::test
