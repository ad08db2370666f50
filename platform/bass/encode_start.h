// Starting an encoder from a command-line template (the engine's encoder list entries). The
// template is split into arguments once, quote-aware, and each placeholder is filled inside
// its argument afterwards, so a value such as an output file name or a tag text is always
// part of exactly one argument, whatever blanks, quotes or shell syntax it holds. With
// BASS_ENCODE_PCM the filled template is the WAV file's name. Flags and results are those of
// BASS_Encode_Start.
#pragma once

#include "platform/bass/bass.h"
#include "platform/bass/encode_command_line.h"
#include "platform/bass/encode_session.h"

#include <string>

namespace morvex::bass {

HENCODE EncodeStartTemplate(HCHANNEL handle, const std::string& commandTemplate, const PlaceholderValues& values,
                            uint32_t flags);

// True when an encoder of the channel (or the encoder) writing a WAV file itself stopped
// because the file reached the largest size the format can describe.
bool EncodeReachedSizeLimit(uint32_t handle);

// BASS_Encode_Stop that also tells whether every output is whole: the worst outcome of the
// encoders stopped (Complete when there were none).
EncoderSession::Outcome EncodeStopWithOutcome(uint32_t handle);

} // namespace morvex::bass
