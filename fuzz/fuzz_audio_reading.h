// What the audio targets do with a channel once the layer has made it.
#pragma once

#include "platform/bass/bass.h"

namespace morvex::fuzz {

// Wraps a decoding channel in a tempo stream with tempo, pitch and rate moved; frees the
// channel and gives 0 when the layer refuses it.
HSTREAM WrapInTempoStream(HCHANNEL channel);

// Seeks to the middle and back, then decodes up to a bound (damaged files may claim to last
// for hours) with spectrum and level reads along the way, and frees the channel (0 is
// skipped).
void ReadChannelThrough(HCHANNEL channel);

} // namespace morvex::fuzz
